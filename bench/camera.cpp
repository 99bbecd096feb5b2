// The follow camera of a drive: a virtual camera bound to the moving train with damping on every
// axis and on its aim, filmed by the brain once a frame.
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Engine;

static void BM_FollowCameraFrame(benchmark::State& state) {
    auto& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    auto& train = GameObject::Create("Train");
    auto& lens = GameObject::Create("Main Camera");
    lens.AddComponent<Camera>();
    auto& brain = lens.AddComponent<CameraBrain>();
    brain.UpdateInLateUpdate = false;
    auto& rig = GameObject::Create("Follow");
    auto& cam = rig.AddComponent<VirtualCamera>();
    cam.SetFollow(&train.transform());
    cam.SetLookAt(&train.transform());
    cam.Damping = {0.6f, 0.4f, 0.8f};
    cam.YawDamping = 0.5f;
    cam.HorizontalDamping = 0.3f;
    cam.VerticalDamping = 0.3f;
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        train.transform().SetPosition({std::sin(t * 0.2f) * 40.0f, 0.0f, std::cos(t * 0.2f) * 40.0f});
        train.transform().SetRotation(EulerToQuat({0.0f, t * 11.0f, 0.0f}));
        brain.ManualUpdate(1.0f / 60.0f);
    }
    SceneManager::UnloadAll();
}
BENCHMARK(BM_FollowCameraFrame)->Unit(benchmark::kMicrosecond);
