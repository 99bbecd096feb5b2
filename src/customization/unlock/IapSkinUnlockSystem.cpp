/*
 * Unlocks skins paid for in the store, by two routes. TryPurchase runs a purchase and unlocks on
 * success, while the subscriptions unlock from product ids that the store service reports. Both
 * routes can reach the same skin, so each asks SkinService first and skips one already unlocked.
 */
#include "customization/unlock/IapSkinUnlockSystem.h"

#include "economy/store/IAPService.h"
#include "economy/store/IapPurchases.h"
#include "economy/store/PurchasesSystem.h"
#include "platform/core/Log.h"

namespace Game::Runtime::Gameplay::Customization {

using Services::Economy::IapPurchases;

IapSkinUnlockSystem::IapSkinUnlockSystem(SkinService& skinService, Services::Economy::PurchasesSystem& purchases,
                                         Services::Economy::IAPService& purchasesService)
    : _skinService(skinService), _purchases(purchases) {
    // The handlers capture this and stay subscribed until Dispose clears the bag.
    _subscriptions += purchasesService.LoadAllPurchases.Subscribe(
        [this](const Engine::OrderedSet<std::string>& ids) { CheckPurchasedSkins(ids); });
    // An order paid after a deferral, or delivered again at a start, reaches no waiting purchase.
    _subscriptions += purchasesService.OnDeliveredWithoutBuyer.Subscribe(
        [this](const std::string& productId) { UnlockProduct(productId); });
}

Engine::Task<bool> IapSkinUnlockSystem::TryPurchase(const TrainItemConfig& item, Data::Configs::IapCondition condition) {
    // Checked before the index picks an entry: with 5 products, 4 passes and 5 is refused.
    if (condition.PurchaseIndex() >= IapPurchases::TrainSkins.size()) {
        Engine::Log::Error("[IapSkinUnlockSystem] Skin {} names no store product", Engine::EnumName(item.TrainId));
        co_return false;
    }
    // Copied before the await, so nothing after it depends on the item reference still being
    // valid.
    const TrainId id = item.TrainId;
    // True only once the store layer has checked the order's receipt.
    const bool bought = co_await _purchases.Purchase(*IapPurchases::TrainSkins[condition.PurchaseIndex()], "train_skins");
    if (!bought) co_return false;
    // A store report may have unlocked the skin while the purchase was pending.
    if (!_skinService.IsUnlocked(id)) _skinService.Unlock(id);
    co_return true;
}

void IapSkinUnlockSystem::CheckPurchasedSkins(const Engine::OrderedSet<std::string>& productIds) {
    for (const auto& productId : productIds) UnlockProduct(productId);
}

void IapSkinUnlockSystem::UnlockProduct(const std::string& productId) {
    bool isSkinProduct = false;
    for (const auto* purchase : IapPurchases::TrainSkins) isSkinProduct |= purchase->Id == productId;
    // Ids that match no entry in TrainSkins are ignored.
    if (!isSkinProduct) return;
    TrainId id{};
    // The lookup runs first because id means nothing until it succeeds.
    if (_skinService.TryGetByPurchaseId(productId, id) && !_skinService.IsUnlocked(id)) _skinService.Unlock(id);
}

}  // namespace Game::Runtime::Gameplay::Customization
