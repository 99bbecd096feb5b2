/*
 * Prices and applies the shortcuts of a build task: ending a running countdown, or supplying the
 * resources it lacks. The task's own state picks the branch in both the price and the application,
 * so callers pass the task without naming the shortcut. Gems are taken first, and the task changes
 * once the wallet has agreed.
 */
#include "flow/standins/ProgressionTaskSystem.h"

#include "economy/rewards/GemsSpendSystem.h"
#include "stations/progression/ProgressionTask.h"
#include "ui/windows/progress/ProgressionTaskPresentation.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Systems {

using Gameplay::Stations::ProgressionTask;

void ProgressionTaskSystem::OpenSkipTimer(ProgressionTask& task) { _presentation.Show(task); }

void ProgressionTaskSystem::OpenGetResources(ProgressionTask& task) {
    // Must come before the window opens: GetGemsPrice sums FullGetResources, which this call
    // prepares.
    task.CalculateFullGetResources();
    _presentation.Show(task);
}

int32_t ProgressionTaskSystem::GetGemsPrice(const ProgressionTask& task) const {
    // Started minutes round up: 60 seconds cost 1 gem, 61 cost 2, and 0 still costs 1.
    if (task.State() == ProgressionTask::TaskState::Progress)
        return std::max(1, static_cast<int32_t>(std::ceil(static_cast<float>(task.Seconds()) / 60.0f)));
    int32_t missing = 0;
    for (const auto& line : task.FullGetResources()) missing += line.Amount;
    // Adding 19 rounds the division up: 20 missing give 39 / 20 = 1, 21 give 40 / 20 = 2, and none
    // gives 0, raised to 1.
    return std::max(1, (missing + 19) / 20);
}

bool ProgressionTaskSystem::ApplyWithGems(ProgressionTask& task, const glm::vec3& from) {
    const int32_t price = GetGemsPrice(task);
    const bool skip = task.State() == ProgressionTask::TaskState::Progress;
    if (!_gems.TrySpendGems(price, skip ? "skip_timer" : "get_resources", task.ID())) return false;
    ApplyTask(task, true, from);
    return true;
}

Engine::Task<bool> ProgressionTaskSystem::ApplyWithAds(ProgressionTask&, const glm::vec3&) { co_return false; }

void ProgressionTaskSystem::ApplyTask(ProgressionTask& task, bool withGems, const glm::vec3& from) {
    if (task.State() == ProgressionTask::TaskState::Progress)
        task.SkipTimer();
    else if (task.State() == ProgressionTask::TaskState::Resources)
        task.ApplyGetResources(withGems, from);
}

}  // namespace Game::Runtime::Systems
