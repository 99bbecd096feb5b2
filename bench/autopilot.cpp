// One idle autopilot pass (every rule, then the hand-over to the train) in the running gameplay
// scene of a new game in Green, with every line of the location open.
#include "composition/GameStartup.h"
#include "composition/SceneInstaller.h"
#include "composition/boot/GlobalInstaller.h"
#include "flow/standins/IdleModeAvailabilitySystem.h"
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
#include "ui/hud/idle/NitroViewBase.h"
#include "world/map/MapController.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Game::Runtime;

struct IdleGreen {
    Engine::Di::Container App{nullptr, "app"};
    Gameplay::GameMode::IdleAutopilot* Autopilot = nullptr;

    IdleGreen() {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::AnalyticsSink::SetFileEnabled(false);
        Engine::Async::Install();
        Engine::Tween::Install();
        const auto dir = std::filesystem::temp_directory_path() / ("railtrip-bench-idle-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::PlayerPrefs::Open(dir.string());
        auto loaded = Data::Configs::MainConfigLoader::LoadFromAssets();
        if (!loaded) std::abort();
        Boot::GlobalInstaller(loaded.Config).InstallBindings(App);
        App.Build();
        Engine::SceneLoader::SetAppContainer(&App);
        Engine::SceneLoader::Register("Game", &Boot::SceneInstaller::Build);
        Engine::SceneLoader::Load("Game");
        for (int i = 0; i < 600 && !(Boot::GameStartup::Current() && Boot::GameStartup::Current()->IsInitialized()); ++i)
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
};

void IdleAutopilotPassOnGreen(benchmark::State& state) {
    // Left standing until the process ends: its scene is not torn down under the exit handlers.
    static IdleGreen* world = new IdleGreen();
    for (auto _ : state) world->Autopilot->RunPass();
}
BENCHMARK(IdleAutopilotPassOnGreen)->Unit(benchmark::kMicrosecond);

}  // namespace
