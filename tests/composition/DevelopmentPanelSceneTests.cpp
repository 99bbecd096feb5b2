// The development screen: gone when play starts, as in every shipped run; kept for a development
// run, where three taps on its tag slide it in and its controls reach the game.
#include "support/HudSceneFixture.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "quests/main/QuestManager.h"
#include "train/TrainController.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/WagonView.h"
#include "train/autopilot/IdleAutopilot.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevelopmentPanel.h"
#include "hud/development/LeaderboardDevPanel.h"
#include "hud/development/LevelDevPanel.h"
#include "hud/development/NitroDevPanel.h"
#include "hud/development/QuestDevPanel.h"
#include "hud/development/SwitchSkinDevPanel.h"
#include "hud/development/TapButton.h"
#include "hud/HudManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Runtime::Gameplay::UI::Development;
using Game::Runtime::UI::HudManager;

// Scene tests that share one static switch, KeepDevelopmentPanel, which decides whether the screen
// survives the start of play. A test that needs the screen sets it before StartGame.
class DevelopmentPanelScene : public SceneTest::HudScene {
protected:
    void TearDown() override {
        // The switch is static and outlives the scene, so it is put back here, where it also
        // happens after a failed assertion. Otherwise the next test would start with the screen
        // kept.
        HudManager::KeepDevelopmentPanel = false;
        SceneTest::HudScene::TearDown();
    }
    // Searches the scene anew on each call, so it gives null once the screen has been removed.
    static DevelopmentPanel* Panel() { return Engine::SceneManager::FindObjectOfType<DevelopmentPanel>(); }
    // A development run with the screen slid in by three taps on its tag.
    DevelopmentPanel* OpenedPanel() {
        HudManager::KeepDevelopmentPanel = true;
        StartGame();
        auto* panel = Panel();
        if (!panel) return nullptr;
        for (int i = 0; i < 3; ++i) Tap(CentreOf(*panel->_openButton));
        // Thirty frames let the slide finish, so that later taps aim at controls in their final
        // place.
        Frames(30);
        // Null means either that the screen was not there or that the taps did not open it;
        // callers assert on the pointer before going on.
        return panel->IsOpen() ? panel : nullptr;
    }
};

TEST_F(DevelopmentPanelScene, PlayRemovesTheScreenUnlessTheRunKeepsIt) {
    StartGame();
    Frames(2);
    EXPECT_EQ(Panel(), nullptr) << "a shipped run never shows it";
}

TEST_F(DevelopmentPanelScene, ThreeTapsOpenItAndItsControlsReachTheGame) {
    HudManager::KeepDevelopmentPanel = true;
    StartGame();
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The count is exact, so adding or removing a panel below the screen means changing this
    // number.
    ASSERT_EQ(panel->_panels.size(), 9u) << "every panel below the screen is found";

    // The position is read once, before the first tap, and serves all three.
    const glm::vec2 tag = CentreOf(*panel->_openButton);
    Tap(tag);
    Tap(tag);
    EXPECT_FALSE(panel->IsOpen()) << "two taps are not enough";
    Tap(tag);
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->_openButton->TapCount(), 0) << "the count starts again";
    Frames(30);  // slid in

    auto* level = panel->gameObject().GetComponentInChildren<LevelDevPanel>(true);
    ASSERT_NE(level, nullptr);
    auto& stats = Get<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    // The amount is compared with what the player held before, so the test does not depend on the
    // starting balance.
    const int32_t coins = stats.MyCurrency();
    level->_moneyInputField->SetText("250");
    Tap(CentreOf(*level->_addMoneyButton));
    EXPECT_EQ(stats.MyCurrency(), coins + 250);
    level->_moneyInputField->SetText("lots");
    Tap(CentreOf(*level->_addMoneyButton));
    EXPECT_EQ(stats.MyCurrency(), coins + 250) << "a text that is no number pays nothing";
    EXPECT_EQ(level->_moneyInputField->GetText(), "1000") << "and is replaced by a sample amount";

    auto* nitro = panel->gameObject().GetComponentInChildren<NitroDevPanel>(true);
    ASSERT_NE(nitro, nullptr);
    auto& autopilot = Get<Game::Runtime::Gameplay::GameMode::IdleAutopilot>();
    const auto before = autopilot.AutoModeVariant();
    Tap(CentreOf(*nitro->_variantToggle));
    // Compared with the step after the earlier variant, not with a fixed one, so the check holds
    // whichever variant the game starts in. The cycle itself is checked in the last test.
    EXPECT_EQ(autopilot.AutoModeVariant(), NitroDevPanel::NextVariant(before));

    Tap(CentreOf(*panel->_closeButton));
    EXPECT_FALSE(panel->IsOpen());
}

// The quest button completes every running main quest of the level and announces the new state;
// the skin button moves the running train's passenger wagons on to the next skin, in turn.
TEST_F(DevelopmentPanelScene, TheQuestButtonCompletesTheLevelsQuestsAndTheSkinButtonReskinsTheTrain) {
    auto* panel = OpenedPanel();
    ASSERT_NE(panel, nullptr);
    auto& quests = Get<Game::Runtime::Gameplay::Quests::QuestManager>();
    // Reads the quests anew on each call and gives an empty list while there is no main runner, so
    // it can be polled from the first frame on.
    auto active = [&] {
        auto* runner = quests.MainRunner();
        return runner ? runner->GetActiveQuests() : std::vector<Game::Runtime::Gameplay::Quests::IMainQuestWorker*>{};
    };
    ASSERT_TRUE(FramesUntil([&] { return !active().empty(); })) << "the level's first quest starts by itself";
    // This list is taken before the tap, so the same quests are checked afterwards even if the
    // runner's active list has changed by then.
    auto running = active();
    // The first quest must still be open here, or finding it completed after the tap would prove
    // nothing.
    ASSERT_FALSE(running.front()->IsCompleted());
    int updates = 0;
    // Counts the runner's announcements. The subscription is held in a variable through the tap,
    // and only a minimum of one is asked for below, since several quests may complete at once.
    auto counted = quests.MainRunner()->UpdateDataEvent.Subscribe([&](auto&) { ++updates; });
    auto* questPanel = panel->gameObject().GetComponentInChildren<QuestDevPanel>(true);
    ASSERT_NE(questPanel, nullptr);
    Tap(CentreOf(*questPanel->_completedQuestesButton));
    for (auto* quest : running) EXPECT_TRUE(quest->IsCompleted()) << quest->QuestId();
    EXPECT_TRUE(running.front()->IsRewardAvailable()) << "the reward waits on the card";
    EXPECT_GE(updates, 1) << "the cards hear of it";

    auto* skinPanel = panel->gameObject().GetComponentInChildren<SwitchSkinDevPanel>(true);
    ASSERT_NE(skinPanel, nullptr);
    auto& head = Get<Game::Runtime::Gameplay::Train::TrainController>().Head();
    using Game::Runtime::Data::TrainId;
    const auto first = head.SkinId();
    // Plain addition with no wrap, so the test relies on the train starting below the last skin.
    const auto second = static_cast<TrainId>(static_cast<int32_t>(first) + 1);
    Tap(CentreOf(*skinPanel->_switchSkinButton));
    EXPECT_EQ(head.SkinId(), second);
    // Without a passenger wagon the loop below would check nothing and still pass.
    ASSERT_FALSE(head.PassengerWagons().empty());
    for (auto* wagon : head.PassengerWagons()) {
        ASSERT_NE(wagon->View(), nullptr);
        ASSERT_NE(wagon->View()->Skin(), nullptr);
        EXPECT_EQ(wagon->View()->Skin()->TrainSkinId, second) << "every passenger wagon wears the next skin";
    }
    EXPECT_EQ(skinPanel->_skinLabel->GetText(), "Skin " + Engine::EnumName(second));
    // Past the last skin the cycle starts again at the first.
    for (int32_t i = static_cast<int32_t>(second); i < Game::Runtime::Gameplay::Train::HeadWagonController::MAX_SKIN_COUNT; ++i)
        head.SwitchNextSkin();
    EXPECT_EQ(head.SkinId(), TrainId::L1);
}

}  // namespace

// Needs no scene: these are static functions called directly, and only the balance groups touch
// stored preferences.
TEST(DevelopmentPanels, ScoreFieldAndVariantCycleAndBalanceGroups) {
    // Only a text that is wholly a positive number counts. 12x gives the default 100, not 12, and
    // so do zero, a negative number and an empty field.
    for (const auto& [text, points] : std::vector<std::pair<std::string, int>>{
             {"", 100}, {"-5", 100}, {"0", 100}, {"abc", 100}, {"37", 37}, {"12x", 100}})
        EXPECT_EQ(LeaderboardDevPanel::PointsFor(text), points) << text;

    using Game::Runtime::Data::AutoModeVariant;
    EXPECT_EQ(NitroDevPanel::NextVariant(AutoModeVariant::A), AutoModeVariant::B);
    EXPECT_EQ(NitroDevPanel::NextVariant(AutoModeVariant::B), AutoModeVariant::None);
    EXPECT_EQ(NitroDevPanel::NextVariant(AutoModeVariant::None), AutoModeVariant::A);

    // The level button's target: the chosen location in the typed loop of the chain.
    EXPECT_EQ(LevelDevPanel::TargetIndex(2, "", 11), 2);
    // Location 2 in loop 3 of a chain of 11 is 2 + 3 * 11 = 35. An empty or negative loop counts
    // as loop 0, which leaves 2.
    EXPECT_EQ(LevelDevPanel::TargetIndex(2, "3", 11), 35);
    EXPECT_EQ(LevelDevPanel::TargetIndex(2, "-1", 11), 2);

    PrefsTest::TempDir dir;
    // The preferences must be open before a group is stored. They live in a temporary folder,
    // declared first so that it outlasts them.
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
    using Game::Runtime::Services::RemoteConfig::RemoteConfigService;
    // Index 4, one past the last group, gives Baseline again.
    for (const auto& [index, group] : std::vector<std::pair<int, std::string>>{
             {0, "Baseline"}, {1, "Group_A"}, {2, "Group_B"}, {3, "Group_C"}, {4, "Baseline"}}) {
        RemoteConfigService::SetDevBalanceLocal(true, index);
        EXPECT_EQ(Engine::PlayerPrefs::GetString("local_group", ""), group) << index;
    }
    // With the first argument false the index is ignored: the key is removed, and Group_B is not
    // stored for index 2.
    RemoteConfigService::SetDevBalanceLocal(false, 2);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("local_group")) << "switched off, the local group goes";
    Engine::PlayerPrefs::Close();
}
