#pragma once
// Spends one stored warp of a length and answers its reward, computed before the warp is taken.
#include "frame/types/ResourceCost.h"

#include <cstdint>
#include <vector>

namespace Game::Runtime::Services::Economy {

class ITimeWarpRewardCalculator;
class TimeWarpService;

class TimeWarpActivationSystem final {
public:
    TimeWarpActivationSystem(TimeWarpService& service, ITimeWarpRewardCalculator& calculator)
        : _service(service), _calculator(calculator) {}

    // False, with no reward, when no warp of that length is stored.
    bool TryConsume(int32_t minutes, std::vector<Data::Configs::ResourceCost>& reward);
    // The reward a stored warp would give, without spending it.
    bool TryPeek(int32_t minutes, std::vector<Data::Configs::ResourceCost>& reward);
    // Spends one stored warp; false when none is stored.
    bool Consume(int32_t minutes);

private:
    TimeWarpService& _service;
    ITimeWarpRewardCalculator& _calculator;
};

}  // namespace Game::Runtime::Services::Economy
