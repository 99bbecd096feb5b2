#pragma once
// The game's store service over the platform's purchase library: registers the catalogue,
// connects, fetches the localised prices and the player's confirmed orders, buys a product by id
// and awaits the store's answer, grants paid orders once their receipt checks out, and restores
// on Apple platforms.
//
// A paid order is confirmed with the store only after the save that holds its grant has been
// written; an order the store delivers again (the game was killed in between) is recognised and
// not granted twice. A purchase the store defers, a failure that names no product and a store
// that never answers all end the waiting purchase as failed. Buying a product that is already
// being bought waits for that same purchase.
#include "economy/store/IAPService.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/Hooks.h"
#include "platform/sdk/StoreSdk.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}

namespace Game::Runtime::Services::Economy {

class IapPriceService;

struct PurchaseOutcome {
    bool Success = false;
    std::string OrderId;  // empty on failure
};

class PurchasesService final : public IAPService, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAPService, Engine::Di::IDisposable>;

    // Seconds of real time a purchase waits for the store before it counts as failed.
    static constexpr float PurchaseTimeoutSeconds = 90.0f;
    // The preference key of the orders already granted (hashes, never the ids themselves).
    static constexpr std::string_view GrantedOrdersKey = "iap_granted_orders";

    PurchasesService(IapPriceService& priceService, SaveLoad::SaveLoadManager& saveLoadManager);
    ~PurchasesService() override;

    void Init() override;
    Engine::Task<bool> Purchase(const IapPurchase& purchase, std::string context) override;
    Engine::Task<bool> RestorePurchasesAsync() override;
    bool ShouldShowRestorePurchasesButton() const override;
    void Dispose() override;

    void AddPurchase(const std::string& productId) { OnJustPurchased(productId); }
    std::optional<Engine::StoreProduct> TryGetProduct(const std::string& productId) const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsWaitingFor(const std::string& productId) const { return _purchaseCompletionSources.count(productId) > 0; }

private:
    Engine::Task<PurchaseOutcome> BuyProductById(std::string productId);
    Engine::Task<void> TimeOut(std::string productId, Engine::CompletionSource<PurchaseOutcome> source);
    Engine::Task<void> HandlePaidOrder(Engine::StoreOrder order);
    void OnProductsFetched(const std::vector<Engine::StoreProduct>& products);
    void OnPurchasesFetched(const std::vector<Engine::StoreOrder>& orders);
    void OnPurchaseFailed(const Engine::StoreOrder& order, const Engine::StoreFailure& failure);
    void OnPurchaseDeferred(const Engine::StoreOrder& order);
    void Fail(const std::string& productId);
    bool IsGranted(const std::string& transactionId) const;
    void MarkGranted(const std::string& transactionId);

    IapPriceService& _priceService;
    SaveLoad::SaveLoadManager& _saveLoadManager;
    std::unique_ptr<Engine::StoreSdk::Controller> _controller;
    bool _isInitialized = false;
    std::map<std::string, Engine::CompletionSource<PurchaseOutcome>> _purchaseCompletionSources;
    std::optional<Engine::CompletionSource<bool>> _restoreCompletionSource;
    std::string _purchaseContext;
    std::optional<std::string> _lastProductId;
    std::vector<std::string> _grantedOrders;
    Engine::SubscriptionBag _storeSubscriptions;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Services::Economy
