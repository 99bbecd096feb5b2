// A location level-up in the real gameplay scene, through the world's real presentation: the
// show of the new line waits for an open window, then holds the HUD to its banner and message,
// lowers the effects, pauses the player's timers, and gives everything back when it ends.
#include "frame/providers/LocationDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/ui/Text.h"
#include "shared/input/InputHandler.h"
#include "train/input/PlayerController.h"
#include "shared/localization/LocKeys.h"
#include "shared/time/PlayerTimeService.h"
#include "support/HudSceneFixture.h"
#include "ui/elements/LevelUpPanel.h"
#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "hud/HudManager.h"
#include "hud/TutorialScreen.h"
#include "hud/windows/SettingsPanel.h"
#include "ui/windows/WindowManager.h"
#include "world/audio/AudioManager.h"
#include "world/exit/LocationExitManager.h"
#include "world/map/MapController.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Runtime::Gameplay::Audio::AudioManager;
using LevelUpPanel = Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements::LevelUpPanel;

namespace {

class LevelUpShowSceneTest : public SceneTest::HudScene {};

}  // namespace

TEST_F(LevelUpShowSceneTest, TheNewLineShowWaitsForTheWindowThenHoldsAndGivesBackHudSoundAndTimers) {
    StartGame();
    // No reward window after the line: what the effects come back to is the show's alone.
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::LevelUp = false;
    auto& hud = Get<Game::Runtime::UI::HudManager>();
    auto& windows = Get<Game::Runtime::UI::WindowManager>();
    auto& map = Get<Game::Runtime::Gameplay::World::MapController>();
    auto& timers = Get<Game::Runtime::Services::PlayerTime::PlayerTimeService>();
    auto& locations = Get<Game::Runtime::Data::Providers::LocationDataProvider>();
    auto& input = Get<Game::Inputs::InputHandler>();
    auto* panel = GameScope().TryResolve<LevelUpPanel>();
    ASSERT_NE(panel, nullptr) << "the HUD's level banner binds itself in the scope";
    ASSERT_FALSE(panel->gameObject().ActiveInHierarchy());
    ASSERT_EQ(locations.LocationLevel(), 1);

    windows.OpenWindowAsync<Game::Runtime::UI::SettingsPanel>(false).Forget();
    ASSERT_TRUE(FramesUntil([&] { return windows.OpenedWindows().size() == 1; }));
    Frames(10);

    ASSERT_TRUE(locations.TryLevelUp(true));
    // Two seconds with the window up: the show has not begun.
    Frames(40);
    EXPECT_FALSE(map.IsShowLocationRunning());
    EXPECT_EQ(hud.ActiveScreenName(), "GameplayScreen");
    EXPECT_FALSE(panel->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(timers.IsPaused());

    windows.OpenedWindows().front()->Close(false);
    ASSERT_TRUE(FramesUntil([&] { return map.IsShowLocationRunning(); }));
    EXPECT_FALSE(input.Enabled());
    ASSERT_TRUE(FramesUntil([&] { return hud.Tutorial()->Message() == LocKeys::NewLineOpened(); }));
    EXPECT_EQ(hud.ActiveScreenName(), "TutorialScreen") << "the tutorial screen alone";
    EXPECT_TRUE(panel->gameObject().ActiveInHierarchy());
    const auto* level = panel->transform().Find("Star/Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject().GetComponent<Engine::Ui::Text>()->GetText(),
              std::to_string(locations.DisplayedLocationLevel()));
    EXPECT_TRUE(timers.IsPaused());
    EXPECT_NEAR(AudioManager::GetMixerFloat(AudioManager::SFXVolume), 20.0f * std::log10(AudioManager::Volume::Lower), 0.01f);

    ASSERT_TRUE(FramesUntil([&] { return !map.IsShowLocationRunning(); }, 0.05f, 1200));
    EXPECT_FALSE(panel->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(hud.Tutorial()->Message().empty());
    EXPECT_FALSE(timers.IsPaused());
    EXPECT_TRUE(input.Enabled());
    EXPECT_TRUE(locations.IsOpenBranch(1));
    EXPECT_EQ(hud.ActiveScreenName(), "GameplayScreen");
    EXPECT_FLOAT_EQ(AudioManager::GetMixerFloat(AudioManager::SFXVolume), 0.0f);
}

TEST_F(LevelUpShowSceneTest, PassingTheLastLevelRevealsTheExitAndPutsTheBigLocationsButtonOnTheHud) {
    StartGame();
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::LevelUp = false;
    auto& map = Get<Game::Runtime::Gameplay::World::MapController>();
    auto& locations = Get<Game::Runtime::Data::Providers::LocationDataProvider>();
    auto* buttons = Get<Game::Runtime::UI::HudManager>().Gameplay()->HudButtons();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->_locationButtonActive, nullptr);
    ASSERT_NE(map._exitManager, nullptr);
    EXPECT_FALSE(buttons->_locationButtonActive->ActiveSelf());

    // Every line's show, one after the other, then the exit's.
    while (!locations.IsMaxLevel()) {
        ASSERT_TRUE(locations.TryLevelUp(true));
        ASSERT_TRUE(FramesUntil([&] { return !map.IsShowLocationRunning(); }, 0.05f, 2000));
    }
    ASSERT_TRUE(FramesUntil([&] { return map._exitManager->IsActive() && !map.IsShowLocationRunning(); }, 0.05f, 2000));
    ASSERT_TRUE(locations.HasNextLocationToOpen());
    EXPECT_TRUE(buttons->_locationButtonActive->ActiveSelf()) << "the call to travel on";
    EXPECT_EQ(Get<Game::Runtime::UI::HudManager>().ActiveScreenName(), "GameplayScreen");
}

// The locations map open when a level is reached: the show waits for the player to leave the map,
// since its screen would hide the map and leave the player in it with no way back to driving.
TEST_F(LevelUpShowSceneTest, AShowWaitsWhileTheLocationsMapIsOpen) {
    using Game::Runtime::Gameplay::Player::PlayerController;
    namespace State = Game::Runtime::Gameplay::Player::FSM::State;
    StartGame();
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::LevelUp = false;
    auto& map = Get<Game::Runtime::Gameplay::World::MapController>();
    auto& locations = Get<Game::Runtime::Data::Providers::LocationDataProvider>();
    auto& player = Get<PlayerController>();
    player.SwitchState<State::LocationMapState>();
    Frames(5);
    ASSERT_TRUE(player.IsIn<State::LocationMapState>());

    ASSERT_TRUE(locations.TryLevelUp(true));
    Frames(60);
    EXPECT_FALSE(map.IsShowLocationRunning()) << "no show under the locations map";
    EXPECT_TRUE(player.IsIn<State::LocationMapState>());

    player.SwitchState<State::TrainControlState>();
    ASSERT_TRUE(FramesUntil([&] { return map.IsShowLocationRunning(); }));
    // The map opened in the moment after the show began, before its screen covers the HUD: the
    // show closes it, and the player drives again when it ends.
    player.SwitchState<State::LocationMapState>();
    ASSERT_TRUE(FramesUntil([&] { return !map.IsShowLocationRunning(); }, 0.05f, 1200));
    EXPECT_TRUE(player.IsIn<State::TrainControlState>());
    EXPECT_EQ(Get<Game::Runtime::UI::HudManager>().ActiveScreenName(), "GameplayScreen");
}

TEST_F(LevelUpShowSceneTest, LeavingJudgesTheWrappedIndexUnderTheRemoteCycleSwitchFromTheFirstCycleOn) {
    using Game::Runtime::Services::RemoteConfig::RemoteConfigService;
    StartGame();
    auto& data = Get<Game::Runtime::Gameplay::World::IMapLocationData>();
    ASSERT_TRUE(Get<Game::Runtime::Data::Providers::LocationDataProvider>().IsFirstCycle());
    EXPECT_TRUE(data.LocationCycle());
    RemoteConfigService::LocationCycle = false;
    EXPECT_FALSE(data.LocationCycle());
    RemoteConfigService::LocationCycle = true;
}
