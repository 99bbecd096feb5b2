/*
 * Carries a purchase from the request to the store's answer and on to the granted, saved and
 * confirmed order. Purchase goes through BuyProductById, which leaves a completion source under
 * the product id; the store's events return through the handlers bound in Init, and
 * HandlePaidOrder or Fail completes that source. A paid order that has no source is still granted,
 * as one without a buyer. _lastProductId remembers the product last sent to the store, and
 * _grantedOrders, loaded in the constructor, keeps a delivered order from being granted again.
 * Init must run and the store must connect before a purchase or a restore is accepted.
 */
#include "economy/store/PurchasesService.h"

#include "economy/store/IapPriceService.h"
#include "economy/store/IapPurchases.h"
#include "economy/store/IapUtils.h"
#include "frame/constants/GameConstants.h"
#include "frame/save/SaveLoadManager.h"
#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <algorithm>
#include <functional>

namespace Game::Runtime::Services::Economy {

using Engine::StoreOrder;
using Engine::StoreSdk;
using Analytics::GameAnalyticsService;

namespace {
// Kept instead of the order id: enough to know an order again, nothing to read it back from.
std::string OrderHash(const std::string& transactionId) {
    return fmt::format("{:016x}", std::hash<std::string>{}("railtrip-order:" + transactionId));
}
// Bounds the preference string: past this count MarkGranted drops the oldest hashes, and an order
// that old would no longer be recognised.
constexpr size_t MaxGrantedOrders = 200;

std::vector<Engine::StoreProductDefinition> Catalogue() {
    std::vector<Engine::StoreProductDefinition> definitions;
    for (const auto* p : IapPurchases::All) {
        Engine::StoreProductDefinition d;
        d.Id = p->Id;
        d.Type = p->ProductType;
        // Each product carries one id per store, while d.Id stays the game's own key, the one that
        // fetched prices and orders are matched by.
        d.StoreIds = {{StoreSdk::AppleAppStore, p->AppStoreId}, {StoreSdk::GooglePlay, p->GooglePlayId}};
        d.Payout = Engine::EnumName(p->Subtype);
        definitions.push_back(std::move(d));
    }
    return definitions;
}
}  // namespace

PurchasesService::PurchasesService(IapPriceService& priceService, SaveLoad::SaveLoadManager& saveLoadManager)
    : _priceService(priceService), _saveLoadManager(saveLoadManager) {
    const std::string kept = Engine::PlayerPrefs::GetString(GrantedOrdersKey);
    if (kept.empty()) return;
    // Parsing without exceptions turns broken text into a discarded value, which is not an array
    // and so ends in the warning below instead of a throw from the constructor.
    const auto doc = Engine::Json::Value::parse(kept, nullptr, false);
    if (!doc.is_array()) {
        Engine::Log::Warning("[PurchasesService] The list of granted orders is unreadable; starting a new one");
        return;
    }
    for (const auto& h : doc)
        if (h.is_string()) _grantedOrders.push_back(h.get<std::string>());
}

PurchasesService::~PurchasesService() { Dispose(); }

void PurchasesService::Init() {
    // The controller exists from the first call on, so a second Init returns even while the store
    // is still connecting and no handler is subscribed twice.
    if (_isInitialized || _controller) return;
    _controller = std::make_unique<StoreSdk::Controller>(Catalogue());
    auto& c = *_controller;
    _storeSubscriptions += c.OnStoreConnected.Subscribe([this] {
        _isInitialized = true;
        Engine::Log::Info("initialized in app purchases");
    });
    _storeSubscriptions += c.OnStoreDisconnected.Subscribe(
        [](std::string message) { Engine::Log::Warning("iap store disconnected: {}", message); });
    _storeSubscriptions += c.OnProductsFetched.Subscribe(
        [this](std::vector<Engine::StoreProduct> products) { OnProductsFetched(products); });
    _storeSubscriptions += c.OnProductsFetchFailed.Subscribe(
        [](std::string reason) { Engine::Log::Warning("products fetch failed: {}", reason); });
    _storeSubscriptions += c.OnPurchasesFetched.Subscribe(
        [this](std::vector<StoreOrder> orders) { OnPurchasesFetched(orders); });
    _storeSubscriptions += c.OnPurchasesFetchFailed.Subscribe(
        [](std::string message) { Engine::Log::Warning("purchases fetch failed: {}", message); });
    // HandlePaidOrder keeps waiting for the save long after this event has returned, so it is
    // started detached and takes its own copy of the order.
    _storeSubscriptions += c.OnPurchasePending.Subscribe([this](StoreOrder order) { HandlePaidOrder(order).Forget(); });
    _storeSubscriptions += c.OnPurchaseFailed.Subscribe(
        [this](StoreOrder order, Engine::StoreFailure failure) { OnPurchaseFailed(order, failure); });
    _storeSubscriptions += c.OnPurchaseDeferred.Subscribe([this](StoreOrder order) { OnPurchaseDeferred(order); });
    _storeSubscriptions += c.OnPurchaseConfirmed.Subscribe([](StoreOrder) {});
    // Connecting comes after all the subscriptions, so an event raised during the call already
    // finds its handler.
    c.Connect();
    if (_isInitialized) c.FetchProducts();
}

void PurchasesService::OnProductsFetched(const std::vector<Engine::StoreProduct>& products) {
    std::vector<std::pair<IapPurchase*, std::string>> changed;
    for (const auto& product : products) {
        auto* purchase = IapPurchases::Find(product.Definition.Id);
        // Only a price that is present and differs from the stored one is passed on; a product the
        // catalogue does not know is skipped.
        if (purchase && !product.LocalizedPriceString.empty() && product.LocalizedPriceString != purchase->Price)
            changed.emplace_back(purchase, product.LocalizedPriceString);
    }
    if (!changed.empty()) _priceService.SetNewPrices(changed);
    // Asked for after the prices and also when none of them changed, since this is the step that
    // leads to OnPurchasesFetched.
    if (_controller) _controller->FetchPurchases();
}

void PurchasesService::OnPurchasesFetched(const std::vector<StoreOrder>& orders) {
    Engine::OrderedSet<std::string> ids;
    // Reads every item of every cart, unlike the handlers of a single order, which look at the
    // first item only. A product found in two orders goes into the set once.
    for (const auto& order : orders)
        for (const auto& item : order.Cart) ids.insert(item.ProductId);
    LoadAllPurchases(ids);
}

void PurchasesService::Fail(const std::string& productId) {
    auto it = _purchaseCompletionSources.find(productId);
    if (it == _purchaseCompletionSources.end()) return;
    // The source is copied out and its entry erased before the result is set, so whoever wakes on
    // the result can buy the product again instead of joining the finished purchase. With no entry
    // there is nobody to answer and the call does nothing.
    auto source = it->second;
    _purchaseCompletionSources.erase(it);
    source.TrySetResult(PurchaseOutcome{});
}

void PurchasesService::OnPurchaseFailed(const StoreOrder& order, const Engine::StoreFailure& failure) {
    Engine::Log::Info("[PurchasesService] A purchase did not go through: {}", failure.Reason);
    // A failure without items still ends the purchase in flight.
    const std::optional<std::string> product =
        !order.Cart.empty() ? std::optional<std::string>(order.Cart[0].ProductId) : _lastProductId;
    _lastProductId.reset();
    if (product) Fail(*product);
}

void PurchasesService::OnPurchaseDeferred(const StoreOrder& order) {
    // Paid later (or never): the order then comes as one that nobody waits for.
    if (order.Cart.empty()) return;
    Engine::Log::Info("[PurchasesService] The store deferred a purchase of {}", order.Cart[0].ProductId);
    // Forgotten here so that the order, when it is paid later, is not reported to attribution as
    // the purchase just made.
    if (_lastProductId == order.Cart[0].ProductId) _lastProductId.reset();
    Fail(order.Cart[0].ProductId);
}

bool PurchasesService::IsGranted(const std::string& transactionId) const {
    const auto hash = OrderHash(transactionId);
    return std::find(_grantedOrders.begin(), _grantedOrders.end(), hash) != _grantedOrders.end();
}

void PurchasesService::MarkGranted(const std::string& transactionId) {
    _grantedOrders.push_back(OrderHash(transactionId));
    // With 201 hashes the range to erase is one entry long, and since new ones go to the back, the
    // front entry is the oldest.
    if (_grantedOrders.size() > MaxGrantedOrders)
        _grantedOrders.erase(_grantedOrders.begin(), _grantedOrders.begin() + (_grantedOrders.size() - MaxGrantedOrders));
    // Written with the forced save that follows the grant.
    Engine::PlayerPrefs::SetString(GrantedOrdersKey, Engine::Json::Dump(Engine::Json::Value(_grantedOrders)));
}

Engine::Task<void> PurchasesService::HandlePaidOrder(StoreOrder order) {
    if (order.Cart.empty()) co_return;
    const std::string productId = order.Cart[0].ProductId;
    auto source = _purchaseCompletionSources.find(productId);
    const bool awaited = source != _purchaseCompletionSources.end();

    // The store layer checks the receipt before anything is granted.
    if (!IapUtils::ReceiptMatches(order.Receipt, productId, order.TransactionId)) {
        // A rejected order leaves before the confirmation too, so the store is not told that it
        // was delivered. The buyer, if one waits, gets a failure at once instead of sitting out
        // the timeout.
        Engine::Log::Warning("[PurchasesService] A paid order of {} came with a receipt that is not its own; not granted",
                             productId);
        if (_lastProductId == productId) _lastProductId.reset();
        Fail(productId);
        co_return;
    }
    const IapInfo info = IapUtils::GetIapInfo(order.Receipt);
    const bool known = TryGetProduct(productId).has_value();
    // Attribution hears only of the product last requested in this run. An order left over from an
    // earlier run finds _lastProductId empty and is granted without this report.
    if (_lastProductId == productId && known) {
        const auto product = *TryGetProduct(productId);
        GameAnalyticsService::Instance().OnPurchaseProductAttribution(product.StoreSpecificId, info.OrderId,
                                                                      info.PurchaseToken, product.LocalizedPrice,
                                                                      product.IsoCurrencyCode);
    }

    if (IsGranted(order.TransactionId)) {
        // Delivered again after its grant was saved: only the confirmation was missing.
        Engine::Log::Info("[PurchasesService] An order of {} was granted before; confirming it", productId);
    } else {
        // The mark, the grant and the buyer's answer are all made before ForceSave, with no
        // co_await in between, so the save is requested when both the hash and the product are in
        // place. Moving the mark behind the save could let a redelivered order be granted twice.
        MarkGranted(order.TransactionId);
        OnJustPurchased(productId);
        if (awaited) {
            auto waiting = source->second;
            // Erased before the result is set, for the same reason as in Fail.
            _purchaseCompletionSources.erase(source);
            waiting.TrySetResult(PurchaseOutcome{true, info.OrderId});
        } else {
            // No entry means the purchase was deferred, timed out or started in an earlier run;
            // the product is granted all the same, and this hook tells the rest of the game.
            OnDeliveredWithoutBuyer(productId);
        }
        _saveLoadManager.ForceSave();
    }
    if (_lastProductId == productId) _lastProductId.reset();

    // Confirm once the grant is on the disk: a kill before that leaves the order to come again.
    const auto token = _scope.Token();
    // Both waits carry the scope's token, so Dispose ends them and the confirmation is not sent
    // from a service that has shut down.
    co_await Engine::Async::NextFrame(token);
    co_await Engine::Async::WaitUntil([this] { return !_saveLoadManager.HasPendingSave(); }, token);
    // The controller is checked again because frames have passed since the order arrived and
    // Dispose resets it.
    if (_controller) _controller->ConfirmPurchase(order);
}

Engine::Task<bool> PurchasesService::Purchase(const IapPurchase& purchase, std::string context) {
    _purchaseContext = std::move(context);
    // The id is copied because it is needed after the wait, when the referenced purchase need not
    // be relied on.
    const std::string productId = purchase.Id;
    const PurchaseOutcome outcome = co_await BuyProductById(productId);
    if (outcome.Success) {
        // The analytics event needs the store's price and currency; without product data it is
        // left out, and the purchase still counts as a success.
        if (const auto product = TryGetProduct(productId))
            GameAnalyticsService::Instance().OnPurchaseProduct(product->StoreSpecificId, outcome.OrderId,
                                                               product->IsoCurrencyCode, product->LocalizedPrice,
                                                               _purchaseContext);
    }
    co_return outcome.Success;
}

Engine::Task<PurchaseOutcome> PurchasesService::BuyProductById(std::string productId) {
    if (!_isInitialized || !_controller) {
        Engine::Log::Error("IAP Service is not initialized");
        co_return PurchaseOutcome{};
    }
    // One purchase per product: a second request waits for the first one's answer.
    if (auto it = _purchaseCompletionSources.find(productId); it != _purchaseCompletionSources.end()) {
        auto running = it->second;
        co_return co_await running.Task();
    }
    // The product, its source and the timer are in place before the store is called, so an answer
    // given during PurchaseProduct already finds the entry it has to complete.
    _lastProductId = productId;
    Engine::CompletionSource<PurchaseOutcome> source;
    _purchaseCompletionSources.emplace(productId, source);
    TimeOut(productId, source).Forget();
    _controller->PurchaseProduct(productId);
    co_return co_await source.Task();
}

Engine::Task<void> PurchasesService::TimeOut(std::string productId, Engine::CompletionSource<PurchaseOutcome> source) {
    try {
        co_await Engine::Async::DelayRealtime(PurchaseTimeoutSeconds, _scope.Token());
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // Looks at the timer's own source and not at the map, so an old timer cannot fail a newer
    // purchase. Bought at 0 s, answered at 20 s and bought again at 30 s: the first timer finds
    // its source completed at 90 s and leaves, and the second runs until 120 s.
    if (source.IsCompleted()) co_return;
    Engine::Log::Warning("[PurchasesService] The store did not answer a purchase of {}; it counts as failed", productId);
    if (_lastProductId == productId) _lastProductId.reset();
    // Ends the waiting only. If the paid order still arrives afterwards, HandlePaidOrder finds no
    // entry and grants it as one without a buyer.
    Fail(productId);
}

Engine::Task<bool> PurchasesService::RestorePurchasesAsync() {
    if (!_isInitialized || !_controller) {
        Engine::Log::Error("IAP Service is not initialized");
        co_return false;
    }
    Engine::CompletionSource<bool> source;
    _restoreCompletionSource = source;
    // The callback holds its own copy of the source, which shares the result with the one awaited
    // below. Where restoring is not offered, the answer is false at once and the store is not
    // asked.
    if (ShouldShowRestorePurchasesButton())
        _controller->RestoreTransactions([source](bool success, std::string) mutable { source.TrySetResult(success); });
    else
        source.TrySetResult(false);
    co_return co_await source.Task();
}

bool PurchasesService::ShouldShowRestorePurchasesButton() const {
    return StoreSdk::Configure().Platform == StoreSdk::AppleAppStore;
}

std::optional<Engine::StoreProduct> PurchasesService::TryGetProduct(const std::string& productId) const {
    // Empty before Init and after Dispose, so callers have to check the result before using it.
    return _controller ? _controller->GetProduct(productId) : std::nullopt;
}

void PurchasesService::Dispose() {
    // The waits are cancelled first, then the handlers that capture this are dropped, and the
    // controller whose events they listened to goes last. The destructor calls this as well, so it
    // may run twice.
    _scope.Cancel();
    _storeSubscriptions.Clear();
    _controller.reset();
}

}  // namespace Game::Runtime::Services::Economy
