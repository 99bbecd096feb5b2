#pragma once
// Interface of the time warp's location context; its operations come with the real time warp.
namespace Game::Runtime::Services::Economy {

class ITimeWarpContextProvider {
public:
    virtual ~ITimeWarpContextProvider() = default;
};

}  // namespace Game::Runtime::Services::Economy
