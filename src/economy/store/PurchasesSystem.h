#pragma once
// The purchase flow the game calls: the loading cover while the store answers, the failure
// message, and the saved record of every product bought.
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <map>
#include <string>

namespace Game::Runtime::Data::Providers {
class PurchasesDataProvider;
}

namespace Game::Runtime::Services::Economy {

class IAPService;
class IPurchasesPresentation;
struct IapPurchase;

// Attribution's marketing event of the six gem packs.
class PurchasesAnalytics {
public:
    void OnPurchased(const std::string& productId);
};

class PurchasesSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    PurchasesSystem(IAPService& purchasesService, Data::Providers::PurchasesDataProvider& purchasesDataProvider,
                    IPurchasesPresentation& purchasesPresentation);

    // A product already being bought is not bought again: the second request waits for the
    // first and answers false without a message, so only the first caller grants the order.
    Engine::Task<bool> Purchase(const IapPurchase& purchase, std::string context);
    // Index 0 to 5 of the gem packs; any other index buys nothing.
    Engine::Task<bool> PurchaseGemsPack(int32_t index, std::string context);
    bool HasPurchased(const IapPurchase& purchase) const;

    void Dispose() override;

private:
    IAPService& _purchasesService;
    Data::Providers::PurchasesDataProvider& _purchasesDataProvider;
    IPurchasesPresentation& _purchasesPresentation;
    PurchasesAnalytics _purchasesAnalytics;
    Engine::Subscription _justPurchased;
    std::map<std::string, Engine::CompletionSource<bool>> _inFlight;
};

}  // namespace Game::Runtime::Services::Economy
