// One fixed step of a location's physics: 300 colliders (static solids and trigger volumes on a
// grid, a few moving triggers like cars and the train, a few bodies).
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Engine;

namespace {
struct Counter : Component, ITriggerListener {
    int count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
    void OnTriggerStay(Collider&) override { ++count; }
};
}  // namespace

static void BM_PhysicsStep300Colliders(benchmark::State& state) {
    auto& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    Physics::Reset();
    for (int i = 0; i < 280; ++i) {
        auto& go = GameObject::Create("Static");
        go.transform().SetPosition({(i % 20) * 5.0f, 0.5f, (i / 20) * 5.0f});
        auto& box = go.AddComponent<BoxCollider>();
        box.Size = {2, 1, 2};
        box.IsTrigger = i % 4 == 0;
        if (box.IsTrigger) go.AddComponent<Counter>();
    }
    std::vector<Transform*> movers;
    for (int i = 0; i < 15; ++i) {
        auto& go = GameObject::Create("Car");
        go.AddComponent<SphereCollider>().IsTrigger = true;
        go.AddComponent<Rigidbody>().IsKinematic = true;
        movers.push_back(&go.transform());
    }
    for (int i = 0; i < 5; ++i) {
        auto& go = GameObject::Create("Ball");
        go.transform().SetPosition({i * 10.0f + 2.5f, 3.0f, 12.5f});
        go.AddComponent<SphereCollider>();
        go.AddComponent<Rigidbody>();
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition({std::fmod(t * 10.0f + i * 7.0f, 100.0f), 0.5f, (i % 14) * 5.0f});
        Physics::Step(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(Physics::ColliderCount());
    SceneManager::UnloadAll();
}
BENCHMARK(BM_PhysicsStep300Colliders)->Unit(benchmark::kMicrosecond);

static void BM_Raycast300Colliders(benchmark::State& state) {
    auto& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    for (int i = 0; i < 300; ++i) {
        auto& go = GameObject::Create("Static");
        go.transform().SetPosition({(i % 20) * 5.0f, 0.5f, (i / 20) * 5.0f});
        go.AddComponent<BoxCollider>();
    }
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(glm::vec3(-5, 0.5f, 0.1f), glm::vec3(1, 0, 0.05f)));
    SceneManager::UnloadAll();
}
BENCHMARK(BM_Raycast300Colliders)->Unit(benchmark::kMicrosecond);

// A walker looking for teammates near it every frame: a sphere query among 300 colliders that
// stand still, so each one's world shape is the one kept from the step before.
static void BM_OverlapSphere300Colliders(benchmark::State& state) {
    auto& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    for (int i = 0; i < 300; ++i) {
        auto& go = GameObject::Create("Static");
        go.transform().SetPosition({(i % 20) * 5.0f, 0.5f, (i / 20) * 5.0f});
        go.AddComponent<BoxCollider>().IsTrigger = i % 3 == 0;
    }
    Collider* found[16];
    for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc({42, 0.5f, 33}, 6.0f, found));
    SceneManager::UnloadAll();
}
BENCHMARK(BM_OverlapSphere300Colliders)->Unit(benchmark::kMicrosecond);
