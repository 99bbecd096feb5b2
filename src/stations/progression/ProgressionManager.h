#pragma once
// Hands out one build task per owner (a station's upgrades, a branch unlock, a quest) for the
// gameplay scene, and stops every countdown without completing it when the scene ends, so that
// paid builds resume from their saved start time after the next load.
#include "platform/di/Hooks.h"
#include "stations/progression/ProgressionTask.h"

#include <map>
#include <memory>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {

class ProgressionManager final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    ProgressionManager(Data::Providers::TrainStatsDataProvider& wallet, IProgressionTaskShortcuts& shortcuts)
        : _wallet(&wallet), _shortcuts(&shortcuts) {}
    // Tests: tasks over a wallet alone.
    explicit ProgressionManager(Data::Providers::TrainStatsDataProvider* wallet) : _wallet(wallet) {}
    ~ProgressionManager() override { Dispose(); }

    // The owner's task, or a new one over the given values (which are ignored when it has one).
    ProgressionTask& Get(const void* owner, const Data::Configs::ProgressionConfig& config,
                         ProgressionTask::DataAccess data, const std::string& id, bool canInstantUpgrade);
    bool Has(const void* owner) const { return _runningTasks.count(owner) != 0; }
    // Forgets the owner's task; the task itself lives on until the scene ends, so a completion
    // handler that drops its own task is safe.
    void RemoveTask(const void* owner);
    void Dispose() override;

private:
    Data::Providers::TrainStatsDataProvider* _wallet = nullptr;
    IProgressionTaskShortcuts* _shortcuts = nullptr;
    std::map<const void*, std::unique_ptr<ProgressionTask>> _runningTasks;
    std::vector<std::unique_ptr<ProgressionTask>> _retired;
};

}  // namespace Game::Runtime::Gameplay::Stations
