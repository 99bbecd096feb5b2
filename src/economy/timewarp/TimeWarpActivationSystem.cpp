/*
 * Checks the stored count, asks the calculator for the reward and removes one warp; TryConsume
 * builds on TryPeek, while Consume spends without computing a reward.
 */
#include "economy/timewarp/TimeWarpActivationSystem.h"

#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/TimeWarpService.h"

namespace Game::Runtime::Services::Economy {

bool TimeWarpActivationSystem::TryConsume(int32_t minutes, std::vector<Data::Configs::ResourceCost>& reward) {
    if (!TryPeek(minutes, reward)) return false;
    _service.Remove(minutes, 1);
    return true;
}

bool TimeWarpActivationSystem::TryPeek(int32_t minutes, std::vector<Data::Configs::ResourceCost>& reward) {
    // Cleared ahead of the count check, so a refusal does not leave items from an earlier call.
    reward.clear();
    if (_service.GetCount(minutes) <= 0) return false;
    reward = _calculator.CalculateFor(TimeWarp{minutes});
    return true;
}

bool TimeWarpActivationSystem::Consume(int32_t minutes) {
    if (_service.GetCount(minutes) <= 0) return false;
    _service.Remove(minutes, 1);
    return true;
}

}  // namespace Game::Runtime::Services::Economy
