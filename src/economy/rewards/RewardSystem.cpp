/*
 * Pays coins and gems in two stages: the wallet is credited and saved first, then the presentation
 * flies the credited amount and reports each landed part back to the wallet. Coins go through the
 * location's resources, gems through the currency service.
 */
#include "economy/rewards/RewardSystem.h"

#include "economy/rewards/IRewardPresentation.h"
#include "economy/wallet/CurrencyService.h"
#include "economy/wallet/LocationResourcesService.h"
#include "frame/save/SaveLoadManager.h"
#include "shared/analytics/GameAnalyticsService.h"

namespace Game::Runtime::Services::Economy {

RewardSystem::RewardSystem(CurrencyService& currency, LocationResourcesService& locationResources,
                           IRewardPresentation& presentation, SaveLoad::SaveLoadManager& saveLoadManager)
    : _currency(currency),
      _locationResources(locationResources),
      _presentation(presentation),
      _saveLoadManager(saveLoadManager) {}

// Landing callbacks can outlive this object; the flag tells them to leave the wallet alone.
RewardSystem::~RewardSystem() { *_alive = false; }

Engine::Task<void> RewardSystem::GiveCurrency(int32_t amount, glm::vec3 from) {
    const int32_t credited = _locationResources.CreditIncoming(amount);
    _saveLoadManager.ForceSave();
    std::weak_ptr<bool> alive = _alive;
    LocationResourcesService* wallet = &_locationResources;
    // Captures the wallet and a weak flag instead of this, so a late landing touches no member of
    // a destroyed system.
    auto onLand = [alive, wallet](int32_t part) {
        if (auto a = alive.lock(); a && *a) wallet->LandIncoming(part);
    };
    co_await _presentation.PlayCurrencyFly(credited, from, onLand);
}

Engine::Task<void> RewardSystem::GiveGems(int32_t amount, glm::vec3 from, std::string action, std::string name) {
    const int32_t credited = _currency.CreditIncoming(amount);
    _saveLoadManager.ForceSave();
    Analytics::GameAnalyticsService::Instance().HardGet(action, name, amount);
    std::weak_ptr<bool> alive = _alive;
    CurrencyService* wallet = &_currency;
    auto onLand = [alive, wallet](int32_t part) {
        if (auto a = alive.lock(); a && *a) wallet->LandIncoming(part);
    };
    // The icons carry what the wallet returned as credited, while analytics above gets the amount
    // asked for.
    co_await _presentation.PlayGemsFly(credited, from, onLand);
}

}  // namespace Game::Runtime::Services::Economy
