#include "frame/save/SavingScheduler.h"

#include "platform/async/Awaitables.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Game::Runtime::Services::SaveLoad {

using Engine::Log;

namespace {
constexpr float FallbackSaveDelay = 5.0f;
}

SavingScheduler::SavingScheduler(SaveLoadManager& saveLoadService, const Data::Configs::MainConfig& config)
    : _saveLoadService(saveLoadService), _config(config.SaveDataScheduler) {}

SavingScheduler::~SavingScheduler() { Stop(); }

void SavingScheduler::Run() {
    // A second Run would otherwise leave the first loop running with nobody able to stop it.
    if (_isRunning) Stop();
    float interval = _config.SaveDelay;
    if (!std::isfinite(interval) || interval <= 0.0f) {
        Log::Warning("[SavingScheduler] SaveDelay {} is not a positive number of seconds; using {}", interval,
                     FallbackSaveDelay);
        interval = FallbackSaveDelay;
    }
    _isRunning = true;
    _processCts.emplace();
    Loop(_saveLoadService, interval, _processCts->Token()).Forget();
}

void SavingScheduler::Stop() {
    _isRunning = false;
    if (_processCts) {
        _processCts->Cancel();
        _processCts.reset();
    }
}

void SavingScheduler::Dispose() { Stop(); }

// Touches nothing but its parameters once the token fired: the scheduler and the manager may be
// gone by the time a cancelled wait resumes.
Engine::Task<void> SavingScheduler::Loop(SaveLoadManager& saveLoadService, float interval,
                                         Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            co_await Engine::Async::Delay(interval, token);
        } catch (const Engine::OperationCanceled&) {
            co_return;
        }
        if (token.IsCancellationRequested()) co_return;
        co_await saveLoadService.SaveData(false);
    }
}

}  // namespace Game::Runtime::Services::SaveLoad
