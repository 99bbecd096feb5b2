/*
 * Sells coin packs for gems. OpenShop sizes the packs from the current average upgrade price, and
 * BuyPack takes the gems, pays the coins through the reward system and then reports the spending.
 * OpenShop has to run before packs are shown or bought, or their sizes do not follow the current
 * prices.
 */
#include "economy/shop/ShopCoinsPacksSystem.h"

#include "economy/rewards/RewardSystem.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/constants/GameConstants.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "train/stats/TrainStatsModifierSystem.h"

#include <fmt/format.h>

namespace Game::Runtime::Services::Economy {

ShopCoinsPacksSystem::ShopCoinsPacksSystem(CurrencyService& currencyService, RewardSystem& rewardSystem,
                                           Systems::Train::TrainStatsModifierSystem& modifierSystem)
    : _currencyService(currencyService), _rewardSystem(rewardSystem), _modifierSystem(modifierSystem) {}

void ShopCoinsPacksSystem::OpenShop() {
    const int32_t basePrice = _modifierSystem.GetModifiedAverageUpgradesPrice();
    for (auto& pack : _coinsPackShopItems) pack.UpdateSum(basePrice);
}

// Reading is more lenient than buying: index -1 shows the first pack here, while BuyPack refuses
// it. The sign is tested before the cast to an unsigned type.
const SoftPackShopItem& ShopCoinsPacksSystem::GetShopItem(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < PacksCount ? _coinsPackShopItems[static_cast<size_t>(index)]
                                                                 : _coinsPackShopItems[0];
}

Engine::Task<bool> ShopCoinsPacksSystem::BuyPack(int32_t index, glm::vec3 from) {
    if (index < 0 || static_cast<size_t>(index) >= PacksCount) co_return false;
    const auto& pack = _coinsPackShopItems[static_cast<size_t>(index)];
    const int32_t price = pack.GemsPrice;
    if (!_currencyService.TryRemoveGems(price)) co_return false;
    // The pack's coins as they are now: a later refresh of the sizes changes nothing paid for.
    const int32_t coins = pack.Amount();
    // Waits until the coins have landed, so the caller gets true, and analytics its report, after
    // the flight.
    co_await _rewardSystem.GiveCurrency(coins, from);
    Analytics::GameAnalyticsService::Instance().HardSpent(Data::GameConstants::HardGems::Action::Shop,
                                                          fmt::format("coin_pack_{0}", index), price);
    co_return true;
}

}  // namespace Game::Runtime::Services::Economy
