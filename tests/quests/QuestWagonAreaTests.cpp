// The quest-wagon areas as the train meets them: holds that pause and go on, permission to pick
// up, one report only, the hand-over area's activation, and the looks of the marking and bar.
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/Templates.h"
#include "platform/tween/Tween.h"
#include "quests/world/QuestAreaModels.h"
#include "quests/world/QuestWagonAreaView.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "quests/world/QuestWagonReceiveArea.h"
#include "support/RoutineScene.h"

#include <gtest/gtest.h>

#include <string>

using namespace Game::Runtime::Gameplay::Quests;
using Game::Runtime::Data::QuestWagonAreaViewType;

namespace {
struct AreaFixture : ::testing::Test {
    // The areas hide their bars and reclaim themselves in routines and tweens: both run under the
    // scheduler, which ends what still waits while the areas are alive, before the scene goes.
    AreaFixture() { TestSupport::StartRoutineScene("QuestAreas"); }
    ~AreaFixture() override { TestSupport::EndRoutineScene(); }

    // Builds a pickup area whose events each add a letter to `log`: S for started, A for aborted,
    // C for completed. One string then checks both the order and the number of events.
    QuestWagonPickupArea& Pickup() {
        auto& root = Engine::Templates::Instantiate(
            Engine::ObjectTemplate("pickup", &QuestAreaModels::BuildPickupTemplate));
        auto& area = *root.GetComponent<QuestWagonPickupArea>();
        subscriptions.Add(area.WagonPickupStartedEvent.Subscribe([this] { log += "S"; }));
        subscriptions.Add(area.WagonPickupAbortedEvent.Subscribe([this] { log += "A"; }));
        subscriptions.Add(area.WagonPickupCompletedEvent.Subscribe([this](QuestWagonPickupArea*) { log += "C"; }));
        return area;
    }
    // `seconds` of steps of 0.1 s with the train standing (or moving).
    template <class Area>
    static void Hold(Area& area, float seconds, bool moving = false) {
        // Adding a half rounds to the nearest step, as a float product a hair under a whole number
        // would otherwise lose one: 0.6 s must make 6 calls.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) area.DetectTrain(moving, 0.1f);
    }

    std::string log;
    // Declared after `log` and so destroyed before it: the handlers that write to the string are
    // gone first.
    Engine::SubscriptionBag subscriptions;
};
}  // namespace

TEST_F(AreaFixture, PickupHoldPausesWhileTheTrainMovesAndGoesOnWhenItStopsAgain) {
    auto& area = Pickup();
    area.Init(1.0f, true);
    Hold(area, 0.6f);
    EXPECT_NEAR(area.RemainingTime(), 0.4f, 1e-4f);
    // Three moving steps raise a single A, for the hold is broken off once, not on each detection.
    Hold(area, 0.3f, /*moving=*/true);
    EXPECT_NEAR(area.RemainingTime(), 0.4f, 1e-4f) << "moving keeps the time left";
    Hold(area, 0.4f);
    EXPECT_FALSE(area.IsCompleted()) << "the time runs out on this detection; the next one completes";
    area.DetectTrain(false, 0.1f);
    EXPECT_TRUE(area.IsCompleted());
    // The first S and A come from the broken hold, the second S from the train standing again, and
    // C from the extra detection.
    EXPECT_EQ(log, "SASC");
    Hold(area, 2.0f);
    Hold(area, 0.5f, true);
    EXPECT_EQ(log, "SASC") << "a completed area raises nothing more";
}

TEST_F(AreaFixture, PickupWaitsForPermissionAndAZeroHoldCompletesAtOnce) {
    auto& area = Pickup();
    area.Init(0.0f, /*isAutoStartProcess=*/false);
    Hold(area, 1.0f);
    EXPECT_EQ(log, "") << "without permission a standing train is ignored";
    area.ActivatePickupProcess();
    // One detection both starts and completes a zero hold, unlike the one-second hold above, which
    // needs another call after its time has run out.
    area.DetectTrain(false, 0.1f);
    EXPECT_TRUE(area.IsCompleted());
    EXPECT_EQ(log, "SC");
}

TEST_F(AreaFixture, ReceiveAreaIgnoresTheTrainUntilActivatedAndReportsOnce) {
    auto& root = Engine::Templates::Instantiate(Engine::ObjectTemplate("receive", &QuestAreaModels::BuildReceiveTemplate));
    auto& area = *root.GetComponent<QuestWagonReceiveArea>();
    int received = 0;
    auto subscription = area.ReceiveWagonCompletedEvent.Subscribe([&] { ++received; });
    area.Init(1.0f);
    // Three times the hold, yet none of it counts: after activation the full second is still to
    // go, as the half left below shows.
    Hold(area, 3.0f);
    EXPECT_EQ(received, 0) << "initialised but not activated";
    area.Activate();
    Hold(area, 0.5f);
    Hold(area, 1.0f, true);
    EXPECT_NEAR(area.Progress(), 0.5f, 1e-4f) << "the bar shows the share of the hold still to go";
    // Half a second is left, so six steps are one more than the time needs and leave a detection
    // for the completion. The two seconds after it must not report again.
    Hold(area, 0.6f);
    Hold(area, 2.0f);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(area.IsActivate());
}

TEST_F(AreaFixture, MarkingShowsOneLookAndStaysVisibleAndTheBarHidesAtOnceWithoutDelay) {
    auto& area = Pickup();
    auto& view = *area.gameObject().GetComponent<QuestWagonAreaView>();
    // One digit for each alternative look, in the order of the view's list, so "010" means that
    // only the second is visible.
    auto shown = [&] {
        std::string out;
        for (auto& entry : view._viewModels) out += entry.Model->ActiveSelf() ? "1" : "0";
        return out;
    };
    area.SetViewType(QuestWagonAreaViewType::Barge);
    EXPECT_EQ(shown(), "010");
    // A value with no look behind it, cast on purpose to reach the case where nothing matches.
    area.SetViewType(static_cast<QuestWagonAreaViewType>(7));
    EXPECT_EQ(shown(), "000") << "a look without a model hides every alternative";
    area.Hide();
    EXPECT_TRUE(view._model->ActiveSelf()) << "hiding an area leaves its marking on the ground";
    view.HideProgressBarAsync(0.0f).Forget();
    // No frame runs in between, so with a zero delay the routine must have hidden the bar before
    // the call returned.
    EXPECT_FALSE(view._root->gameObject().ActiveSelf());
}

TEST(QuestWagonAreaView, BackPlatePulsesBetweenZeroAndAHalfOnceASecond) {
    struct Case {
        float time, alpha;
    };
    // The alpha climbs to 0.5 in the first half of each second and falls back in the second: 0.75
    // gives 1 - 0.75 = 0.25, and 3.5 is half-way through its second, at the peak.
    for (auto [time, alpha] : std::initializer_list<Case>{{0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.25f}, {3.5f, 0.5f}})
        EXPECT_NEAR(QuestWagonAreaView::PulseAlpha(time), alpha, 1e-5f) << time;
}
