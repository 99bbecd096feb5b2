// One frame of particles and trails on the CPU: 20 looping systems holding about 2000 particles
// and 20 trails on moving objects are simulated, turned into camera-facing quads, sorted back to
// front and cut into draw runs, as the world pass does before it uploads them.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/EffectBatch.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

// Builds a scene of smoke systems and circling trails, warms it up, then times one simulation step
// plus the rebuild of the batch for a fixed camera. Step drives both the warm-up and the measured
// frames, so the motion carries on without a jump between them. The counters are read after the
// loop and describe the state it ended in.
struct EffectScene {
    // Both lists only borrow components that belong to objects in the scene, so they are dead once
    // the destructor unloads it.
    std::vector<ParticleSystem*> systems;
    std::vector<TrailRenderer*> trails;
    float time = 0.0f;

    EffectScene() {
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Effects"));
        for (int i = 0; i < 20; ++i) {
            auto& go = GameObject::Create("Smoke");
            // A grid of five columns and four rows, 6 units apart: system 7 lands at x = 2 * 6 -
            // 12 = 0, z = 1 * 6 = 6.
            go.transform().SetPosition({static_cast<float>(i % 5) * 6.0f - 12.0f, 0.0f, static_cast<float>(i / 5) * 6.0f});
            auto& s = go.AddComponent<ParticleSystem>();
            s.PlayOnAwake = false;
            s.RateOverTime = 50.0f;  // 2 s of life: about 100 alive per system
            s.StartLifetime = {1.8f, 2.2f};
            s.StartSpeed = {1.0f, 3.0f};
            s.StartSize = {0.2f, 0.6f};
            s.StartRotation = {0.0f, 360.0f};
            s.GravityModifier = 0.1f;
            // The two remainders mix local and world space with both blend modes: system 3 is
            // world and additive, system 4 local and not additive.
            s.Space = i % 2 ? SimulationSpace::World : SimulationSpace::Local;
            s.Additive = i % 3 == 0;
            s.SizeOverLifetime.Keys = {{0.0f, 0.5f}, {1.0f, 1.5f}};
            s.ColorOverLifetime.Keys = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
            s.Play();
            systems.push_back(&s);
        }
        for (int i = 0; i < 20; ++i) {
            auto& go = GameObject::Create("Trail");
            auto& t = go.AddComponent<TrailRenderer>();
            t.Time = 1.0f;
            t.MinVertexDistance = 0.1f;
            trails.push_back(&t);
        }
        // 180 steps are 3 s, longer than the longest particle life of 2.2 s and the trail time of
        // 1 s, so the counts have levelled off.
        for (int i = 0; i < 180; ++i) Step(1.0f / 60.0f);  // warm: the systems and trails fill up
    }
    ~EffectScene() { SceneManager::UnloadAll(); }

    void Step(float dt) {
        time += dt;
        for (auto* s : systems) s->Simulate(dt);
        for (size_t i = 0; i < trails.size(); ++i) {
            // Neighbouring trails are one radian apart. At 2 radians a second on a radius of 10,
            // an object moves about 0.33 units per 1/60 s step, beyond the 0.1 vertex distance.
            const float a = time * 2.0f + static_cast<float>(i);
            trails[i]->transform().SetPosition({std::cos(a) * 10.0f, 1.0f + static_cast<float>(i) * 0.1f, std::sin(a) * 10.0f});
            trails[i]->Advance(dt);
        }
    }
};

void BM_EffectsFrame(benchmark::State& state) {
    EffectScene scene;
    EffectBatch batch;
    EffectBatch::View view;
    view.Position = {0.0f, 12.0f, -25.0f};
    // The camera looks from its position straight at the origin. The cross products then give
    // Right = +X and Up of about (0, 0.90, 0.43), already of unit length because Forward and Right
    // are perpendicular unit vectors.
    view.Forward = glm::normalize(glm::vec3(0.0f, -12.0f, 25.0f));
    view.Right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), view.Forward));
    view.Up = glm::cross(view.Forward, view.Right);
    size_t particles = 0;
    for (auto _ : state) {
        scene.Step(1.0f / 60.0f);
        batch.Build(view);
        benchmark::DoNotOptimize(batch.Vertices().data());
    }
    for (auto* s : scene.systems) particles += static_cast<size_t>(s->ParticleCount());
    state.counters["particles"] = static_cast<double>(particles);
    state.counters["quads"] = static_cast<double>(batch.QuadCount());
    state.counters["runs"] = static_cast<double>(batch.Runs().size());
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
