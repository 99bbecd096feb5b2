/*
 * Boots the real gameplay scene for each test and lets the test play it by running frames by hand.
 * Setup installs the engine services, opens preferences in a temporary folder, fills the app
 * container from the loaded config and registers the scene builder, but loads no scene. StartGame
 * does that and runs frames until the startup reports itself initialized; only then can the
 * scene's container be asked for services. Taps are queued as scripted touches and play out as
 * frames run. Teardown removes the scenes before the container they were built from.
 */
#pragma once
// The gameplay scene with its HUD laid out and a scripted finger: for the tests that drive the
// real screen through touches at the buttons' rectangles.
#include "composition/boot/GlobalInstaller.h"
#include "app/SceneServices.h"
#include "composition/GameStartup.h"
#include "composition/SceneInstaller.h"
#include "frame/config/MainConfigLoader.h"
#include "quests/config/MainQuestConfigs.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/settings/GameSettings.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/Clock.h"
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

#include <gtest/gtest.h>

#include <functional>

namespace SceneTest {

class HudScene : public testing::Test {
protected:
    using GameStartup = Game::Runtime::Boot::GameStartup;

    // The tutorial switch is read here, so a derived fixture has to change skipTutorial before
    // this runs. The container is built before the scene loader receives it, and the scene waits
    // for StartGame, which leaves a test room to prepare its state first.
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::Tween::Install();
        Engine::Ui::UiSystem::Install();
        Engine::Application::Reset();
        Game::Runtime::Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
        // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still
        // runs on whatever was set up so far.
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
        Game::Runtime::Data::GameSettings::Init();
        Game::Runtime::Data::Configs::RegisterMainQuestKinds();
        auto loaded = Game::Runtime::Data::Configs::MainConfigLoader::LoadFromAssets();
        ASSERT_TRUE(loaded) << loaded.Error;
        // Scenes of these tests start past the tutorial unless a test plays it.
        loaded.Config->Debug.IsSkipTutor = skipTutorial;
        Game::Runtime::Boot::GlobalInstaller(loaded.Config).InstallBindings(app);
        app.Build();
        Engine::SceneLoader::SetAppContainer(&app);
        Engine::SceneLoader::Register("Game", &Game::Runtime::Boot::SceneInstaller::Build);
        touches.Install();
    }
    // Scenes go while the services and the app container still live, because their objects may use
    // both on the way out. The loader's pointer to the container is cleared before the member
    // itself is destroyed.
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
        Game::Runtime::Data::GameSettings::SetSounds(true);  // the next test starts with the default
        Engine::PlayerPrefs::Close();
        Engine::Application::Reset();
        Engine::RunReport::Clear();
        Game::Runtime::Services::Analytics::GameAnalyticsService::Reset();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        // SetUp leaves the clock alone, so a test that replaced it has the system clock put back
        // here.
        Engine::Clock::UseSystem();
    }

    // The condition is checked before each frame, so one that already holds costs no frame, and
    // once more at the end, so one met on the last frame still counts. The defaults allow 600
    // frames of 0.05, or 30 seconds of game time.
    static bool FramesUntil(const std::function<bool()>& done, float dt = 0.05f, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Engine::FrameLoop::RunFrame(dt);
        return done();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(0.05f);
    }
    static bool Playing() { return Game::App::LiveStartup() && Game::App::LiveStartup()->IsInitialized(); }
    // Both lookups are dereferenced unchecked, so this may be called only while the "Game" scene
    // is loaded.
    static Engine::Di::Container& GameScope() {
        return *Engine::SceneLoader::ContainerOf(*Engine::SceneManager::GetSceneByName("Game"));
    }
    template <class T>
    static T& Get() {
        return GameScope().Resolve<T>();
    }
    // The rectangle holds its corner in x and y and its size in z and w: (100, 200, 80, 40) gives
    // (140, 220).
    static glm::vec2 CentreOf(const Engine::Component& element) {
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    // Waits until the script has played out, then runs one more frame for work the touch put off
    // to the next one.
    void Tap(glm::vec2 at) {
        touches.Tap(at);
        FramesUntil([this] { return touches.Done(); });
        Frames(1);
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on unless it
    // checks for a fatal failure.
    void StartGame() {
        Engine::SceneLoader::Load("Game");
        ASSERT_TRUE(FramesUntil(Playing));
    }

    // False in the tests that play the tutorial of a new game.
    bool skipTutorial = true;
    // Declared before the container so that the folder outlives it: members are destroyed in
    // reverse order.
    PrefsTest::TempDir dir;
    Engine::Di::Container app{nullptr, "app"};
    Engine::ScriptedTouches touches;
};

}  // namespace SceneTest
