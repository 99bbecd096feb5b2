#pragma once
// The gameplay scene built and started as the game does, in a fresh store folder: for the tests
// that need the real scope, the start sequence and the save.
#include "composition/GameStartup.h"
#include "app/SceneServices.h"
#include "composition/SceneInstaller.h"
#include "composition/boot/GlobalInstaller.h"
#include "support/StartRecord.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "frame/config/MainConfigLoader.h"
#include "quests/config/MainQuestConfigs.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/save/Repository.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Json.h"
#include "platform/host/RunReport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/tween/Tween.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace SceneTest {

class GameScene : public testing::Test {
protected:
    using GameStartup = Game::Runtime::Boot::GameStartup;
    using Repository = Game::Runtime::Services::SaveLoad::Repository;

    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::Tween::Install();
        Engine::Application::Reset();
        Engine::StoreSdk::Reset();
        Game::Runtime::Services::Economy::OfferFeatureSystem::ResetSession();
        Engine::AnalyticsSink::SetFileEnabled(false);
        Game::Runtime::Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
        Game::Runtime::Data::Configs::RegisterMainQuestKinds();
        auto loaded = Game::Runtime::Data::Configs::MainConfigLoader::LoadFromAssets();
        ASSERT_TRUE(loaded) << loaded.Error;
        // Scenes of these tests start past the tutorial unless a test plays it.
        loaded.Config->Debug.IsSkipTutor = skipTutorial;
        Game::Runtime::Boot::GlobalInstaller(loaded.Config).InstallBindings(app);
        app.BindInstance<StartRecord, Game::Runtime::Boot::IGameStartObserver>(starts, Engine::Di::Form::SelfAndInterfaces);
        app.Build();
        Engine::SceneLoader::SetAppContainer(&app);
        Engine::SceneLoader::Register("Game", &Game::Runtime::Boot::SceneInstaller::Build);
    }
    void TearDown() override {
        Engine::SceneLoader::UnloadAll();
        Engine::SceneLoader::ClearRegistrations();
        Engine::SceneManager::UnloadAll();
        // Routines still waiting (a save on the worker) finish while the app scope still lives.
        Engine::Tween::Uninstall();
        Engine::Async::Uninstall();
        app.Dispose();
        Engine::SceneLoader::SetAppContainer(nullptr);
        Engine::PlayerPrefs::Close();
        Engine::Application::Reset();
        Engine::RunReport::Clear();
        Game::Runtime::Services::Analytics::GameAnalyticsService::Reset();
        Engine::AnalyticsSink::SetFileEnabled(true);
        Engine::StoreSdk::Reset();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }

    // Worker threads (a save's text, the store's commits) get a little real time between frames.
    static bool FramesUntil(const std::function<bool()>& done, float dt = 0.1f, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i) {
            Engine::FrameLoop::RunFrame(dt);
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // Frames until `done` or 20 s of real time: for what waits on a worker thread (a save being
    // written, the store's commits), which a loaded machine can hold up for longer than any fixed
    // count of frames.
    static bool FramesUntilWorkersDone(const std::function<bool()>& done, float dt = 0.0f) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            Engine::FrameLoop::RunFrame(dt);
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    static void Frames(float seconds, float dt = 0.05f) {
        for (float t = 0.0f; t < seconds; t += dt) Engine::FrameLoop::RunFrame(dt);
    }
    static bool Playing() { return Game::App::LiveStartup() && Game::App::LiveStartup()->IsInitialized(); }
    static Engine::Di::Container& GameScope() {
        return *Engine::SceneLoader::ContainerOf(*Engine::SceneManager::GetSceneByName("Game"));
    }
    template <class T>
    static T& Get() {
        return GameScope().Resolve<T>();
    }
    void StartGame() {
        Engine::SceneLoader::Load("Game");
        ASSERT_TRUE(FramesUntil(Playing));
    }

    // The saved document as it is in the store now, waiting for a save still being written.
    Engine::Json::Value Stored(const std::function<bool(const Engine::Json::Value&)>& until = {}) const {
        Engine::Json::Value doc;
        // The document is written by the save worker: on a loaded machine that may take seconds.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            const std::string text = Engine::PlayerPrefs::GetString(Repository::GAME_STATE_KEY);
            if (!text.empty())
                if (auto parsed = Engine::Json::Parse(text, "saved document"))
                    doc = (*parsed)["GameStateData"];
            if (!until || (!doc.is_null() && until(doc))) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Engine::FrameLoop::RunFrame(0.0f);
        }
        return doc;
    }

    // False in the tests that play the tutorial of a new game.
    bool skipTutorial = true;
    PrefsTest::TempDir dir;
    // Outlives the app scope, which holds it.
    StartRecord starts;
    Engine::Di::Container app{nullptr, "app"};
};

}  // namespace SceneTest
