// What a standing train skips: a wagon at rest writes its wobble's rest pose once, and the
// junction interactor is not placed again where it already stands. After every kind of change
// that can alter either, the pose must be bit for bit what a view or interactor that never saw a
// frame before writes.
#include "TrainTestFixture.h"

#include "platform/core/GameObject.h"
#include "platform/spline/SplineComputer.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "train/wagons/WagonView.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace TrainTest;
using Gameplay::Train::TrainJunctionInteractor;
using Gameplay::Train::WagonView;

namespace {

// Compares bytes instead of values, which is stricter than ==: 0.0 and -0.0 count as different. It
// suits types made purely of floats, such as the vectors and rotations here, since padding bytes
// would be compared as well.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// One named change to the scene. Steps run in order on the same object and their effects add up,
// so a step's meaning depends on those before it and moving one can empty another of its point.
struct Step {
    const char* name;
    std::function<void()> change;
};

class StandingTrainPoses : public SceneTest {
protected:
    // A wagon view with its wobbling part, as the wagon templates build it.
    static WagonView& MakeView(const std::string& name) {
        auto& object = Engine::GameObject::Create(name);
        auto& view = object.AddComponent<WagonView>();
        view._animTransform = &Engine::GameObject::Create("Anim", &object.transform()).transform();
        return view;
    }
};

}  // namespace

TEST_F(StandingTrainPoses, TheWobbleAtRestFollowsEveryChange) {
    auto& view = MakeView("Wagon");
    // The steps capture these by reference, so a value set in one step holds until another changes
    // it.
    float velocity = 0.0f;
    int32_t index = 1;
    const std::vector<Step> steps = {
        {"at rest", [] {}},
        {"time passes at rest", [&] { Frame(0.37f); }},
        {"running", [&] { velocity = 0.6f; }},
        {"running on", [&] { Frame(0.05f); }},
        {"stopped", [&] { velocity = 0.0f; }},
        {"the wobbling part turned by something else", [&] { view._animTransform->SetLocalEulerAngles({0, 0, 7}); }},
        {"the wobbling part lifted by something else", [&] { view._animTransform->SetLocalPosition({0, 0.3f, 0}); }},
        {"first in the train", [&] { index = 0; }},
        {"lifted again", [&] { view._animTransform->SetLocalPosition({0, 0.1f, 0}); }},
        {"second again", [&] { index = 1; }},
        {"running while first", [&] {
             // The index is already 1 again at this point, so this step changes place and speed in
             // the same frame.
             index = 0;
             velocity = 1.0f;
         }},
        {"stopped while first", [&] { velocity = 0.0f; }},
    };
    for (const Step& step : steps) {
        step.change();
        // Time moves on before the fresh view is made, so both views get the same speed and index
        // at the same moment, but the fresh one has no earlier frame to rely on.
        Frame(1.0f / 60.0f);
        view.SetVelocity(velocity, index);
        // The first wagon bobs, the others rock: compare what this place writes.
        auto& fresh = MakeView("Fresh");
        fresh.SetVelocity(velocity, index);
        // The part a place does not write may hold leftovers that a fresh view lacks, so it is not
        // compared. The lift of 0.3 happens at index 1, where rotation is checked; it must be gone
        // one step later, when index 0 writes the position.
        if (index == 0) {
            EXPECT_TRUE(SameBits(view._animTransform->LocalPosition(), fresh._animTransform->LocalPosition())) << step.name;
        } else {
            EXPECT_TRUE(SameBits(view._animTransform->LocalRotation(), fresh._animTransform->LocalRotation())) << step.name;
        }
        // Removed within the step, so views do not pile up in the scene as the steps go on.
        Engine::GameObject::DestroyImmediate(&fresh.gameObject());
    }
}

TEST_F(StandingTrainPoses, TheJunctionInteractorStandsWhereAFreshPlacementPutsIt) {
    auto spline = [](const char* name, glm::vec3 to) -> Engine::SplineComputer& {
        auto& s = Engine::GameObject::Create(name).AddComponent<Engine::SplineComputer>();
        s.SetType(Engine::SplineType::Linear);
        s.SetPoints({Engine::SplinePoint::At({0, 0, 0}), Engine::SplinePoint::At(to)});
        return s;
    };
    auto& rail = spline("Rail", {0, 0, 100});
    auto& otherRail = spline("OtherRail", {100, 0, 0});
    auto& locomotive = Engine::GameObject::Create("Locomotive");
    locomotive.transform().SetPosition({2, 0, 3});
    auto& otherLocomotive = Engine::GameObject::Create("OtherLocomotive");
    // Turned by 40 degrees, so moving the interactor under it changes the local rotation needed
    // for the same heading.
    otherLocomotive.transform().SetEulerAngles({0, 40, 0});
    // The interactor hangs under the locomotive, so its local pose depends on the parent too. When
    // the locomotive moves, an unchanged point and heading still call for a new local pose.
    auto& interactor =
        Engine::GameObject::Create("Junction", &locomotive.transform()).AddComponent<TrainJunctionInteractor>();
    glm::vec3 point{2, 0, 5};
    glm::vec3 forward{0, 0, 1};
    Engine::SplineComputer* on = &rail;
    const std::vector<Step> steps = {
        {"standing", [] {}},
        {"the point moved", [&] { point = {2, 0, 6}; }},
        {"the heading changed", [&] { forward = glm::normalize(glm::vec3(0.3f, 0.1f, 1.0f)); }},
        {"another spline", [&] { on = &otherRail; }},
        {"moved by something else", [&] { interactor.transform().SetPosition({9, 9, 9}); }},
        {"turned by something else", [&] { interactor.transform().SetEulerAngles({0, 120, 0}); }},
        {"the locomotive moved", [&] { locomotive.transform().SetPosition({3, 0, 3}); }},
        {"the locomotive moved twice between reads", [&] {
             locomotive.transform().SetPosition({4, 0, 3});
             locomotive.transform().SetPosition({5, 0, 2});
         }},
        {"the locomotive turned", [&] { locomotive.transform().SetEulerAngles({0, 15, 0}); }},
        {"under another locomotive", [&] { interactor.transform().SetParent(&otherLocomotive.transform(), false); }},
        {"its spline forgotten by something else", [&] { interactor.CurrentSpline.Reset(); }},
        {"its heading overwritten by something else", [&] { interactor.ForwardDirection = {1, 0, 0}; }},
    };
    for (const Step& step : steps) {
        step.change();
        interactor.Place(point, forward, on);
        // The fresh interactor goes under whatever parent the tested one has now. Local poses can
        // be compared bit for bit just because both share that parent.
        auto& fresh = Engine::GameObject::Create("Fresh", interactor.transform().Parent()).AddComponent<TrainJunctionInteractor>();
        fresh.Place(point, forward, on);
        EXPECT_TRUE(SameBits(interactor.transform().LocalPosition(), fresh.transform().LocalPosition())) << step.name;
        EXPECT_TRUE(SameBits(interactor.transform().LocalRotation(), fresh.transform().LocalRotation())) << step.name;
        EXPECT_TRUE(SameBits(interactor.Forward(), fresh.Forward())) << step.name;
        EXPECT_EQ(interactor.Spline(), fresh.Spline()) << step.name;
        Engine::GameObject::DestroyImmediate(&fresh.gameObject());
    }
}
