#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/particles/EffectBatch.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class ParticlesTest : public testing::Test {
protected:
    void SetUp() override {
        scene = &SceneManager::CreateScene("Vfx");
        SceneManager::SetActiveScene(scene);
        Random::Seed(7);
    }
    void TearDown() override { SceneManager::UnloadAll(); }
    // A one-shot explosion: one burst, no steady emission.
    ParticleSystem& Explosion(int count, float lifetime) {
        auto& ps = GameObject::Create("Explosion").AddComponent<ParticleSystem>();
        ps.Looping = false;
        ps.Duration = 0.5f;
        ps.RateOverTime = 0.0f;
        ps.Bursts = {{0.0f, count}};
        ps.StartLifetime = {lifetime, lifetime};
        return ps;
    }
    void Run(ParticleSystem& ps, float seconds, float step = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) ps.Simulate(step);
    }
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(ParticlesTest, BurstLivesItsLifetimeThenTheSystemFinishesOnce) {
    auto& ps = Explosion(12, 1.0f);
    int finished = 0;
    auto sub = ps.FinishedEvent.Subscribe([&] { ++finished; });
    ps.Play();
    ps.Simulate(0.02f);
    EXPECT_EQ(ps.ParticleCount(), 12);
    Run(ps, 0.9f);
    EXPECT_EQ(ps.ParticleCount(), 12);
    EXPECT_FALSE(ps.IsEmitting());  // the 0.5 s cycle is over
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_EQ(finished, 0);
    Run(ps, 0.2f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    Run(ps, 1.0f);
    EXPECT_EQ(finished, 1);

    // Playing again fires the burst again; a burst larger than the cap is cut to it.
    ps.MaxParticles = 5;
    ps.Play();
    ps.Simulate(0.02f);
    EXPECT_EQ(ps.ParticleCount(), 5);
}

TEST_F(ParticlesTest, RateEmitsEvenlyAndLoopsRepeatTheirBursts) {
    auto& ps = GameObject::Create("Smoke").AddComponent<ParticleSystem>();
    ps.RateOverTime = 10.0f;
    ps.Duration = 1.0f;
    ps.Bursts = {{0.5f, 3}};
    ps.StartLifetime = {100.0f, 100.0f};
    ps.Play();
    Run(ps, 2.0f, 0.05f);
    EXPECT_EQ(ps.ParticleCount(), 20 + 2 * 3);

    // Stop lets live particles finish; stop with clear empties at once and finishes.
    int finished = 0;
    auto sub = ps.FinishedEvent.Subscribe([&] { ++finished; });
    ps.Stop();
    Run(ps, 0.5f);
    EXPECT_EQ(ps.ParticleCount(), 26);
    ps.Stop(true, true);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticlesTest, PlayReachesChildSystemsAndAliveCountsThem) {
    auto& parent = Explosion(1, 0.1f);
    auto& sparks = GameObject::Create("Sparks", &parent.transform()).AddComponent<ParticleSystem>();
    sparks.RateOverTime = 0.0f;
    sparks.Bursts = {{0.0f, 4}};
    sparks.Looping = false;
    sparks.Duration = 0.1f;
    sparks.StartLifetime = {2.0f, 2.0f};
    parent.Play();
    parent.Simulate(0.02f);
    sparks.Simulate(0.02f);
    EXPECT_EQ(sparks.ParticleCount(), 4);
    Run(parent, 0.5f);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));
}

TEST_F(ParticlesTest, StartValuesComeFromTheSeededSource) {
    auto shoot = [&](uint64_t seed) {
        Random::Seed(seed);
        auto& ps = Explosion(20, 1.0f);
        ps.StartSpeed = {1.0f, 5.0f};
        ps.StartSize = {0.5f, 1.5f};
        ps.Play();
        ps.Simulate(0.1f);
        std::vector<float> values;
        for (auto& p : ps.Particles()) {
            EXPECT_GE(p.StartSize, 0.5f);
            EXPECT_LE(p.StartSize, 1.5f);
            EXPECT_GE(glm::length(p.Velocity), 1.0f - 1e-4f);
            EXPECT_LE(glm::length(p.Velocity), 5.0f + 1e-4f);
            // A 25 degree cone along +Z.
            EXPECT_GE(glm::normalize(p.Velocity).z, std::cos(glm::radians(25.0f)) - 1e-4f);
            values.push_back(p.Position.x);
            values.push_back(p.StartSize);
        }
        return values;
    };
    EXPECT_EQ(shoot(3), shoot(3));
    EXPECT_NE(shoot(3), shoot(4));
}

TEST_F(ParticlesTest, SizeColourGravityAndSpaceOverLife) {
    auto& ps = Explosion(1, 2.0f);
    ps.StartSpeed = {0.0f, 0.0f};
    ps.GravityModifier = 1.0f;
    ps.SizeOverLifetime.Keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    ps.ColorOverLifetime.Keys = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 0, 0, 0}}};
    ps.Play();
    ps.Simulate(0.0f);
    Run(ps, 1.0f, 0.01f);
    ASSERT_EQ(ps.ParticleCount(), 1);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.Size, 0.5f, 1e-3f);
    EXPECT_NEAR(p.Color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.Color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(p.Velocity.y, -9.81f, 1e-2f);

    // Local particles ride along with the object, world ones stay where they were.
    ps.transform().SetPosition({10, 0, 0});
    EXPECT_NEAR(ps.WorldPosition(p).x, 10.0f, 1e-4f);
    auto& world = Explosion(1, 5.0f);
    world.Space = SimulationSpace::World;
    world.StartSpeed = {0.0f, 0.0f};
    world.Play();
    world.Simulate(0.01f);
    world.transform().SetPosition({10, 0, 0});
    EXPECT_NEAR(world.WorldPosition(world.Particles()[0]).x, 0.0f, 1e-4f);
}

TEST_F(ParticlesTest, BillboardsFaceTheCameraAndTheRegistryListsLiveSystems) {
    auto& ps = Explosion(2, 5.0f);
    ps.StartSpeed = {0.0f, 0.0f};
    ps.StartSize = {2.0f, 2.0f};
    ps.Play();
    ps.Simulate(0.01f);
    std::vector<BillboardVertex> quads;
    ps.FillBillboards(quads, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(quads.size(), 8u);
    EXPECT_EQ(quads[0].Position, glm::vec3(-1, -1, 0));
    EXPECT_EQ(quads[2].Position, glm::vec3(1, 1, 0));
    EXPECT_EQ(quads[2].Uv, glm::vec2(1, 1));

    const auto& all = ParticleSystem::All();
    EXPECT_NE(std::find(all.begin(), all.end(), &ps), all.end());
    ps.gameObject().SetActive(false);
    EXPECT_EQ(std::find(all.begin(), all.end(), &ps), all.end());
}

TEST_F(ParticlesTest, TrailKeepsRecentPointsAndNarrowsToItsTail) {
    auto& go = GameObject::Create("Passenger");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.Time = 0.45f;
    trail.StartWidth = 1.0f;
    trail.EndWidth = 0.0f;
    trail.MinVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        go.transform().SetPosition({i * 0.25f, 0, 0});
        trail.Advance(0.1f);
    }
    // Points every 0.5 units (every other frame); those older than 0.45 s are gone.
    ASSERT_EQ(trail.Points().size(), 2u);
    EXPECT_FLOAT_EQ(trail.Points().front().Position.x, 1.5f);
    std::vector<BillboardVertex> ribbon;
    trail.FillRibbon(ribbon, {0, 0, -10});
    ASSERT_EQ(ribbon.size(), 4u * 2u);  // 1.5 to 2.0, then on to the head at 2.25
    const float tailWidth = glm::length(ribbon[0].Position - ribbon[1].Position);
    const float headWidth = glm::length(ribbon.back().Position - ribbon[ribbon.size() - 2].Position);
    EXPECT_LT(tailWidth, headWidth);
    EXPECT_NEAR(headWidth, 1.0f, 1e-4f);
    EXPECT_NEAR(ribbon[0].Position.z, 0.0f, 1e-5f);  // the ribbon spans up and down, facing the camera
    trail.Emitting = false;
    trail.Advance(1.0f);
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(ParticlesTest, EffectBatchSortsBlendedBackToFrontAndGroupsAdditiveAfter) {
    // Looking down +z from the origin: a blended system far away, one near, an additive one in
    // between, a trail, and a system behind the camera that must not be drawn.
    auto make = [](const char* name, glm::vec3 at, bool additive) -> ParticleSystem& {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        auto& s = go.AddComponent<ParticleSystem>();
        s.PlayOnAwake = false;
        s.StartSpeed = {0, 0};
        s.StartLifetime = {10, 10};
        s.Shape = EmitShape::Sphere;
        s.ShapeRadius = 1.0f;
        s.Space = SimulationSpace::World;
        s.Additive = additive;
        s.Emit(5);
        return s;
    };
    make("Far", {0, 0, 30}, false);
    make("Near", {0, 0, 5}, false);
    make("Glow", {0, 0, 15}, true);
    make("Behind", {0, 0, -10}, false);
    auto& mover = GameObject::Create("Trail");
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.Time = 5.0f;
    for (int i = 0; i < 4; ++i) {
        mover.transform().SetPosition({static_cast<float>(i), 0, 20});
        trail.Advance(0.1f);
    }
    mover.transform().SetPosition({4, 0, 20});

    EffectBatch batch;
    EffectBatch::View view;  // at the origin, looking along +z
    batch.Build(view);
    EXPECT_EQ(batch.QuadCount(), 5u + 5u + 5u + 4u) << "the system behind the camera is left out";
    ASSERT_EQ(batch.Indices().size(), batch.QuadCount() * 6);
    // Runs: far particles, trail, near particles (blended, back to front), then the glow.
    const auto& runs = batch.Runs();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0].Trail);
    EXPECT_TRUE(runs[1].Trail);
    EXPECT_FALSE(runs[2].Trail);
    EXPECT_TRUE(runs[3].Additive);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(runs[i].Additive) << i;
    // Within an effect every quad is no nearer than the one drawn after it.
    auto depth = [&](uint32_t firstIndex) {
        const auto& v = batch.Vertices();
        const uint32_t q = batch.Indices()[firstIndex];
        return (v[q].Position.z + v[q + 2].Position.z) * 0.5f;
    };
    for (uint32_t i = runs[0].FirstIndex; i + 6 < runs[0].FirstIndex + runs[0].IndexCount; i += 6)
        EXPECT_GE(depth(i), depth(i + 6));
    EXPECT_GT(depth(runs[0].FirstIndex), 25.0f);
    EXPECT_LT(depth(runs[2].FirstIndex), 10.0f);

    // A second build of the same frame gives the same lists (buffers reused, nothing left over).
    const auto vertices = batch.Vertices().size();
    batch.Build(view);
    EXPECT_EQ(batch.Vertices().size(), vertices);
}
