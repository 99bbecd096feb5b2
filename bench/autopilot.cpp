// One idle autopilot pass (every rule, then the hand-over to the train) in the running gameplay
// scene of a new game in Green, with every line of the location open.
#include "composition/GameStartup.h"
#include "app/SceneServices.h"
#include "composition/SceneInstaller.h"
#include "composition/boot/GlobalInstaller.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "frame/config/MainConfigLoader.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/tween/Tween.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/nitro/NitroController.h"
#include "hud/idle/NitroViewBase.h"
#include "world/map/MapController.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Game::Runtime;

// Boots the whole game without opening a window, on a throwaway preferences folder, brings it to
// an idle drive with nitro started, and times one call into the autopilot. The constructor depends
// on its order: engine services, preferences, configs, the app container, then the game scene,
// whose scope gives the autopilot pointer. The destructor undoes this, because the engine state is
// static and outlives the fixture. The measured loop itself runs no frames between passes.
struct IdleGreen {
    Engine::Di::Container App{nullptr, "app"};
    // Borrowed from the scene's scope: null until late in the constructor, and not to be used once
    // the scenes are unloaded.
    Gameplay::GameMode::IdleAutopilot* Autopilot = nullptr;

    IdleGreen() {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::AnalyticsSink::SetFileEnabled(false);
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Application::Reset();
        Engine::Async::Install();
        Engine::Tween::Install();
        // The process id keeps two simultaneous runs out of each other's folder; leftovers under
        // the same name are deleted first, so no saved progress is read.
        _dir = std::filesystem::temp_directory_path() / ("railtrip-bench-idle-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Engine::PlayerPrefs::Open(_dir.string());
        auto loaded = Data::Configs::MainConfigLoader::LoadFromAssets();
        if (!loaded) std::abort();
        Boot::GlobalInstaller(loaded.Config).InstallBindings(App);
        App.Build();
        Engine::SceneLoader::SetAppContainer(&App);
        Engine::SceneLoader::Register("Game", &Boot::SceneInstaller::Build);
        Engine::SceneLoader::Load("Game");
        // Startup gets at most 600 frames of 0.05 s, 30 s of game time, and the wait ends as soon
        // as it reports itself initialized.
        for (int i = 0; i < 600 && !(Game::App::LiveStartup() && Game::App::LiveStartup()->IsInitialized()); ++i)
            Engine::FrameLoop::RunFrame(0.05f);
        auto& scope = *Engine::SceneLoader::ContainerOf(*Engine::SceneManager::GetSceneByName("Game"));
        auto& paths = scope.Resolve<Gameplay::World::MapController>().GetPathManager();
        for (auto& branch : paths.Branches()) paths.ActiveBranch(branch.Type);
        Autopilot = &scope.Resolve<Gameplay::GameMode::IdleAutopilot>();
        scope.Resolve<Systems::IdleModeAvailabilitySystem>().SetAvailable(true);
        auto& nitro = scope.Resolve<Gameplay::GameMode::Nitro::NitroController>();
        nitro.Show();
        nitro.Start(scope.Resolve<Gameplay::Train::TrainWorldInteractor>());
        if (auto* toggle = nitro.View()) toggle->PressButton();
        for (int i = 0; i < 200; ++i) Engine::FrameLoop::RunFrame(0.05f);  // under way
    }
    // The scene goes before the app scope, as a quitting game takes them down.
    ~IdleGreen() {
        Engine::SceneLoader::UnloadAll();
        Engine::SceneLoader::ClearRegistrations();
        Engine::SceneManager::UnloadAll();
        Engine::Tween::Uninstall();
        Engine::Async::Uninstall();
        App.Dispose();
        // App is a member and dies right after this body, so the loader must not keep its address.
        Engine::SceneLoader::SetAppContainer(nullptr);
        Engine::PlayerPrefs::Close();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path _dir;
};

void IdleAutopilotPassOnGreen(benchmark::State& state) {
    // Built outside the loop, so the boot is not timed. The library may call this function several
    // times while it settles on an iteration count, and each call boots afresh.
    IdleGreen world;
    for (auto _ : state) world.Autopilot->RunPass();
}
BENCHMARK(IdleAutopilotPassOnGreen)->Unit(benchmark::kMicrosecond);

}  // namespace
