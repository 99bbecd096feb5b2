/*
 * Takes gems from the wallet and reports the spending to analytics, or opens the not-enough-gems
 * window when the wallet refuses.
 */
#include "economy/rewards/GemsSpendSystem.h"

#include "economy/rewards/INotEnoughGemsPresentation.h"
#include "economy/wallet/CurrencyService.h"
#include "shared/analytics/GameAnalyticsService.h"

namespace Game::Runtime::Services::Economy {

bool GemsSpendSystem::TrySpendGems(int32_t amount, std::string_view actionGroup, std::string_view objectName) {
    if (!_currencyService.TryRemoveGems(amount)) {
        _notEnoughGemsPresentation.Show();
        return false;
    }
    // Reached after a successful removal, so refused payments are not counted as spending.
    Analytics::GameAnalyticsService::Instance().HardSpent(actionGroup, objectName, amount);
    return true;
}

}  // namespace Game::Runtime::Services::Economy
