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
#include <vector>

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

// Road traffic as the physics step sees it: each car a trigger hull (its loose parts carry solid
// boxes on kinematic bodies, switched off until a crash), driving in queues along a grid of
// streets lined with solid props and stop-line triggers, with a train of six trigger wagons
// crossing them. Twice the cars on the same streets should cost about twice as much, not four
// times: cars on one street all share its line along the other axis.
static void BM_PhysicsStepCars(benchmark::State& state) {
    auto& scene = SceneManager::CreateScene("Bench");
    SceneManager::SetActiveScene(&scene);
    Physics::Reset();
    constexpr int Streets = 20;  // ten along x, ten along z, 60 m apart
    constexpr float Length = 600.0f;
    auto onStreet = [](int street, float along, float side) {
        const float across = static_cast<float>(street % 10) * 60.0f + side;
        return street < 10 ? glm::vec3(along, 0, across) : glm::vec3(across, 0, along);
    };
    for (int i = 0; i < 400; ++i) {
        const bool stopLine = i % 4 == 0;
        auto& go = GameObject::Create(stopLine ? "StopLine" : "Prop");
        go.transform().SetPosition(onStreet(i % Streets, static_cast<float>(i / Streets) * 30.0f + 10.0f,
                                            stopLine ? 1.5f : 5.0f));
        auto& box = go.AddComponent<BoxCollider>();
        box.Size = stopLine ? glm::vec3(3, 1, 3) : glm::vec3(2, 3, 2);
        box.IsTrigger = stopLine;
        if (stopLine) go.AddComponent<Counter>();
    }
    struct Car {
        Transform* root;
        int street;
        float offset;
    };
    std::vector<Car> cars;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& go = GameObject::Create("Car");
        auto& hull = go.AddComponent<BoxCollider>();
        hull.Size = {2.1f, 1.8f, 4.6f};
        hull.Center = {0, 0.9f, 0};
        hull.IsTrigger = true;
        go.AddComponent<Counter>();
        for (int p = 0; p < 4; ++p) {
            auto& part = GameObject::Create("Part", &go.transform());
            part.transform().SetLocalPosition({p % 2 ? 0.6f : -0.6f, 0.5f, p < 2 ? 1.2f : -1.2f});
            auto& box = part.AddComponent<BoxCollider>();
            box.Size = {0.5f, 0.6f, 0.8f};
            box.SetEnabled(false);
            part.AddComponent<Rigidbody>().IsKinematic = true;
        }
        // Queues of cars 6 m apart, the streets taking turns.
        cars.push_back({&go.transform(), i % Streets, static_cast<float>(i / Streets) * 6.0f});
    }
    std::vector<Transform*> wagons;
    for (int i = 0; i < 6; ++i) {
        auto& go = GameObject::Create("Wagon");
        auto& box = go.AddComponent<BoxCollider>();
        box.Size = {2.5f, 3, 8};
        box.IsTrigger = true;
        go.AddComponent<Rigidbody>().IsKinematic = true;
        wagons.push_back(&go.transform());
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        for (const Car& car : cars)
            car.root->SetPosition(onStreet(car.street, std::fmod(car.offset + t * 8.0f, Length), 1.5f));
        for (size_t i = 0; i < wagons.size(); ++i)
            wagons[i]->SetPosition({250.0f, 1.5f, std::fmod(t * 15.0f + static_cast<float>(i) * 8.5f, Length)});
        Physics::Step(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(Physics::ColliderCount());
    SceneManager::UnloadAll();
}
BENCHMARK(BM_PhysicsStepCars)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
