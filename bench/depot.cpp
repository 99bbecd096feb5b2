// One frame of the running game with the depot open, drawn offscreen: the gameplay camera and
// sun off, idle driving and tap fever held, the showcase filming the preview train into the
// depot's picture and the window drawn over it.
#include "composition/GameStartup.h"
#include "app/SceneServices.h"
#include "composition/SceneInstaller.h"
#include "composition/boot/GlobalInstaller.h"
#include "customization/CustomizationFlow.h"
#include "customization/showcase/ShowcaseScene.h"
#include "frame/config/MainConfigLoader.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/tween/Tween.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Game::Runtime;

// Opens an offscreen window, boots the game into it on a temporary preferences folder, opens the
// depot through its flow and times a game frame together with its rendering. Control passes
// through three waits, for startup, for the game to settle and for the depot to open, before the
// timed loop starts. A depot that fails to open is reported as a skipped benchmark, yet still goes
// through the full teardown.
void BM_FrameWithTheDepotOpen(benchmark::State& state) {
    Engine::WindowOptions options;
    options.Width = 540;
    options.Height = 960;
    options.Offscreen = true;
    // With vsync on, a frame could wait for the display, and the result would show that wait
    // instead of the work.
    options.VSync = false;
    auto window = Engine::Window::Open(options);
    if (!window) {
        state.SkipWithError("no GL ES 3 context");
        // Returning here is fine because no engine service is installed and no folder created yet.
        return;
    }
    // Declared after the window, so it is destroyed before the window it draws to.
    Engine::Renderer renderer(window.get());
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::AnalyticsSink::SetFileEnabled(false);
    Engine::FrameLoop::ClearHooks();
    Engine::Time::Reset();
    Engine::Application::Reset();
    Engine::Async::Install();
    Engine::Tween::Install();
    const auto dir = std::filesystem::temp_directory_path() / ("railtrip-bench-depot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::PlayerPrefs::Open(dir.string());
    auto loaded = Data::Configs::MainConfigLoader::LoadFromAssets();
    if (!loaded) std::abort();
    {
        // The inner block ends the container's life before the preferences close and the folder
        // goes, and while the window and renderer still exist.
        Engine::Di::Container app{nullptr, "app"};
        Boot::GlobalInstaller(loaded.Config).InstallBindings(app);
        app.Build();
        Engine::SceneLoader::SetAppContainer(&app);
        Engine::SceneLoader::Register("Game", &Boot::SceneInstaller::Build);
        Gameplay::Customization::ShowcaseScene::Register();
        Engine::SceneLoader::Load("Game");
        for (int i = 0; i < 600 && !(Game::App::LiveStartup() && Game::App::LiveStartup()->IsInitialized()); ++i)
            Engine::FrameLoop::RunFrame(0.05f);
        auto& scope = *Engine::SceneLoader::ContainerOf(*Engine::SceneManager::GetSceneByName("Game"));
        auto& flow = scope.Resolve<Gameplay::Customization::CustomizationFlow>();
        for (int i = 0; i < 40; ++i) Engine::FrameLoop::RunFrame(0.05f);
        flow.OnOpen();
        // Opening takes effect over frames, so the flow is polled for up to 200 of them, 10 s of
        // game time.
        for (int i = 0; i < 200 && !flow.IsOpen(); ++i) Engine::FrameLoop::RunFrame(0.05f);
        if (!flow.IsOpen()) {
            state.SkipWithError("the depot did not open");
        } else {
            // These 20 drawn frames keep one-time costs of the first draws out of the measurement.
            for (int i = 0; i < 20; ++i) {
                Engine::FrameLoop::RunFrame(1.0f / 60.0f);
                renderer.RenderFrame();
            }
            for (auto _ : state) {
                Engine::FrameLoop::RunFrame(1.0f / 60.0f);
                renderer.RenderFrame();
            }
            // The pixels are read after the loop, so the read-back is not part of the time per
            // frame.
            benchmark::DoNotOptimize(renderer.ReadPixels().Rgba.size());
            state.counters["draw_calls"] = renderer.Stats().DrawCalls;
            state.counters["triangles"] = static_cast<double>(renderer.Stats().Triangles);
        }
        Engine::SceneLoader::UnloadAll();
        Engine::Tween::Uninstall();
        Engine::Async::Uninstall();
        app.Dispose();
        // Clears the loader's pointer before the container goes out of scope at the end of this
        // block.
        Engine::SceneLoader::SetAppContainer(nullptr);
    }
    Engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    Engine::FrameLoop::ClearHooks();
}
BENCHMARK(BM_FrameWithTheDepotOpen)->Unit(benchmark::kMillisecond);

}  // namespace
