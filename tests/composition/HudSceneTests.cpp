// The HUD in the real gameplay scene, driven through touches as a player would: the settings
// button opens the settings window, its sounds switch silences the effects that follow, a tap on
// the world closes the window; the music is the location's and changes with it.
#include "composition/boot/GlobalInstaller.h"
#include "app/SceneServices.h"
#include "composition/GameStartup.h"
#include "support/HudSceneFixture.h"
#include "composition/SceneInstaller.h"
#include "frame/config/MainConfigLoader.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/settings/GameSettings.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/host/RunReport.h"
#include "platform/input/ScriptedTouches.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "ui/elements/ChangeSettingsButton.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "hud/windows/SettingsPanel.h"
#include "ui/windows/WindowManager.h"
#include "world/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>

using Game::Runtime::Boot::GameStartup;
using Game::Runtime::Gameplay::Audio::AudioManager;

namespace {

// Adds nothing to the shared HUD fixture; gtest names a suite after its fixture class, so these
// tests report under a name of their own.
class HudSceneTest : public SceneTest::HudScene {};

}  // namespace

TEST_F(HudSceneTest, TheSettingsWindowsSoundSwitchSilencesTheNextEffects) {
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    auto& hud = GameScope().Resolve<Game::Runtime::UI::HudManager>();
    auto& windows = GameScope().Resolve<Game::Runtime::UI::WindowManager>();
    ASSERT_EQ(hud.ActiveScreenName(), "GameplayScreen");
    ASSERT_NE(AudioManager::Instance, nullptr);
    // The counter is static, so sounds played while the scene started would otherwise be added to
    // the single opening sound expected below.
    AudioManager::ResetSoundsPlayed();

    Tap(CentreOf(*hud.Gameplay()->SettingsButton()));
    // The assertion leaves the test when no window opens, so front() below is not reached with an
    // empty list.
    ASSERT_TRUE(FramesUntil([&] { return windows.OpenedWindows().size() == 1; }));
    auto* panel = dynamic_cast<Game::Runtime::UI::SettingsPanel*>(windows.OpenedWindows().front());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(AudioManager::SoundsPlayed(), 1) << "the window's opening sound";
    EXPECT_LT(AudioManager::GetMixerFloat(AudioManager::SFXVolume), -10.0f) << "effects lowered under a window";
    // The tap point is worked out from where the switch stands at that moment, so the panel gets
    // these frames to come to rest first.
    Frames(10);  // slid in

    auto* sounds = panel->PanelParts().SoundButton;
    // The tap toggles, so it silences only if the sounds start out on; from off, every check below
    // would be reversed.
    ASSERT_TRUE(sounds->ShowsEnabled());
    Tap(CentreOf(*sounds));
    EXPECT_FALSE(Game::Runtime::Data::GameSettings::Sounds());
    EXPECT_FALSE(sounds->ShowsEnabled());
    // The fallback is 1, so reading 0 proves the key was really written: a missing key would read
    // as on.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Game::Runtime::Data::GameSettings::SoundsKey, 1), 0) << "written through";
    EXPECT_FALSE(AudioManager::IsSoundEnabled);
    // The window is still open here. Lowering had only to bring this value under -10; the switch
    // must take it to exactly -80 all the same.
    EXPECT_FLOAT_EQ(AudioManager::GetMixerFloat(AudioManager::SFXVolume), -80.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetMixerFloat(AudioManager::SFXNotVolumedVolume), -80.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetMixerFloat(AudioManager::MusicVolume), 0.0f) << "music has its own switch";

    // A tap on the world closes the window; the closing sound is silent and the effects stay off.
    Tap({60.0f, 200.0f});
    // The checks below wait for the close to finish, so they would catch a close that raises the
    // effects again without regard for the switch.
    EXPECT_TRUE(FramesUntil([&] { return windows.IsAllWindowsClosed(); }));
    EXPECT_FALSE(panel->IsOpened());
    EXPECT_EQ(Engine::AudioMixer::GroupLinear(Engine::AudioMixer::kEffects), 0.0f);
    EXPECT_EQ(Engine::AudioMixer::GroupLinear(Engine::AudioMixer::kEffectsFull), 0.0f);
}

TEST_F(HudSceneTest, MusicIsTheLocationsAndChangesWithIt) {
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    ASSERT_NE(AudioManager::Instance, nullptr);
    ASSERT_TRUE(AudioManager::Instance->MusicSource()->Clip);
    EXPECT_EQ(AudioManager::Instance->MusicSource()->Clip->Name(), "music_green");
    EXPECT_TRUE(AudioManager::Instance->MusicSource()->IsPlaying());

    // The handle turns false once the first scene's startup is gone. Waiting for Playing alone
    // could be answered by the old scene, and the old clip would be read.
    Engine::Handle<GameStartup> first(Game::App::LiveStartup());
    ASSERT_TRUE(Game::App::LiveStartup()->TryLeaveLocation(1));
    ASSERT_TRUE(FramesUntil([&] { return !first; }));
    ASSERT_TRUE(FramesUntil(Playing));
    // Instance is read afresh, since a pointer kept from the first scene need not outlive it.
    ASSERT_NE(AudioManager::Instance, nullptr);
    EXPECT_EQ(AudioManager::Instance->MusicSource()->Clip->Name(), "music_desert");
}
