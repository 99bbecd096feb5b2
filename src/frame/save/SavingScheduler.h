/*
 * Run starts a detached loop that waits, then awaits SaveData(false); Stop cancels its token, and
 * both Dispose and the destructor go through Stop.
 */
#pragma once
// Asks for an ordinary save every SaveDelay seconds of game time while the gameplay scene runs.
#include "frame/config/MainConfig.h"
#include "frame/save/ISaveDataScheduler.h"
#include "frame/save/SaveLoadManager.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"

#include <optional>

namespace Game::Runtime::Services::SaveLoad {

class SavingScheduler final : public ISaveDataScheduler, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<ISaveDataScheduler, Engine::Di::IDisposable>;

    SavingScheduler(SaveLoadManager& saveLoadService, const Data::Configs::MainConfig& config);
    ~SavingScheduler() override;

    // Reads SaveDelay once per call; a zero, negative or non-finite value becomes 5 seconds.
    void Run() override;
    void Stop() override;
    void Dispose() override;

    bool IsRunning() const { return _isRunning; }

private:
    static Engine::Task<void> Loop(SaveLoadManager& saveLoadService, float interval, Engine::CancellationToken token);

    SaveLoadManager& _saveLoadService;
    const Data::Configs::SaveDataSchedulerConfig& _config;
    bool _isRunning = false;
    // A new source for each Run, empty while stopped, so an earlier loop keeps its own cancelled
    // token.
    std::optional<Engine::CancellationTokenSource> _processCts;
};

}  // namespace Game::Runtime::Services::SaveLoad
