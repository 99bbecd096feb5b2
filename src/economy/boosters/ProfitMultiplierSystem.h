#pragma once
// Sells the profit boosts, brings back the saved ones at every gameplay start and tells the shop
// when one starts, lengthens or ends.
#include "economy/boosters/ProfitMultiplierService.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Data::Providers {
class BoosterDataProvider;
}

namespace Game::Runtime::Services::Economy {

class BoosterManager;
class CurrencyService;

class ProfitMultiplierSystem final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    // A saved boost needs more than this many seconds left to come back.
    static constexpr int32_t RestoreMinSeconds = 4;

    ProfitMultiplierSystem(ProfitMultiplierService& multiplierService, CurrencyService& currencyService,
                           BoosterManager& boosterManager, Data::Providers::BoosterDataProvider& boosterDataProvider);

    void Init();
    // False when the gems are short (nothing changes).
    bool TryRunProfitMultiplier(int32_t index);
    int32_t GetActiveTime(int32_t index) const;
    const ProfitMultiplierOffer& GetOffer(int32_t index) const { return _multiplierService.GetOffer(index); }

    void Dispose() override;

    Engine::Event<> OnStateChanged;

private:
    ProfitMultiplierService& _multiplierService;
    CurrencyService& _currencyService;
    BoosterManager& _boosterManager;
    Data::Providers::BoosterDataProvider& _boosterDataProvider;
    Engine::Subscription _addSubscription;
    Engine::Subscription _removeSubscription;
};

}  // namespace Game::Runtime::Services::Economy
