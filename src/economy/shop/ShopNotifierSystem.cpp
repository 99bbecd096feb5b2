/*
 * Passes state changes of the daily gems on as its own event; the answer itself is read live, with
 * no copy kept.
 */
#include "economy/shop/ShopNotifierSystem.h"

#include "economy/shop/DailyGemsSystem.h"

namespace Game::Runtime::Services::Economy {

ShopNotifierSystem::ShopNotifierSystem(DailyGemsSystem& dailyGems) : _dailyGems(dailyGems) {
    _subscription = _dailyGems.OnStateChanged.Subscribe([this] { OnUpdateState(); });
}

bool ShopNotifierSystem::HasNotification() const { return _dailyGems.CanClaimFree(); }

}  // namespace Game::Runtime::Services::Economy
