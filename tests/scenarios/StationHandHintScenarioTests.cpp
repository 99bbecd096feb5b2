// The upgrade-station quest points at its station with a tapping hand once the resources are in:
// on the station's menu button, then on the run button of the menu opened from it; the hand goes
// when the build starts.
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quests/main/MainQuestRunner.h"
#include "quests/main/QuestManager.h"
#include "quests/workers/UpgradeStationMainQuestWorker.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "support/DrivingSceneFixture.h"
#include "ui/buttons/UIButton.h"
#include "hud/windows/progress/ProgressHud.h"
#include "stations/ui/ProgressionView.h"
#include "hud/windows/progress/StationMenuPopup.h"
#include "hud/windows/progress/StationMenuWidget.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Runtime;
namespace Quests = Gameplay::Quests;

// Starts Green from a prepared save whose next quest is the Airport upgrade and follows the
// quest's hand through the UI. The quest leads to its station, the station to its menu widget and
// its current build task. Filling the wallet with what the task needs brings up the hand, a tap on
// the widget's button opens the popup, and a tap on its run button starts the build. The steps
// build on one another, so their order matters.
class StationHandHint : public SceneTest::DrivingScene {
protected:
    // Green past its first three quests: the Airport upgrade is the running quest.
    void StartAtAirportUpgrade() {
        // The save has to be in the prefs before StartGame, because the game picks its running
        // quest from the stored progress.
        Engine::PlayerPrefs::SetString(
            Repository::GAME_STATE_KEY,
            R"({"GameStateData":{"Version":6,"CurrentLocation":"Green","CompletedTutorials":["ShowControlTrainStep",)"
            R"("StopTrainAtFirstStationStep","BoardingPassengersStep","TrainUseUpgradeStationStep",)"
            R"("PlayerSelectPathOnCrossroadsStep","ShowLocationMenuWindowStep"],"LocationQuests":{"Green":{"0":)"
            R"({"CompletedQuests":["1_VisitStation_Police","2_UpgradeStation_Hospital_1","3_UpgradeTrainStats_Speed_2"]}}},)"
            // A car behind the locomotive: the camera then frames the Airport clear of the HUD's counters.
            R"("TrainStats":{"Green":{"SpeedLevel":1,"IncomeLevel":1,"FuelLevel":1,"CapacityLevel":4}}}})");
        StartGame();
    }
    static Quests::UpgradeStationMainQuestWorker* RunningQuest() {
        auto* runner = Get<Quests::QuestManager>().MainRunner();
        // Without a runner the loop walks an empty list and the result is null, so this can be
        // polled from the first frame on.
        for (auto* quest : runner ? runner->GetActiveQuests() : std::vector<Quests::IMainQuestWorker*>{})
            if (auto* upgrade = dynamic_cast<Quests::UpgradeStationMainQuestWorker*>(quest)) return upgrade;
        return nullptr;
    }
    static UI::StationMenuWidget* MenuWidgetOf(const Gameplay::Stations::StationController& station) {
        // Matches by the controller's address, so two stations can't be mixed up; null means no
        // widget serves this station.
        for (auto* widget : Get<UI::ProgressHud>().MenuWidgets())
            if (widget->Station() == &station) return widget;
        return nullptr;
    }
};

TEST_F(StationHandHint, TheQuestsHandLeadsFromTheStationButtonToTheRunButtonAndGoesWithTheBuild) {
    StartAtAirportUpgrade();
    Quests::UpgradeStationMainQuestWorker* quest = nullptr;
    // The predicate also assigns the pointer, so once the wait succeeds quest is set.
    ASSERT_TRUE(FramesUntil([&] { return (quest = RunningQuest()) != nullptr; }, 0.05f, 400)) << "the Airport upgrade runs";
    auto* station = quest->TargetStation();
    ASSERT_NE(station, nullptr);
    ASSERT_TRUE(station->IsActive()) << "an upgrade of a bought station";
    auto* widget = MenuWidgetOf(*station);
    ASSERT_NE(widget, nullptr);
    auto& menu = Get<UI::StationMenuPopup>();
    EXPECT_FALSE(widget->IsHintShown()) << "no hand while the resources are short";

    auto* task = station->UpgradeViewModel() ? station->UpgradeViewModel()->CurrentTask() : nullptr;
    ASSERT_NE(task, nullptr);
    auto& wallet = Get<Data::Providers::TrainStatsDataProvider>();
    // Adds each line's full amount without deducting what is already held: a line that needs 5
    // gets 5 more, so none stays short.
    for (const auto& line : task->Resources()) wallet.AddResource({line.Required.Type, line.Required.Amount});
    Frames(0.5f);
    ASSERT_TRUE(widget->IsHintShown()) << "everything in: the hand taps the station's button";
    // Raises the station's event directly instead of driving the train there; the button's widget
    // must be active before it can be tapped.
    station->OnShowStationWidgetEvent();
    Frames(0.5f);
    ASSERT_TRUE(widget->gameObject().ActiveInHierarchy());
    Tap(*widget->Button());
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.CurrentStation(), station);
    ASSERT_NE(menu.TaskView(), nullptr);
    EXPECT_TRUE(menu.TaskView()->IsHintShown()) << "the menu opened from the hand shows it on its run button";

    Frames(0.5f);
    Tap(*menu.TaskView()->RunButton());
    Frames(0.5f);
    EXPECT_FALSE(widget->IsHintShown()) << "the build started: the hand is gone";
    // The task view is read again after the build has started, so the popup has to keep it.
    EXPECT_FALSE(menu.TaskView()->IsHintShown());
}

}  // namespace
