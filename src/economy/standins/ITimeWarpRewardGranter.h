#pragma once
// Interface of the time warp's reward payout; its operations come with the real time warp.
namespace Game::Runtime::Services::Economy {

class ITimeWarpRewardGranter {
public:
    virtual ~ITimeWarpRewardGranter() = default;
};

}  // namespace Game::Runtime::Services::Economy
