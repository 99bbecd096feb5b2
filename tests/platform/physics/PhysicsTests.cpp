#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ICollisionListener.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Recorder : Component, ITriggerListener, ICollisionListener {
    std::vector<std::string>* log = nullptr;
    void Note(const char* what, Collider& other) { log->push_back(std::string(what) + ":" + other.gameObject().Name()); }
    void OnTriggerEnter(Collider& o) override { Note("enter", o); }
    void OnTriggerStay(Collider& o) override { Note("stay", o); }
    void OnTriggerExit(Collider& o) override { Note("exit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("hit", *c.Other); }
    void OnCollisionExit(const Collision& c) override { Note("unhit", *c.Other); }
};

class PhysicsTest : public testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Physics::Reset();
        scene = &SceneManager::CreateScene("Physics");
        SceneManager::SetActiveScene(scene);
        Physics::Install();
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        Physics::Uninstall();
        FrameLoop::ClearHooks();
        Time::Reset();
    }
    void Frame() { FrameLoop::RunFrame(Time::FixedDeltaTime()); }  // exactly one fixed step

    GameObject& Box(const char* name, glm::vec3 pos, glm::vec3 size, bool trigger = false, int layer = 0) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(pos);
        go.SetLayer(layer);
        auto& c = go.AddComponent<BoxCollider>();
        c.Size = size;
        c.IsTrigger = trigger;
        return go;
    }
    GameObject& Ball(const char* name, glm::vec3 pos, float radius = 0.5f) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(pos);
        go.AddComponent<SphereCollider>().Radius = radius;
        return go;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(PhysicsTest, TriggerReportsEnterStayExitOncePerFixedStep) {
    auto& gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    gate.AddComponent<Recorder>().log = &log;
    auto& car = Ball("Car", {-5, 0, 0});

    Frame();
    EXPECT_TRUE(log.empty());
    car.transform().SetPosition({0.5f, 0, 0});
    Frame();
    Frame();
    car.transform().SetPosition({5, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Car", "stay:Car", "exit:Car"}));

    // Several fixed steps in one frame each report; none in a frame without a step.
    log.clear();
    car.transform().SetPosition({0, 0, 0});
    FrameLoop::RunFrame(Time::FixedDeltaTime() * 3.0f);
    FrameLoop::RunFrame(Time::FixedDeltaTime() * 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Car", "stay:Car", "stay:Car"}));
}

TEST_F(PhysicsTest, ExitComesWhenTheOtherColliderGoesAway) {
    struct Case {
        const char* how;
        void (*remove)(GameObject&);
        bool staysUntilEndOfFrame;  // a destroyed collider still takes part in the step of its frame
    };
    for (auto c : std::initializer_list<Case>{
             {"destroy object", [](GameObject& g) { GameObject::Destroy(&g); }, true},
             {"destroy collider", [](GameObject& g) { GameObject::Destroy(g.GetComponent<Collider>()); }, true},
             {"disable collider", [](GameObject& g) { g.GetComponent<Collider>()->SetEnabled(false); }, false},
             {"deactivate object", [](GameObject& g) { g.SetActive(false); }, false},
         }) {
        log.clear();
        auto& gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
        gate.AddComponent<Recorder>().log = &log;
        auto& car = Ball("Car", {0, 0, 0});
        Handle<GameObject> carHandle(car);
        Frame();
        c.remove(car);
        Frame();  // destroys happen at the end of this frame
        Frame();
        const std::vector<std::string> expected =
            c.staysUntilEndOfFrame ? std::vector<std::string>{"enter:Car", "stay:Car", "exit:Car"}
                                   : std::vector<std::string>{"enter:Car", "exit:Car"};
        EXPECT_EQ(log, expected) << c.how;
        GameObject::DestroyImmediate(&gate);
        // The first case destroyed the car already: only a handle may look at it now.
        if (Handle<GameObject> left(carHandle); left && !left->IsDestroyPending()) GameObject::Destroy(left.Get());
        Frame();
    }
}

TEST_F(PhysicsTest, TriggerOnAChildReachesTheListenerOfItsBody) {
    auto& body = GameObject::Create("Vehicle");
    body.AddComponent<Rigidbody>().IsKinematic = true;
    body.AddComponent<Recorder>().log = &log;
    auto& hull = GameObject::Create("Hull", &body.transform());
    hull.AddComponent<BoxCollider>().IsTrigger = true;
    Ball("Train", {0.2f, 0, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Train"}));
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOfTheMask) {
    Box("Near", {0, 0, 5}, {1, 1, 1}, false, 3);
    Box("Far", {0, 0, 10}, {1, 1, 1}, false, 0);
    Box("Zone", {0, 0, 2}, {1, 1, 1}, true, 0);
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    for (auto c : std::initializer_list<Case>{
             {Physics::AllLayers, QueryTriggers::Collide, 100, "Zone", 1.5f},
             {Physics::AllLayers, QueryTriggers::Ignore, 100, "Near", 4.5f},
             {Physics::LayerBit(0), QueryTriggers::Ignore, 100, "Far", 9.5f},
             {Physics::LayerBit(3), QueryTriggers::Collide, 4.0f, nullptr, 0},
             {Physics::LayerBit(5), QueryTriggers::Collide, 100, nullptr, 0},
         }) {
        auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.mask;
            continue;
        }
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit->HitCollider->gameObject().Name(), c.expected);
        EXPECT_NEAR(hit->Distance, c.distance, 1e-4f) << c.expected;
        EXPECT_NEAR(hit->Point.z, c.distance, 1e-4f);
        EXPECT_NEAR(hit->Normal.z, -1.0f, 1e-4f);
    }
}

TEST_F(PhysicsTest, RaycastMeetsEachShapeOnItsSurface) {
    auto& sphere = Ball("Sphere", {0, 0, 0}, 1.0f);
    auto& capsuleGo = GameObject::Create("Capsule");
    auto& capsule = capsuleGo.AddComponent<CapsuleCollider>();
    capsule.Radius = 0.5f;
    capsule.Height = 4.0f;  // segment from y = -1.5 to 1.5
    capsuleGo.transform().SetPosition({10, 0, 0});
    auto& tilted = Box("Tilted", {20, 0, 0}, {2, 2, 2});
    tilted.transform().SetEulerAngles({0, 45, 0});
    sphere.transform().SetLocalScale({2, 2, 2});  // radius 2

    struct Case {
        glm::vec3 origin, dir;
        const char* name;
        float distance;
    };
    for (auto c : std::initializer_list<Case>{
             {{0, 0, -10}, {0, 0, 1}, "Sphere", 8.0f},
             {{10, 1.4f, -10}, {0, 0, 1}, "Capsule", 9.5f},   // the cylinder part
             {{10, 10, 0}, {0, -1, 0}, "Capsule", 8.0f},      // the top cap
             {{20, 0, -10}, {0, 0, 1}, "Tilted", 10.0f - std::sqrt(2.0f)},
         }) {
        auto hit = Physics::Raycast(c.origin, c.dir);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->HitCollider->gameObject().Name(), c.name);
        EXPECT_NEAR(hit->Distance, c.distance, 1e-3f) << c.name;
    }
    // A ray starting inside a collider does not hit it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 5.0f));
}

TEST_F(PhysicsTest, OverlapQueriesSelectByLayerAndShape) {
    Box("A", {0, 0, 0}, {1, 1, 1}, false, 1);
    Ball("B", {2, 0, 0});
    Box("C", {0, 0, 3}, {1, 1, 1}, true, 2);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().Name());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({1, 0, 0}, 0.6f)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(names(Physics::OverlapSphere({1, 0, 0}, 0.6f, Physics::LayerBit(0))), (std::vector<std::string>{"B"}));
    EXPECT_EQ(names(Physics::OverlapSphere({1, 0, 0}, 0.4f)), (std::vector<std::string>{}));
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 1.5f}, {0.5f, 0.5f, 1.2f})), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 1.5f}, {0.5f, 0.5f, 1.2f}, glm::quat(1, 0, 0, 0), Physics::AllLayers,
                                        QueryTriggers::Ignore)),
              (std::vector<std::string>{"A"}));

    // The fixed buffer keeps the first ones found and reports how many it holds.
    Collider* buffer[1] = {};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1, 0, 1}, 5.0f, buffer), 1);
    EXPECT_EQ(buffer[0]->gameObject().Name(), "A");
}

TEST_F(PhysicsTest, FallingBallBouncesThenRestsOnTheGround) {
    auto& ball = Ball("Ball", {0, 5, 0}, 0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    rb.Bounciness = 0.5f;
    bool landed = false;
    float peakAfterLanding = 0.0f;
    for (int i = 0; i < 500; ++i) {
        Frame();
        const float y = ball.transform().Position().y;
        EXPECT_GE(y, 0.5f - 1e-4f);
        if (landed) peakAfterLanding = std::max(peakAfterLanding, y);
        if (y < 0.51f) landed = true;
    }
    EXPECT_GT(peakAfterLanding, 1.0f);  // it bounced
    EXPECT_NEAR(ball.transform().Position().y, 0.5f, 1e-3f);
    EXPECT_LT(glm::length(rb.Velocity), 1e-3f);
}

TEST_F(PhysicsTest, BodyLandsOnASolidBoxAndReportsTheContact) {
    Box("Crate", {0, 0.5f, 0}, {2, 1, 2});
    auto& ball = Ball("Ball", {0, 3, 0}, 0.5f);
    ball.AddComponent<Rigidbody>().Bounciness = 0.0f;
    ball.AddComponent<Recorder>().log = &log;
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_NEAR(ball.transform().Position().y, 1.5f, 0.05f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "hit:Crate");
}

TEST_F(PhysicsTest, ExplosionPushesAwayFromItsCentreAndFadesWithDistance) {
    auto body = [&](glm::vec3 p) -> Rigidbody& {
        auto& go = Ball("Body", p);
        auto& rb = go.AddComponent<Rigidbody>();
        rb.Mass = 2.0f;
        return rb;
    };
    auto& near = body({2, 1, 0});
    auto& far = body({-6, 1, 0});
    auto& outside = body({0, 1, 20});
    for (Rigidbody* rb : {&near, &far, &outside}) rb->AddExplosionForce(20.0f, {0, 1, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(near.Velocity.x, 20.0f * 0.8f / 2.0f, 1e-4f);
    EXPECT_NEAR(near.Velocity.y, 0.0f, 1e-5f);
    EXPECT_NEAR(far.Velocity.x, -20.0f * 0.4f / 2.0f, 1e-4f);
    EXPECT_EQ(outside.Velocity, glm::vec3(0.0f));

    // An upwards modifier lifts the body; a body at the centre goes straight up.
    auto& lifted = body({2, 1, 0});
    lifted.AddExplosionForce(10.0f, {0, 1, 0}, 0.0f, 2.0f, ForceMode::VelocityChange);
    EXPECT_GT(lifted.Velocity.y, 0.0f);
    EXPECT_NEAR(glm::length(lifted.Velocity), 10.0f, 1e-4f);
    auto& centred = body({0, 1, 0});
    centred.AddExplosionForce(10.0f, {0, 1, 0}, 0.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(centred.Velocity.y, 10.0f, 1e-4f);

    // A kinematic body ignores forces.
    auto& pinned = body({2, 1, 0});
    pinned.IsKinematic = true;
    pinned.AddExplosionForce(10.0f, {0, 1, 0}, 0.0f, 0.0f, ForceMode::Impulse);
    EXPECT_EQ(pinned.Velocity, glm::vec3(0.0f));
}

// A collider keeps its world shape between steps: whatever moves it (its own pose, a parent's
// pose, scale or place in the tree, its own numbers) must give the shape a fresh build gives, and
// the step and the queries must see it there.
TEST_F(PhysicsTest, AKeptShapeFollowsEverythingThatMovesIt) {
    auto& parent = GameObject::Create("Parent");
    auto& other = GameObject::Create("Other");
    other.transform().SetPosition({50, 0, 0});
    auto& go = Box("Crate", {1, 0, 0}, {1, 1, 1});
    go.transform().SetParent(&parent.transform());
    auto& box = *go.GetComponent<BoxCollider>();
    auto& ball = Ball("Ball", {0, 0, 3});
    ball.transform().SetParent(&go.transform());
    auto& sphere = *ball.GetComponent<SphereCollider>();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"own position", [&] { go.transform().SetLocalPosition({2, 1, 0}); }},
        {"own rotation", [&] { go.transform().SetLocalRotation(EulerToQuat({0, 90, 0})); }},
        {"parent position", [&] { parent.transform().SetPosition({0, 0, 10}); }},
        {"parent rotation", [&] { parent.transform().SetRotation(EulerToQuat({0, 0, 45})); }},
        {"parent scale", [&] { parent.transform().SetLocalScale({2, 3, 1}); }},
        {"new parent", [&] { go.transform().SetParent(&other.transform(), false); }},
        {"size", [&] { box.Size = {4, 1, 2}; }},
        {"centre", [&] { box.Center = {0, 2, 0}; sphere.Center = {1, 0, 0}; }},
        {"radius", [&] { sphere.Radius = 2.0f; }},
    };
    auto same = [](const ColliderShape& a, const ColliderShape& b) {
        return a.Type == b.Type && a.A == b.A && a.B == b.B && a.Radius == b.Radius && a.Center == b.Center &&
               a.Axes == b.Axes && a.HalfExtents == b.HalfExtents && a.Min == b.Min && a.Max == b.Max;
    };
    for (const auto& c : cases) {
        box.Shape();
        sphere.Shape();
        c.change();
        EXPECT_TRUE(same(box.Shape(), box.WorldShape())) << c.what;
        EXPECT_TRUE(same(sphere.Shape(), sphere.WorldShape())) << c.what;
        const glm::vec3 at = box.WorldShape().Center;
        EXPECT_EQ(Physics::OverlapSphere(at, 0.01f).size(), 1u + (sphere.WorldShape().Contains(at) ? 1u : 0u)) << c.what;
        EXPECT_TRUE(Physics::Raycast(at + glm::vec3(0, 100, 0), {0, -1, 0}, 200.0f).has_value()) << c.what;
    }
}

// The pair search keeps last step's order of the colliders along x and sorts it again: colliders
// passing each other, appearing, going and switching on and off must still meet exactly the pairs
// a test of every pair finds. Triggers here, so no pair pushes anything apart.
TEST_F(PhysicsTest, ThePairsFoundEachStepAreThoseOfATestOfEveryPair) {
    struct Seen : Component, ITriggerListener {
        std::set<std::pair<int, int>>* now = nullptr;
        void Note(Collider& other) {
            const int a = gameObject().GetInstanceID(), b = other.gameObject().GetInstanceID();
            now->insert({std::min(a, b), std::max(a, b)});
        }
        void OnTriggerEnter(Collider& o) override { Note(o); }
        void OnTriggerStay(Collider& o) override { Note(o); }
    };
    std::set<std::pair<int, int>> now;
    std::vector<GameObject*> objects;
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    auto make = [&](int i) {
        auto& go = i % 3 == 0 ? Ball("B", {next(0, 20), 0, next(0, 4)}, next(0.2f, 1.5f))
                              : Box("X", {next(0, 20), 0, next(0, 4)}, {next(0.2f, 3), 1, next(0.2f, 3)});
        go.GetComponent<Collider>()->IsTrigger = true;
        go.AddComponent<Seen>().now = &now;
        objects.push_back(&go);
    };
    for (int i = 0; i < 24; ++i) make(i);
    for (int step = 0; step < 300; ++step) {
        for (size_t i = 0; i < objects.size(); ++i) {
            Transform& t = objects[i]->transform();
            if (i % 4 != 0) t.SetPosition(t.Position() + glm::vec3(next(-0.6f, 0.6f), 0, next(-0.2f, 0.2f)));
        }
        if (step % 7 == 3) {  // one goes, one comes: the list keeps its length
            GameObject::DestroyImmediate(objects[step % objects.size()]);
            objects.erase(objects.begin() + static_cast<long>(step % objects.size()));
            make(step);
        }
        if (step % 5 == 1) {
            Collider* c = objects[(step * 3) % objects.size()]->GetComponent<Collider>();
            c->SetEnabled(!c->Enabled());
        }
        if (step % 11 == 5) make(step);
        now.clear();
        Frame();
        std::set<std::pair<int, int>> expected;
        for (size_t i = 0; i < objects.size(); ++i)
            for (size_t j = i + 1; j < objects.size(); ++j) {
                Collider* a = objects[i]->GetComponent<Collider>();
                Collider* b = objects[j]->GetComponent<Collider>();
                if (!a->Enabled() || !b->Enabled()) continue;
                if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
                if (!ColliderShape::Intersect(a->WorldShape(), b->WorldShape())) continue;
                const int x = objects[i]->GetInstanceID(), y = objects[j]->GetInstanceID();
                expected.insert({std::min(x, y), std::max(x, y)});
            }
        ASSERT_EQ(now, expected) << "step " << step;
    }
}

// A body pushed out of a solid box during the pair search is where the later pairs of the same
// step see it: here the push carries the ball into a trigger it did not touch before.
TEST_F(PhysicsTest, APushDuringTheStepIsSeenByThePairsFoundAfterIt) {
    Physics::SetGravity({0, 0, 0});
    Physics::SetGroundPlane(false);
    Box("Wall", {1, 0, 0}, {2, 4, 4});
    auto& ball = Ball("Ball", {2.3f, 0, 0});
    ball.AddComponent<Rigidbody>();
    auto& gate = Box("Gate", {3.35f, 0, 0}, {1, 1, 1}, /*trigger=*/true);
    gate.AddComponent<Recorder>().log = &log;
    Frame();
    EXPECT_NEAR(ball.transform().Position().x, 2.5f, 1e-5f) << "pushed out of the wall";
    EXPECT_EQ(log, std::vector<std::string>{"enter:Ball"});
}

// Each body moves by its own velocity in the world, whatever moves its parents: parents are
// stepped before children even when the children's bodies came first.
TEST_F(PhysicsTest, BodiesUnderMovingBodiesMoveByTheirOwnVelocity) {
    Physics::SetGravity({0, 0, 0});
    Physics::SetGroundPlane(false);
    auto& root = GameObject::Create("Root");
    auto& middle = GameObject::Create("Middle", &root.transform());
    auto& leaf = GameObject::Create("Leaf", &middle.transform());
    auto& loose = GameObject::Create("Loose");
    middle.transform().SetLocalPosition({0, 2, 0});
    leaf.transform().SetLocalPosition({0, 0, 3});
    struct Body {
        GameObject* object;
        glm::vec3 velocity;
    };
    // Deepest first, a body of no depth between them.
    const std::vector<Body> bodies = {
        {&leaf, {0, 0, 1}}, {&loose, {0, 1, 0}}, {&middle, {0, 2, 0}}, {&root, {3, 0, 0}}};
    std::vector<glm::vec3> start;
    for (const auto& b : bodies) {
        auto& rb = b.object->AddComponent<Rigidbody>();
        rb.Velocity = b.velocity;
        start.push_back(b.object->transform().Position());
    }
    const float dt = Time::FixedDeltaTime();
    Frame();
    for (size_t i = 0; i < bodies.size(); ++i) {
        const glm::vec3 moved = bodies[i].object->transform().Position() - start[i];
        EXPECT_NEAR(glm::length(moved - bodies[i].velocity * dt), 0.0f, 1e-5f) << bodies[i].object->Name();
    }
}

namespace {
// Listeners whose interfaces sit at other places inside the component.
struct Weighty {
    double mass[3] = {1, 2, 3};
    virtual ~Weighty() = default;
};
struct HeardLate : Weighty, Component, ICollisionListener, ITriggerListener {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& o) override { log->push_back("late enter:" + o.gameObject().Name()); }
    void OnCollisionEnter(const Collision& c) override { log->push_back("late hit:" + c.Other->gameObject().Name()); }
};
struct SharedTrigger : virtual ITriggerListener {};
struct HeardThroughAVirtualBase : Component, Weighty, SharedTrigger {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& o) override { log->push_back("virtual enter:" + o.gameObject().Name()); }
};
struct Deaf : Component, Weighty {};
}  // namespace

// Each listener is reached through its own interface wherever that sits in its type, for
// triggers and contacts in the same step, and a component that listens to neither hears nothing.
TEST_F(PhysicsTest, ListenersAreReachedWhereverTheirInterfaceSits) {
    auto& crate = GameObject::Create("Crate");
    crate.transform().SetPosition({0, 3, 0});
    crate.AddComponent<BoxCollider>().Size = {1, 1, 1};
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<Deaf>();
    crate.AddComponent<HeardLate>().log = &log;
    crate.AddComponent<HeardThroughAVirtualBase>().log = &log;
    crate.AddComponent<Recorder>().log = &log;
    auto& floor = Box("Floor", {0, 0.25f, 0}, {10, 0.5f, 10});
    floor.AddComponent<HeardLate>().log = &log;
    auto& beam = Box("Beam", {0, 2.5f, 0}, {4, 0.2f, 4}, true);
    beam.AddComponent<HeardThroughAVirtualBase>().log = &log;
    for (int i = 0; i < 120; ++i) Frame();
    const std::vector<std::string> expected{"late enter:Beam", "virtual enter:Beam", "enter:Beam", "virtual enter:Crate",
                                            "late hit:Floor", "hit:Floor", "late hit:Crate"};
    std::vector<std::string> firsts;
    for (const auto& line : log)
        if (line.find("stay") == std::string::npos && line.find("exit") == std::string::npos &&
            line.find("unhit") == std::string::npos &&
            std::find(firsts.begin(), firsts.end(), line) == firsts.end())
            firsts.push_back(line);
    EXPECT_EQ(firsts, expected);
}

namespace {
// Moves another object when its transform moves the second time (the step's fall, then its push
// out of the ground), and asks the physics about it at once.
struct MovesTheGateAlong : ITransformListener {
    Transform* gate = nullptr;
    int told = 0;
    void OnTransformMoved(Transform&) override {
        if (++told != 2) return;
        gate->SetPosition({40, 0.5f, 0});
        Physics::OverlapSphere({40, 0.5f, 0}, 1.0f);  // works the gate's shape out anew
    }
};
}  // namespace

// A step judges every pair by where the colliders stood when it began, also when a move the step
// makes (a body pushed out of the ground) makes code elsewhere move another collider and read
// its new shape before the pairs are found.
TEST_F(PhysicsTest, AStepSeesEveryColliderWhereItStoodWhenTheStepBegan) {
    auto& gate = Box("Gate", {0, 0.3f, 0}, {2, 2, 2}, true);
    gate.AddComponent<Recorder>().log = &log;
    auto& ball = Ball("Ball", {0, 0.3f, 0});
    ball.AddComponent<Rigidbody>();
    MovesTheGateAlong mover;
    mover.gate = &gate.transform();
    ball.transform().AddListener(mover);
    Frame();
    ball.transform().RemoveListener(mover);
    EXPECT_EQ(mover.told, 2);
    EXPECT_EQ(gate.transform().Position(), glm::vec3(40, 0.5f, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Ball"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
}

namespace {
struct Named : Component, ITriggerListener {
    std::string name;
    std::vector<std::string>* log = nullptr;
    void OnTriggerStay(Collider&) override { log->push_back(name); }
};
}  // namespace

// The listeners a collider tells are kept between steps: each kind of change to the components of
// its object or of its body's object, or to which body it moves with, is heard in the next step.
TEST_F(PhysicsTest, TheListenersToldFollowEveryChangeOfComponentsAndBody) {
    struct World {
        GameObject* cart;  // parent of the sensor; gets a body in some cases
        GameObject* sensor;
        std::vector<std::string>* log;
        Named& Add(GameObject& on, const char* name) {
            auto& n = on.AddComponent<Named>();
            n.name = name;
            n.log = log;
            return n;
        }
    };
    struct Case {
        const char* change;
        std::function<void(World&)> before;  // set up before the first steps
        std::function<void(World&)> act;
        std::vector<std::string> heard;  // in the step after the change
    };
    const std::vector<Case> cases{
        {"listener added to the collider's object", nullptr, [](World& w) { w.Add(*w.sensor, "new"); },
         {"own", "new"}},
        {"listener destroyed", nullptr,
         [](World& w) { GameObject::Destroy(w.sensor->GetComponent<Named>()); }, {}},
        {"listener switched off", nullptr, [](World& w) { w.sensor->GetComponent<Named>()->SetEnabled(false); }, {}},
        {"body given to the parent", nullptr,
         [](World& w) { w.cart->AddComponent<Rigidbody>().IsKinematic = true; }, {"own", "cart"}},
        {"listener added to the body's object", [](World& w) { w.cart->AddComponent<Rigidbody>().IsKinematic = true; },
         [](World& w) { w.Add(*w.cart, "cart2"); }, {"own", "cart", "cart2"}},
        {"body taken away", [](World& w) { w.cart->AddComponent<Rigidbody>().IsKinematic = true; },
         [](World& w) { GameObject::Destroy(w.cart->GetComponent<Rigidbody>()); }, {"own"}},
    };
    for (const auto& c : cases) {
        SceneManager::UnloadAll();
        scene = &SceneManager::CreateScene("Physics");
        SceneManager::SetActiveScene(scene);
        log.clear();
        World w{&GameObject::Create("Cart"), nullptr, &log};
        w.sensor = &Box("Sensor", {0, 0.5f, 0}, {1, 1, 1}, true);
        w.sensor->transform().SetParent(&w.cart->transform());
        w.Add(*w.sensor, "own");
        w.Add(*w.cart, "cart");
        Box("Post", {0, 0.5f, 0}, {1, 1, 1});
        if (c.before) c.before(w);
        Frame();
        Frame();
        c.act(w);
        log.clear();
        Frame();
        Frame();
        log.clear();
        Frame();
        EXPECT_EQ(log, c.heard) << c.change;
    }
}

// A step that finds every collider as the last search left it takes that search's pairs; any
// change between two steps that moves nothing through a transform must still be seen.
TEST_F(PhysicsTest, AStepAfterAnUnchangedOneReportsAsAFreshSearchWould) {
    struct Case {
        const char* what;
        float carX;
        std::function<void(GameObject& gate, GameObject& car)> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", 0.0f, [](GameObject&, GameObject&) {}, {"enter:Car", "stay:Car", "stay:Car"}},
        {"the gate grows", 3.0f, [](GameObject& g, GameObject&) { g.GetComponent<BoxCollider>()->Size = {8, 2, 2}; },
         {"enter:Car"}},
        {"the car shrinks", 1.3f, [](GameObject&, GameObject& c) { c.GetComponent<SphereCollider>()->Radius = 0.1f; },
         {"enter:Car", "stay:Car", "exit:Car"}},
        {"the gate turns solid", 0.0f, [](GameObject& g, GameObject&) { g.GetComponent<BoxCollider>()->IsTrigger = false; },
         {"enter:Car", "stay:Car", "exit:Car"}},
        {"the car moves away", 0.0f, [](GameObject&, GameObject& c) { c.transform().SetPosition({5, 0, 0}); },
         {"enter:Car", "stay:Car", "exit:Car"}},
        {"the car's body starts moving", 0.0f,
         [](GameObject& g, GameObject& c) {
             g.GetComponent<BoxCollider>()->IsTrigger = false;
             c.GetComponent<Rigidbody>()->IsKinematic = false;
         },
         {"enter:Car", "stay:Car", "exit:Car", "hit:Car"}},
        {"the car's collider goes", 0.0f,
         [](GameObject&, GameObject& c) { c.GetComponent<SphereCollider>()->SetEnabled(false); },
         {"enter:Car", "stay:Car", "exit:Car"}},
    };
    Physics::SetGroundPlane(false);
    Physics::SetGravity({0, 0, 0});
    for (const auto& c : cases) {
        log.clear();
        auto& gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
        gate.AddComponent<Recorder>().log = &log;
        auto& car = Ball("Car", {c.carX, 0, 0});
        car.AddComponent<Rigidbody>().IsKinematic = true;
        Frame();
        Frame();  // finds everything as the first step left it
        c.change(gate, car);
        Frame();
        EXPECT_EQ(log, c.expected) << c.what;
        GameObject::DestroyImmediate(&gate);
        GameObject::DestroyImmediate(&car);
        Frame();
    }
}
