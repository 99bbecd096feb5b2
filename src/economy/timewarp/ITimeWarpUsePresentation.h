#pragma once
// What the time-warp button and the shop's warps need of the HUD: the use of a warp with its
// reward window. Nothing is paid when a warp is chosen; the stored warp, or the price `pay` takes,
// goes when the reward is granted. The HUD's time-warp presenter implements it.
#include <cstdint>
#include <functional>

namespace Game::Runtime::Services::Economy {

class ITimeWarpUsePresentation {
public:
    // Takes the warp's price when its reward is granted; false: the price cannot be paid and
    // nothing is granted.
    using Payment = std::function<bool()>;

    virtual ~ITimeWarpUsePresentation() = default;
    // False when no warp of that length is stored.
    virtual bool TryUseStored(int32_t minutes) = 0;
    // A warp paid for by the caller: `pay` runs when the reward is granted.
    virtual void UseImmediate(int32_t minutes, Payment pay = {}) = 0;
};

}  // namespace Game::Runtime::Services::Economy
