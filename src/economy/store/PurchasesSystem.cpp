/*
 * Wraps the store service for the game's screens: Purchase shows the loading cover, awaits the
 * service and shows the failure message, while _inFlight keeps one purchase per product. Records
 * and marketing events do not depend on that path: they hang on the service's OnJustPurchased, so
 * an order delivered without a buyer is recorded too.
 */
#include "economy/store/PurchasesSystem.h"

#include "economy/store/IAPService.h"
#include "economy/store/IPurchasesPresentation.h"
#include "economy/store/IapPurchases.h"
#include "frame/providers/PurchasesDataProvider.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "shared/analytics/GameAnalyticsService.h"

namespace Game::Runtime::Services::Economy {

void PurchasesAnalytics::OnPurchased(const std::string& productId) {
    // Products outside the gem packs pass through without an event.
    for (const auto* pack : IapPurchases::GemsPacks)
        if (pack->Id == productId) Analytics::GameAnalyticsService::Instance().PurchaseMarketingEvent(productId);
}

PurchasesSystem::PurchasesSystem(IAPService& purchasesService,
                                 Data::Providers::PurchasesDataProvider& purchasesDataProvider,
                                 IPurchasesPresentation& purchasesPresentation)
    : _purchasesService(purchasesService),
      _purchasesDataProvider(purchasesDataProvider),
      _purchasesPresentation(purchasesPresentation) {
    _justPurchased = _purchasesService.OnJustPurchased.Subscribe([this](const std::string& productId) {
        _purchasesDataProvider.AddPurchase(productId);
        _purchasesAnalytics.OnPurchased(productId);
    });
}

Engine::Task<bool> PurchasesSystem::Purchase(const IapPurchase& purchase, std::string context) {
    const std::string productId = purchase.Id;
    if (auto running = _inFlight.find(productId); running != _inFlight.end()) {
        // A copy, because the first caller erases the map entry before it sets the result.
        auto first = running->second;
        co_await first.Task();
        co_return false;
    }
    Engine::CompletionSource<bool> done;
    _inFlight.emplace(productId, done);
    _purchasesPresentation.ShowLoading(true);
    bool success = false;
    try {
        success = co_await _purchasesService.Purchase(purchase, std::move(context));
    } catch (const Engine::OperationCanceled&) {
        // The scene ends under the purchase: the cover goes with it, nothing more to say.
        _purchasesPresentation.ShowLoading(false);
        // Erased before the waiting callers are answered, so one that wakes finds the product
        // free. They must be answered before the rethrow, or they would wait for good.
        _inFlight.erase(productId);
        done.TrySetResult(false);
        throw;
    }
    _inFlight.erase(productId);
    done.TrySetResult(success);
    _purchasesPresentation.ShowLoading(false);
    if (!success) _purchasesPresentation.ShowPurchaseFailed();
    co_return success;
}

Engine::Task<bool> PurchasesSystem::PurchaseGemsPack(int32_t index, std::string context) {
    // The sign is tested before the cast: -1 as size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= IapPurchases::GemsPacks.size()) {
        Engine::Log::Warning("[PurchasesSystem] There is no gem pack {}; nothing is bought", index);
        co_return false;
    }
    co_return co_await Purchase(*IapPurchases::GemsPacks[static_cast<size_t>(index)], std::move(context));
}

bool PurchasesSystem::HasPurchased(const IapPurchase& purchase) const {
    return _purchasesDataProvider.HasPurchase(purchase.Id);
}

void PurchasesSystem::Dispose() { _justPurchased.Reset(); }

}  // namespace Game::Runtime::Services::Economy
