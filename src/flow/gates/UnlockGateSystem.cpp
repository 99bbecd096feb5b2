/*
 * Runs one loop per offer: each pass awaits a fresh answer, then returns the outcome or goes round
 * again. The grant condition is asked before gems are taken, but after an ad was watched, because
 * the offer can lapse while the ad plays.
 */
#include "flow/gates/UnlockGateSystem.h"

#include "economy/rewards/GemsSpendSystem.h"
#include "economy/ads/AdsService.h"

namespace Game::Runtime::Systems {

using UI::UnlockGateResult;

Engine::Task<UnlockGateResult> UnlockGateSystem::TryUnlock(WaitForAction wait, int32_t gemsPrice,
                                                          std::string placement, std::string gemsAction,
                                                          CanGrant canGrant) {
    // An empty `canGrant` counts as yes. It is called anew at each payment, since its answer can
    // change while the window waits.
    auto granted = [&canGrant] { return !canGrant || canGrant(); };
    while (true) {
        const UnlockGateResult answer = co_await wait();
        if (answer == UnlockGateResult::Gems) {
            if (!granted()) co_return UnlockGateResult::Cancel;
            // Too few gems opens the not-enough-gems window; the offer stays open.
            if (_gemsSpendSystem.TrySpendGems(gemsPrice, gemsAction, placement)) co_return UnlockGateResult::Gems;
            continue;
        }
        if (answer == UnlockGateResult::Ads) {
            const bool watched = co_await _adsService.ShowRewarded(placement);
            if (watched) co_return granted() ? UnlockGateResult::Ads : UnlockGateResult::Cancel;
            continue;
        }
        if (answer == UnlockGateResult::Cancel) co_return UnlockGateResult::Cancel;
    }
}

}  // namespace Game::Runtime::Systems
