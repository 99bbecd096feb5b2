/*
 * Keeps tasks in a map by owner address and moves dropped ones to a retired list, so references
 * from Get outlive RemoveTask.
 */
#include "stations/progression/ProgressionManager.h"

namespace Game::Runtime::Gameplay::Stations {

ProgressionTask& ProgressionManager::Get(const void* owner, const Data::Configs::ProgressionConfig& config,
                                         ProgressionTask::DataAccess data, const std::string& id, bool canInstantUpgrade) {
    auto& slot = _runningTasks[owner];
    if (!slot) slot = std::make_unique<ProgressionTask>(_wallet, _shortcuts, config, std::move(data), id, canInstantUpgrade);
    return *slot;
}

void ProgressionManager::RemoveTask(const void* owner) {
    auto it = _runningTasks.find(owner);
    if (it == _runningTasks.end()) return;
    // Has to come before the erase, which would otherwise destroy the task with its map entry.
    _retired.push_back(std::move(it->second));
    _runningTasks.erase(it);
}

void ProgressionManager::Dispose() {
    // Stops tasks without erasing them.
    for (auto& [owner, task] : _runningTasks) task->Dispose();
    for (auto& task : _retired) task->Dispose();
}

}  // namespace Game::Runtime::Gameplay::Stations
