// The HUD in the real gameplay scene, driven through touches as a player would: the settings
// button opens the settings window, its sounds switch silences the effects that follow, a tap on
// the world closes the window; the music is the location's and changes with it.
#include "composition/boot/GlobalInstaller.h"
#include "composition/GameStartup.h"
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
#include "ui/hud/GameplayScreen.h"
#include "ui/hud/HudManager.h"
#include "ui/windows/SettingsPanel.h"
#include "ui/windows/WindowManager.h"
#include "world/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>

using Game::Runtime::Boot::GameStartup;
using Game::Runtime::Gameplay::Audio::AudioManager;

namespace {

class HudSceneTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::Tween::Install();
        Engine::Ui::UiSystem::Install();
        Engine::Application::Reset();
        Game::Runtime::Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
        Game::Runtime::Data::GameSettings::Init();
        auto loaded = Game::Runtime::Data::Configs::MainConfigLoader::LoadFromAssets();
        ASSERT_TRUE(loaded) << loaded.Error;
        Game::Runtime::Boot::GlobalInstaller(loaded.Config).InstallBindings(app);
        app.Build();
        Engine::SceneLoader::SetAppContainer(&app);
        Engine::SceneLoader::Register("Game", &Game::Runtime::Boot::SceneInstaller::Build);
        touches.Install();
    }
    void TearDown() override {
        touches.Uninstall();
        Engine::SceneLoader::UnloadAll();
        Engine::SceneLoader::ClearRegistrations();
        Engine::SceneManager::UnloadAll();
        Engine::Ui::UiSystem::Uninstall();
        Engine::Tween::Uninstall();
        Engine::Async::Uninstall();
        app.Dispose();
        Engine::SceneLoader::SetAppContainer(nullptr);
        Game::Runtime::Data::GameSettings::SetSounds(true);
        Engine::PlayerPrefs::Close();
        Engine::Application::Reset();
        Engine::RunReport::Clear();
        Game::Runtime::Services::Analytics::GameAnalyticsService::Reset();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
    static bool FramesUntil(const std::function<bool()>& done, float dt = 0.05f, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Engine::FrameLoop::RunFrame(dt);
        return done();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(0.05f);
    }
    static bool Playing() { return GameStartup::Current() && GameStartup::Current()->IsInitialized(); }
    static Engine::Di::Container& GameScope() {
        return *Engine::SceneLoader::ContainerOf(*Engine::SceneManager::GetSceneByName("Game"));
    }
    static glm::vec2 CentreOf(const Engine::Component& element) {
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    void Tap(glm::vec2 at) {
        touches.Tap(at);
        FramesUntil([this] { return touches.Done(); });
        Frames(1);
    }

    PrefsTest::TempDir dir;
    Engine::Di::Container app{nullptr, "app"};
    Engine::ScriptedTouches touches;
};

}  // namespace

TEST_F(HudSceneTest, TheSettingsWindowsSoundSwitchSilencesTheNextEffects) {
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    auto& hud = GameScope().Resolve<Game::Runtime::UI::HudManager>();
    auto& windows = GameScope().Resolve<Game::Runtime::UI::WindowManager>();
    ASSERT_EQ(hud.ActiveScreenName(), "GameplayScreen");
    ASSERT_NE(AudioManager::Instance, nullptr);
    AudioManager::ResetSoundsPlayed();

    Tap(CentreOf(*hud.Gameplay()->SettingsButton()));
    ASSERT_TRUE(FramesUntil([&] { return windows.OpenedWindows().size() == 1; }));
    auto* panel = dynamic_cast<Game::Runtime::UI::SettingsPanel*>(windows.OpenedWindows().front());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(AudioManager::SoundsPlayed(), 1) << "the window's opening sound";
    EXPECT_LT(AudioManager::GetMixerFloat(AudioManager::SFXVolume), -10.0f) << "effects lowered under a window";
    Frames(10);  // slid in

    auto* sounds = panel->PanelParts().SoundButton;
    ASSERT_TRUE(sounds->ShowsEnabled());
    Tap(CentreOf(*sounds));
    EXPECT_FALSE(Game::Runtime::Data::GameSettings::Sounds());
    EXPECT_FALSE(sounds->ShowsEnabled());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Game::Runtime::Data::GameSettings::SoundsKey, 1), 0) << "written through";
    EXPECT_FALSE(AudioManager::IsSoundEnabled);
    EXPECT_FLOAT_EQ(AudioManager::GetMixerFloat(AudioManager::SFXVolume), -80.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetMixerFloat(AudioManager::SFXNotVolumedVolume), -80.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetMixerFloat(AudioManager::MusicVolume), 0.0f) << "music has its own switch";

    // A tap on the world closes the window; the closing sound is silent and the effects stay off.
    Tap({60.0f, 200.0f});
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

    Engine::Handle<GameStartup> first(GameStartup::Current());
    ASSERT_TRUE(GameStartup::RequestLeaveLocation(1));
    ASSERT_TRUE(FramesUntil([&] { return !first; }));
    ASSERT_TRUE(FramesUntil(Playing));
    ASSERT_NE(AudioManager::Instance, nullptr);
    EXPECT_EQ(AudioManager::Instance->MusicSource()->Clip->Name(), "music_desert");
}
