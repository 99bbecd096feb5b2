/*
 * Sells the gem packs and hands out what they hold. A purchase started here and a paid order that
 * arrives by itself both end in Grant, which unlocks no-ads where the pack has it and pays the
 * gems. The store's list of confirmed orders takes a shorter path: it can bring back no-ads but
 * pays no gems. The constructor subscribes to both store events, and Dispose ends that.
 */
#include "economy/shop/ShopGemsSystem.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/store/IAPService.h"
#include "economy/store/IapPurchases.h"
#include "economy/store/PurchasesSystem.h"
#include "frame/constants/GameConstants.h"
#include "frame/save/SaveLoadManager.h"

namespace Game::Runtime::Services::Economy {

// The row order is the index callers pass: index 2 is 800 gems with no-ads and an OldGems of 500.
ShopGemsSystem::ShopGemsSystem(PurchasesSystem& purchasesSystem, PlayerFeatures& playerFeatures,
                               SaveLoad::SaveLoadManager& saveLoadManager, RewardSystem& rewardSystem,
                               IAPService& purchasesService)
    : _gemsPackShopItems{{{100, IapPurchases::GemsPacks[0], false, 100},
                          {300, IapPurchases::GemsPacks[1], false, 250},
                          {800, IapPurchases::GemsPacks[2], true, 500},
                          {1800, IapPurchases::GemsPacks[3], true, 1000},
                          {3000, IapPurchases::GemsPacks[4], true, 1500},
                          {5500, IapPurchases::GemsPacks[5], true, 2500}}},
      _purchasesSystem(purchasesSystem),
      _playerFeatures(playerFeatures),
      _saveLoadManager(saveLoadManager),
      _rewardSystem(rewardSystem) {
    _subscriptions += purchasesService.OnDeliveredWithoutBuyer.Subscribe([this](const std::string& productId) {
        if (const auto* pack = FindByProduct(productId)) Grant(*pack, {});
    });
    _subscriptions +=
        purchasesService.LoadAllPurchases.Subscribe([this](const Engine::OrderedSet<std::string>& products) {
            bool restored = false;
            for (const auto& pack : _gemsPackShopItems)
                restored = restored || (pack.GivesNoAds && products.contains(pack.Iap->Id));
            // The list comes after every fetch and restore, so an owner of no-ads leaves here
            // without another forced save.
            if (!restored || _playerFeatures.NoAds()) return;
            _playerFeatures.Unlock(PlayerFeatures::FeatureType::NoAds);
            _saveLoadManager.ForceSave();
        });
}

const GemsPackShopItem& ShopGemsSystem::GetShopItem(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < PacksCount ? _gemsPackShopItems[static_cast<size_t>(index)]
                                                                 : _gemsPackShopItems[0];
}

// Null for a product that is no gem pack, which makes the delivery handler skip it.
const GemsPackShopItem* ShopGemsSystem::FindByProduct(const std::string& productId) const {
    for (const auto& pack : _gemsPackShopItems)
        if (pack.Iap->Id == productId) return &pack;
    return nullptr;
}

void ShopGemsSystem::Grant(const GemsPackShopItem& pack, glm::vec3 from) {
    if (pack.GivesNoAds) {
        _playerFeatures.Unlock(PlayerFeatures::FeatureType::NoAds);
        _saveLoadManager.ForceSave();
    }
    // Not awaited: BuyGemsPack can answer true before the payout has finished.
    _rewardSystem.GiveGems(pack.Gems, from, std::string(Data::GameConstants::HardGems::Action::Shop), pack.Iap->Id)
        .Forget();
}

Engine::Task<bool> ShopGemsSystem::BuyGemsPack(int32_t index, glm::vec3 from, std::string context) {
    // GetShopItem falls back to the first pack, but here a bad index is refused before a purchase
    // starts.
    if (index < 0 || static_cast<size_t>(index) >= PacksCount) co_return false;
    const auto& pack = _gemsPackShopItems[static_cast<size_t>(index)];
    const bool bought = co_await _purchasesSystem.PurchaseGemsPack(index, std::move(context));
    if (!bought) co_return false;
    Grant(pack, from);
    co_return true;
}

// The handlers capture this, so they must be gone before the system is.
void ShopGemsSystem::Dispose() { _subscriptions.Clear(); }

}  // namespace Game::Runtime::Services::Economy
