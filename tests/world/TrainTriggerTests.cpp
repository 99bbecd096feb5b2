// The train trigger: the segment test, and what its owners hear as a train passes, stands in it,
// closes in on it ahead of time, or passes while it is switched off.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/triggers/TrainTrigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Game::Runtime::Gameplay::World::TrainTrigger;
using Game::Runtime::Gameplay::Train::ITrainWagon;
using Game::Runtime::Gameplay::Train::TrainWorldInteractor;

TEST(TrainTrigger, SegmentTouchesTheSphereWhereItsNearestPointIsWithinTheRadius) {
    struct Case {
        glm::vec3 a, b, c;
        float r;
        bool touches;
    };
    for (const auto& c : std::initializer_list<Case>{
             {{-5, 0, 0}, {5, 0, 0}, {0, 1, 0}, 1.0f, true},    // the middle grazes it (inclusive)
             {{-5, 0, 0}, {5, 0, 0}, {0, 1.01f, 0}, 1.0f, false},
             {{2, 0, 0}, {5, 0, 0}, {0, 0, 0}, 2.0f, true},     // an end touches
             {{2.1f, 0, 0}, {5, 0, 0}, {0, 0, 0}, 2.0f, false},  // beyond the end the end counts
             {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 5.0f, false},     // a car of no length never touches
         }) {
        EXPECT_EQ(TrainTrigger::SegmentIntersectsSphere(c.a, c.b, c.c, c.r), c.touches)
            << c.a.x << ".." << c.b.x << " r=" << c.r;
    }
}

namespace {
struct TriggerFixture {
    TriggerFixture() {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("TrainTrigger"));
        interactor = &Engine::GameObject::Create("Train").AddComponent<TrainWorldInteractor>();
        trigger = &Engine::GameObject::Create("Trigger").AddComponent<TrainTrigger>();
        trigger->Construct(interactor, nullptr);
        trigger->radius = 2.0f;
        enter = trigger->OnTrainEnterEvent.Subscribe([this](ITrainWagon*) {
            log += trigger->Train() == interactor ? "E" : "e?";
        });
        exit = trigger->OnTrainExitEvent.Subscribe([this](ITrainWagon*) {
            log += trigger->Train() == interactor ? (trigger->IsTrainStopped() ? "Xs" : "X") : "x?";
        });
    }
    ~TriggerFixture() { Engine::SceneManager::UnloadAll(); }

    // One car of 10 m with its front at `x`, heading +X.
    void At(float x, bool moving = true) {
        TrainTrigger::TrainSample sample;
        sample.Front = {x, 0, 0};
        sample.FrontForward = {1, 0, 0};
        sample.Wagons = {{{x, 0, 0}, {x - 10.0f, 0, 0}}};
        sample.IsMoving = moving;
        trigger->Detect(sample);
    }

    TrainWorldInteractor* interactor = nullptr;
    TrainTrigger* trigger = nullptr;
    std::string log;
    Engine::Subscription enter, exit;
};
}  // namespace

TEST(TrainTrigger, APassageEntersOnceAndExitsOnceWithTheTrainStillReadable) {
    TriggerFixture f;
    for (float x = -20.0f; x <= 20.0f; x += 0.5f) f.At(x);
    EXPECT_EQ(f.log, "EX");
    EXPECT_EQ(f.trigger->Train(), nullptr);
    EXPECT_FALSE(f.trigger->IsTrainStopped());
}

TEST(TrainTrigger, OneStandingFrameMarksTheVisitStoppedUntilTheNextEntry) {
    TriggerFixture f;
    f.At(0.0f, /*moving*/ false);  // the entry frame does not judge the stop
    EXPECT_FALSE(f.trigger->IsTrainStopped());
    f.At(1.0f, false);
    EXPECT_TRUE(f.trigger->IsTrainStopped());
    for (float x = 2.0f; x <= 20.0f; x += 1.0f) f.At(x);
    EXPECT_EQ(f.log, "EXs");
    EXPECT_TRUE(f.trigger->IsTrainStopped());  // kept after the exit
    f.At(0.0f);
    EXPECT_FALSE(f.trigger->IsTrainStopped());  // cleared by the next entry
}

TEST(TrainTrigger, AdvanceWaitHoldsTheTrainWhileItsFrontClosesIn) {
    TriggerFixture f;
    f.trigger->waitForTrainInAdvance = true;
    f.trigger->waitRadius = 5.0f;
    f.At(-6.0f);
    EXPECT_EQ(f.log, "");
    f.At(-4.0f);  // no car touches yet, the front is close and heading for it
    EXPECT_EQ(f.log, "E");
    f.At(-4.0f, false);  // the advance entry lets the same frame's stop count... once a car touches
    EXPECT_FALSE(f.trigger->IsTrainStopped());
    f.At(-1.5f, false);
    EXPECT_TRUE(f.trigger->IsTrainStopped());
    for (float x = 0.0f; x <= 20.0f; x += 1.0f) f.At(x);
    EXPECT_EQ(f.log, "EXs");
}

TEST(TrainTrigger, SwitchedOffItKeepsTheTrainAndReportsNothingUntilOnAgain) {
    TriggerFixture f;
    f.At(0.0f);
    f.trigger->DisableTrigger();
    for (float x = 1.0f; x <= 30.0f; x += 1.0f) f.At(x);
    EXPECT_EQ(f.log, "E");
    EXPECT_EQ(f.trigger->Train(), f.interactor);
    f.trigger->EnableTrigger();
    f.At(40.0f);
    EXPECT_EQ(f.log, "EX");
}

// A trigger that found the train far keeps how far; whatever moves next, its answer must be the
// one a trigger asking afresh gives at that moment.
TEST(TrainTrigger, AKeptFarAnswerHoldsOnlyUntilTheTrainMayHaveClosedIn) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("TrainTriggerFar"));
    auto& holder = Engine::GameObject::Create("Holder");
    auto& keeping = Engine::GameObject::Create("Keeping", &holder.transform()).AddComponent<TrainTrigger>();
    keeping.radius = 2.0f;
    TrainTrigger::TrainSample sample;
    // A train of two 10 m cars along +X with its front at `x`, `z` to the side.
    auto place = [&](float x, float z) {
        sample.Wagons = {{{x, 0, z}, {x - 10.0f, 0, z}}, {{x - 10.5f, 0, z}, {x - 20.5f, 0, z}}};
        sample.Bound();
    };
    auto check = [&](const char* what) {
        auto& fresh = Engine::GameObject::Create("Fresh").AddComponent<TrainTrigger>();
        fresh.transform().SetPosition(keeping.transform().Position());
        fresh.radius = keeping.radius;
        const bool expected = fresh.FarFrom(sample);
        Engine::GameObject::DestroyImmediate(&fresh.gameObject());
        ASSERT_EQ(keeping.FarFrom(sample), expected) << what;
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"the train drives up in small steps and passes", [&] {
             for (float x = -80.0f; x < 60.0f; x += 0.37f) {
                 place(x, 1.5f);
                 check("driving");
             }
         }},
        {"the train stands far away", [&] {
             place(-60.0f, 0.0f);
             check("standing");
             check("still standing");
         }},
        {"the train is put right beside the trigger", [&] { place(1.0f, 0.5f); }},
        {"the train is taken away and comes back beside it", [&] {
             place(-60.0f, 0.0f);
             check("away");
             sample.Wagons.clear();
             sample.Bound();
             place(1.0f, 1.0f);
         }},
        {"the train is taken away, asked about, and comes back", [&] {
             place(-60.0f, 0.0f);
             check("away");
             sample.Wagons.clear();
             sample.Bound();
             check("gone");
             place(1.0f, 1.0f);
         }},
        {"a car joins at the trigger", [&] {
             place(-60.0f, 0.0f);
             check("away");
             sample.Wagons.push_back({{1.0f, 0.0f, 0.0f}, {-9.0f, 0.0f, 0.0f}});
             sample.Bound();
         }},
        {"the trigger is moved next to the train", [&] {
             place(-60.0f, 0.0f);
             check("away");
             keeping.transform().SetPosition({-61.0f, 0.0f, 1.0f});
         }},
        {"the trigger's parent is moved back", [&] {
             keeping.transform().SetPosition({0.0f, 0.0f, 0.0f});
             check("back in place");
             holder.transform().SetPosition({-55.0f, 0.0f, 0.5f});
         }},
        {"the radius grows", [&] {
             holder.transform().SetPosition({0.0f, 0.0f, 0.0f});
             place(-40.0f, 0.0f);
             check("small radius");
             keeping.radius = 45.0f;
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        check("after the change");
    }
    Engine::SceneManager::UnloadAll();
}
