#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

struct TestBox {
    glm::vec3 Min, Max;
};
using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

TestBox At(glm::vec3 center, glm::vec3 half) { return {center - half, center + half}; }

// Every pair of a test of every pair, in the sweep order: by the first box's place in the list
// sorted by low x (ties by number), then by the second's.
Pairs EveryPair(const std::vector<TestBox>& boxes) {
    std::vector<uint32_t> order(boxes.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return boxes[a].Min.x < boxes[b].Min.x; });
    Pairs out;
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j) {
            const TestBox &a = boxes[order[i]], &b = boxes[order[j]];
            if (BoxesOverlap(a.Min, a.Max, b.Min, b.Max)) out.push_back({order[i], order[j]});
        }
    return out;
}

Pairs Swept(BroadPhase& broad, std::vector<TestBox>& boxes) {
    broad.Sort(std::span<const TestBox>(boxes));
    Pairs out;
    broad.Sweep(std::span<TestBox>(boxes), [](uint32_t, uint32_t) { return false; },
                [&out](uint32_t a, uint32_t b) { out.push_back({a, b}); });
    return out;
}

std::vector<TestBox> Scatter(uint32_t seed, int count, float area, float lo, float hi) {
    auto next = [&seed](float a, float b) {
        seed = seed * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<TestBox> boxes;
    for (int i = 0; i < count; ++i)
        boxes.push_back(At({next(-area, area), next(0, 2), next(-area, area)},
                           {next(lo, hi), next(lo, hi), next(lo, hi)}));
    return boxes;
}

}  // namespace

TEST(BroadPhase, FindsExactlyThePairsOfATestOfEveryPairInSweepOrder) {
    struct Case {
        const char* layout;
        std::vector<TestBox> boxes;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"one", {At({0, 0, 0}, {1, 1, 1})}},
        {"faces, edges and corners touching",
         {{{0, 0, 0}, {1, 1, 1}}, {{1, 0, 0}, {2, 1, 1}}, {{1, 1, 1}, {2, 2, 2}}, {{0, 1, 0}, {1, 2, 1}},
          {{2.0001f, 0, 0}, {3, 1, 1}}}},
        {"apart on one axis only",
         {{{0, 0, 0}, {1, 1, 1}}, {{0, 0, 1.01f}, {1, 1, 2}}, {{0, 1.01f, 0}, {1, 2, 1}}, {{0, -2, -2}, {1, -1.01f, -1}}}},
        {"one large box over tiny ones and points",
         {At({0, 0, 0}, {500, 500, 500}), At({3, 0, 3}, {1e-4f, 1e-4f, 1e-4f}), {{7, 7, 7}, {7, 7, 7}},
          {{7, 7, 7}, {7, 7, 7}}, At({-600, 0, 0}, {50, 1, 1}), At({-499.5f, 0, 0}, {0.5f, 1, 1})}},
        {"same low x, numbers decide",
         {{{0, 0, 5}, {1, 1, 6}}, {{0, 0, 0}, {1, 1, 1}}, {{0, 0, 0.5f}, {3, 1, 5.5f}}, {{0, 0, 9}, {1, 1, 10}}}},
        {"a column along z (one x range for all)",
         [] {
             std::vector<TestBox> v;
             for (int i = 0; i < 40; ++i) v.push_back(At({0.01f * static_cast<float>(i % 3), 0, 3.0f * i}, {1, 1, 2}));
             return v;
         }()},
        {"far out and unbounded",
         {At({1e7f, 0, 1e7f}, {1, 1, 1}), At({1e7f + 1, 0, 1e7f}, {1, 1, 1}), {{-inf, 0, 0}, {inf, 1, 1}},
          At({0, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f})}},
        {"dense", Scatter(7, 60, 6, 0.2f, 2.5f)},
        {"sparse", Scatter(99, 300, 200, 0.1f, 4)},
        {"mixed sizes", Scatter(3, 150, 50, 0.001f, 12)},
    };
    // One broad phase for all: a list of another length must not keep an order of the last one.
    BroadPhase broad;
    for (auto c : cases) EXPECT_EQ(Swept(broad, c.boxes), EveryPair(c.boxes)) << c.layout;
}

TEST(BroadPhase, KeepsFindingThePairsAsBoxesMoveBetweenSorts) {
    struct Case {
        const char* motion;
        glm::vec3 step;
        float spin;  // part of the boxes that move back against the others
    };
    for (auto c : std::initializer_list<Case>{{"along x", {0.7f, 0, 0}, 0.5f},
                                              {"along z", {0, 0, 0.9f}, 0.3f},
                                              {"diagonal and far", {13, 0, -7}, 0.2f}}) {
        std::vector<TestBox> boxes = Scatter(11, 80, 20, 0.3f, 2);
        BroadPhase broad;
        for (int step = 0; step < 60; ++step) {
            for (size_t i = 0; i < boxes.size(); ++i) {
                const float sign = static_cast<float>(i % 10) < c.spin * 10 ? -1.0f : 1.0f;
                const glm::vec3 d = c.step * sign * static_cast<float>(1 + i % 3) * (step % 2 ? 1.0f : -0.5f);
                boxes[i].Min += d;
                boxes[i].Max += d;
            }
            ASSERT_EQ(Swept(broad, boxes), EveryPair(boxes)) << c.motion << " step " << step;
        }
    }
}

// A box moved by the caller during the sweep is met where it now is by the pairs still to come:
// a contact that pushes a body carries it into a box further along x.
TEST(BroadPhase, ABoxMovedDuringTheSweepIsSeenWhereItNowIs) {
    std::vector<TestBox> boxes = {At({0, 0, 0}, {1, 1, 1}), At({1.5f, 0, 0}, {1, 1, 1}), At({4.4f, 0, 0}, {1, 1, 1})};
    BroadPhase broad;
    broad.Sort(std::span<const TestBox>(boxes));
    Pairs found;
    broad.Sweep(std::span<TestBox>(boxes), [](uint32_t, uint32_t) { return false; },
                [&](uint32_t a, uint32_t b) {
                    found.push_back({a, b});
                    if (a == 0 && b == 1) {
                        boxes[1].Min.x += 1.0f;
                        boxes[1].Max.x += 1.0f;
                    }
                });
    EXPECT_EQ(found, (Pairs{{0, 1}, {1, 2}}));
}

TEST(BroadPhase, PairsTheCallerSkipsAreNotFound) {
    std::vector<TestBox> boxes = Scatter(5, 50, 5, 0.5f, 2);
    BroadPhase broad;
    broad.Sort(std::span<const TestBox>(boxes));
    Pairs found;
    broad.Sweep(std::span<TestBox>(boxes), [](uint32_t a, uint32_t b) { return (a + b) % 2 == 0; },
                [&](uint32_t a, uint32_t b) { found.push_back({a, b}); });
    Pairs expected;
    for (auto p : EveryPair(boxes))
        if ((p.first + p.second) % 2 != 0) expected.push_back(p);
    EXPECT_EQ(found, expected);
}

// The physics world outlives its colliders and bodies: at exit, scenes held in statics go after
// it and their bodies unregister then. A child process builds a scene, then the world, and
// exits without unloading.
TEST(PhysicsTeardown, BodiesLeftInASceneAtExitUnregisterWithoutACrash) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: statics made in this order
    EXPECT_EXIT(
        {
            struct Held {
                ~Held() {
                    if (scene) SceneManager::UnloadAll();
                }
                Scene* scene = nullptr;
            };
            static Held held;  // made before the world: torn down after it
            held.scene = &SceneManager::CreateScene("Leftover");
            SceneManager::SetActiveScene(held.scene);
            for (int i = 0; i < 50; ++i) {
                auto& go = GameObject::Create("Car" + std::to_string(i));
                go.transform().SetPosition({static_cast<float>(i), 0, 0});
                go.AddComponent<BoxCollider>().IsTrigger = i % 2 == 0;
                go.AddComponent<Rigidbody>().IsKinematic = true;
            }
            Physics::Step(0.02f);
            std::exit(Physics::BodyCount() == 50 ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

namespace {

struct PairsSeen : Component, ITriggerListener {
    std::set<std::pair<int, int>>* now = nullptr;
    void Note(Collider& other) {
        const int a = gameObject().GetInstanceID(), b = other.gameObject().GetInstanceID();
        now->insert({std::min(a, b), std::max(a, b)});
    }
    void OnTriggerEnter(Collider& o) override { Note(o); }
    void OnTriggerStay(Collider& o) override { Note(o); }
};

}  // namespace

// Cars as the step sees them in a few road layouts: trigger hulls on kinematic bodies that move,
// solid props that stand, stop-line triggers, and colliders switched off and on. Each step
// reports exactly the trigger pairs a test of every pair finds; two solids that stand never meet.
TEST(PhysicsBroadPhase, EachStepReportsThePairsOfATestOfEveryPairInEveryLayout) {
    struct Case {
        const char* layout;
        glm::vec3 road;   // direction the cars drive
        float spread;     // how far apart the queues are, across the road
        float bigLine;    // length of one long trigger over the road (0: none)
    };
    for (auto c : std::initializer_list<Case>{{"queues along x", {1, 0, 0}, 6, 0},
                                              {"queues along z (one x range)", {0, 0, 1}, 0.5f, 0},
                                              {"diagonal, one road-long trigger", {0.7f, 0, 0.7f}, 3, 200}}) {
        auto& scene = SceneManager::CreateScene("BroadPhase");
        SceneManager::SetActiveScene(&scene);
        Physics::Reset();
        std::set<std::pair<int, int>> now;
        std::vector<GameObject*> objects, cars;
        const glm::vec3 across = glm::normalize(glm::cross(c.road, glm::vec3(0, 1, 0)));
        auto add = [&](const char* name, glm::vec3 at, glm::vec3 size, bool trigger) -> GameObject& {
            auto& go = GameObject::Create(name);
            go.transform().SetPosition(at);
            auto& box = go.AddComponent<BoxCollider>();
            box.Size = size;
            box.IsTrigger = trigger;
            if (trigger) go.AddComponent<PairsSeen>().now = &now;
            objects.push_back(&go);
            return go;
        };
        for (int i = 0; i < 30; ++i)
            add(i % 3 ? "Prop" : "StopLine", c.road * (4.0f * i) + across * (i % 2 ? 4.0f : -4.0f) * c.spread,
                {2, 2, 2}, i % 3 == 0);
        if (c.bigLine > 0) add("Line", c.road * (c.bigLine / 2), glm::vec3(c.bigLine, 1, 1), true);
        for (int i = 0; i < 40; ++i) {
            auto& car = add("Car", c.road * (3.0f * (i / 4)) + across * static_cast<float>(i % 4) * c.spread,
                            {2, 1.8f, 4.6f}, i % 5 != 0);
            car.AddComponent<Rigidbody>().IsKinematic = true;
            cars.push_back(&car);
        }
        size_t met = 0;
        for (int step = 0; step < 80; ++step) {
            for (size_t i = 0; i < cars.size(); ++i) {
                Transform& t = cars[i]->transform();
                t.SetPosition(t.Position() + c.road * (0.3f + 0.2f * static_cast<float>(i % 3)));
            }
            if (step % 6 == 2) {
                Collider* off = objects[(step * 7) % objects.size()]->GetComponent<Collider>();
                off->SetEnabled(!off->Enabled());
            }
            now.clear();
            Physics::Step(0.02f);
            std::set<std::pair<int, int>> expected;
            for (size_t i = 0; i < objects.size(); ++i)
                for (size_t j = i + 1; j < objects.size(); ++j) {
                    Collider* a = objects[i]->GetComponent<Collider>();
                    Collider* b = objects[j]->GetComponent<Collider>();
                    if (!a->Enabled() || !b->Enabled() || (!a->IsTrigger && !b->IsTrigger)) continue;
                    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
                    if (!ColliderShape::Intersect(a->WorldShape(), b->WorldShape())) continue;
                    const int x = objects[i]->GetInstanceID(), y = objects[j]->GetInstanceID();
                    expected.insert({std::min(x, y), std::max(x, y)});
                }
            ASSERT_EQ(now, expected) << c.layout << " step " << step;
            met += expected.size();
        }
        EXPECT_GT(met, 100u) << c.layout << ": the layout has meetings to find";
        SceneManager::UnloadAll();
    }
}

// A trigger pair asks only whether two shapes touch: the answer must be Intersect's, bit for bit
// the same sums, turned boxes, capsules and touching faces included.
TEST(ColliderShape, TouchAnswersAsIntersectDoes) {
    uint32_t seed = 2024;
    auto next = [&seed](float a, float b) {
        seed = seed * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    auto shape = [&](int kind) {
        const glm::vec3 at(next(-3, 3), next(-1, 1), next(-3, 3));
        if (kind == 0) return ColliderShape::Capsule(at, at + glm::vec3(next(-2, 2), next(-2, 2), 0), next(0.1f, 1));
        const glm::quat turn = kind == 1 ? glm::quat(1, 0, 0, 0)
                                         : glm::normalize(glm::quat(next(-1, 1), next(-1, 1), next(-1, 1), next(-1, 1)));
        return ColliderShape::Box(at, glm::mat3_cast(turn), {next(0.1f, 2), next(0.1f, 2), next(0.1f, 2)});
    };
    int touching = 0, apart = 0;
    for (int i = 0; i < 3000; ++i) {
        const ColliderShape a = shape(i % 3), b = shape((i / 3) % 3);
        const bool touch = ColliderShape::Touch(a, b);
        ASSERT_EQ(touch, ColliderShape::Intersect(a, b).has_value()) << "case " << i;
        (touch ? touching : apart)++;
    }
    EXPECT_GT(touching, 300);
    EXPECT_GT(apart, 300);
    // Cars in a queue, nose into tail at every spacing, a little turned: one's centre inside the
    // other, near its surface, or out.
    for (int i = 0; i < 400; ++i) {
        const float gap = 0.0125f * static_cast<float>(i), turn = next(-0.2f, 0.2f);
        const ColliderShape front = ColliderShape::Box({0, 0.9f, 0}, glm::mat3(1.0f), {1.05f, 0.9f, 2.3f});
        const ColliderShape back = ColliderShape::Box(
            {next(-0.3f, 0.3f), 0.9f, gap}, glm::mat3_cast(glm::angleAxis(turn, glm::vec3(0, 1, 0))), {1.2f, 1.4f, 2.5f});
        ASSERT_EQ(ColliderShape::Touch(front, back), ColliderShape::Intersect(front, back).has_value()) << gap;
        ASSERT_EQ(ColliderShape::Touch(back, front), ColliderShape::Intersect(back, front).has_value()) << gap;
    }
    // Faces that just meet, and boxes one hair apart.
    const ColliderShape unit = ColliderShape::Box({0, 0, 0}, glm::mat3(1.0f), {1, 1, 1});
    for (float x : {2.0f, std::nextafter(2.0f, 3.0f), 1.999f}) {
        const ColliderShape other = ColliderShape::Box({x, 0, 0}, glm::mat3(1.0f), {1, 1, 1});
        EXPECT_EQ(ColliderShape::Touch(unit, other), ColliderShape::Intersect(unit, other).has_value()) << x;
    }
}
