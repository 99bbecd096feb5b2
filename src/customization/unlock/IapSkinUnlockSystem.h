#pragma once
// Store skins: bought through the purchase flow, which answers true only once the store's receipt
// checked out, and restored from the store's report of the player's orders.
#include "customization/SkinService.h"
#include "platform/async/Task.h"
#include "platform/data/OrderedSet.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Services::Economy {
class PurchasesSystem;
class IAPService;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::Gameplay::Customization {

class IapSkinUnlockSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    IapSkinUnlockSystem(SkinService& skinService, Services::Economy::PurchasesSystem& purchases,
                        Services::Economy::IAPService& purchasesService);

    Engine::Task<bool> TryPurchase(const TrainItemConfig& item, Data::Configs::IapCondition condition);
    void CheckPurchasedSkins(const Engine::OrderedSet<std::string>& productIds);
    void Dispose() override { _subscriptions.Clear(); }

private:
    void UnlockProduct(const std::string& productId);

    SkinService& _skinService;
    Services::Economy::PurchasesSystem& _purchases;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::Customization
