#include "app/Launcher.h"

#include "frame/boot/GameEntry.h"
#include "platform/async/Async.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Json.h"
#include "platform/di/Container.h"
#include "platform/host/Host.h"
#include "platform/host/RunReport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneLoader.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace App {
namespace {

Engine::LogLevel ToLevel(const std::string& name) {
    if (name == "debug") return Engine::LogLevel::Debug;
    if (name == "warning") return Engine::LogLevel::Warning;
    if (name == "error") return Engine::LogLevel::Error;
    return Engine::LogLevel::Info;
}

bool PrepareDataDir(const LaunchOptions& options) {
    std::string dir = options.DataDir.empty() ? Engine::Host::DefaultDataDir() : options.DataDir;
    if (dir.empty()) dir = "railtrip-data";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Engine::Log::Error("[Launcher] Cannot create the data folder {}: {}", dir, ec.message());
        return false;
    }
    Engine::Resources::SetDataDir(dir);
    return true;
}

}  // namespace

int Run(const LaunchOptions& options) {
    Engine::Log::SetConsoleLevel(ToLevel(options.LogLevel));
    if (!PrepareDataDir(options)) return 1;
    if (!options.AssetsDir.empty()) Engine::Resources::SetAssetsRoot(options.AssetsDir);
    Engine::Log::SetFile(Engine::Resources::DataDir() + "/railtrip.log");

    const uint64_t seed =
        options.HasSeed ? options.Seed : static_cast<uint64_t>(Engine::Clock::SystemUnixSeconds() * 1000.0);
    Engine::Random::Seed(seed);
    // Headless runs fast-forward: the wall clock starts now and moves with simulated time.
    if (options.Headless) Engine::Clock::UseSimulated(Engine::Clock::SystemUnixSeconds());
    Engine::FrameLoop::SetFixedDeltaTime(0.02f);

    Engine::PlayerPrefs::Open(Engine::Resources::DataDir());

    Engine::Async::Install();
    const double wallStart = Engine::Host::MonotonicSeconds();
    int exitCode = 0;
    {
        auto appScope = std::make_unique<Engine::Di::Container>(nullptr, "app");
        try {
            Game::Runtime::Boot::GameEntry::Install(*appScope);
            appScope->Build();
            Engine::SceneLoader::SetAppContainer(appScope.get());
            Engine::SceneLoader::Load(Game::Runtime::Boot::GameEntry::BOOT_SCENE);

            const double seconds = options.Seconds;
            const auto frames = static_cast<int64_t>(std::llround(seconds / options.FixedDt));
            for (int64_t i = 0; i < frames; ++i) {
                Engine::FrameLoop::RunFrame(options.FixedDt);
                if (options.Headless && Engine::Time::FrameCount() % 600 == 0)
                    Engine::Log::Info("[Launcher] {:.0f} s of game time", Engine::Time::UnscaledTimeSinceStart());
            }
        } catch (const std::exception& e) {
            Engine::Log::Error("[Launcher] The game stopped: {}", e.what());
            exitCode = 1;
        }
        Engine::Json::Value report = Engine::Json::Value::object();
        report["frames"] = Engine::Time::FrameCount();
        report["game_seconds"] = Engine::Time::UnscaledTimeSinceStart();
        report["wall_seconds"] = std::round((Engine::Host::MonotonicSeconds() - wallStart) * 1000.0) / 1000.0;
        const Engine::Json::Value fields = Engine::RunReport::Collect();
        for (auto& [key, value] : fields.items()) report[key] = value;

        Engine::SceneLoader::UnloadAll();
        Engine::Async::Uninstall();
        appScope->Dispose();
        Engine::SceneManager::UnloadAll();
        Engine::FrameLoop::ClearHooks();
        if (options.Headless) std::printf("%s\n", Engine::Json::Dump(report).c_str());
    }
    Engine::PlayerPrefs::Close();
    Engine::Log::SetFile({});
    return exitCode;
}

}  // namespace App
