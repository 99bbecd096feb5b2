#pragma once
// Interface of the time warp's coin yield model; its operations come with the real time warp.
namespace Game::Runtime::Services::Economy {

class ITimeWarpYieldModel {
public:
    virtual ~ITimeWarpYieldModel() = default;
};

}  // namespace Game::Runtime::Services::Economy
