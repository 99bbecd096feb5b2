#pragma once
// Interface of the time warp's reward sum; its operations come with the real time warp.
namespace Game::Runtime::Services::Economy {

class ITimeWarpRewardCalculator {
public:
    virtual ~ITimeWarpRewardCalculator() = default;
};

}  // namespace Game::Runtime::Services::Economy
