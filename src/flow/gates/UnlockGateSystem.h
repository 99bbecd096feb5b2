#pragma once
// The gate behind every gems-or-ad offer of an event quest: it awaits the player's answer on the
// open window and collects the gems or the ad, asking again after a failed payment, until one
// succeeds or the player declines. The caller says whether what is paid for can still be granted
// at the moment of payment: when it cannot (the offer lapsed while the window was open), no gems
// are taken and the answer is Cancel, so nobody pays for nothing.
#include "platform/async/Task.h"
#include "ui/presenters/UnlockGateResult.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Game::Runtime::Services::Economy {
class AdsService;
class GemsSpendSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::Systems {

class UnlockGateSystem final {
public:
    using WaitForAction = std::function<Engine::Task<UI::UnlockGateResult>()>;
    using CanGrant = std::function<bool()>;

    UnlockGateSystem(Services::Economy::AdsService& adsService, Services::Economy::GemsSpendSystem& gemsSpendSystem)
        : _adsService(adsService), _gemsSpendSystem(gemsSpendSystem) {}

    Engine::Task<UI::UnlockGateResult> TryUnlock(WaitForAction wait, int32_t gemsPrice, std::string placement,
                                                 std::string gemsAction, CanGrant canGrant = {});

private:
    Services::Economy::AdsService& _adsService;
    Services::Economy::GemsSpendSystem& _gemsSpendSystem;
};

}  // namespace Game::Runtime::Systems
