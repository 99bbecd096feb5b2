/*
 * Sells profit boosts for gems, restores the saved ones and signals the shop. Selling and
 * restoring both call TryActiveOrAppendBooster with append on, so the seconds add to a boost of
 * the same type that is already running. The manager's add and remove events come back through the
 * constructor's subscriptions as OnStateChanged.
 */
#include "economy/boosters/ProfitMultiplierSystem.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/constants/GameConstants.h"
#include "frame/providers/BoosterDataProvider.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/time/TimeExtensions.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Game::Runtime::Services::Economy {

using Data::BoosterType;

namespace {
bool IsProfit(BoosterType type) { return type == BoosterType::X2Profit || type == BoosterType::X3Profit; }
}  // namespace

ProfitMultiplierSystem::ProfitMultiplierSystem(ProfitMultiplierService& multiplierService,
                                               CurrencyService& currencyService, BoosterManager& boosterManager,
                                               Data::Providers::BoosterDataProvider& boosterDataProvider)
    : _multiplierService(multiplierService),
      _currencyService(currencyService),
      _boosterManager(boosterManager),
      _boosterDataProvider(boosterDataProvider) {
    // The manager raises this for added time as well as for a start, so lengthening also reaches
    // the shop.
    _addSubscription = _boosterManager.OnAddBooster.Subscribe([this](BoosterType type, int32_t) {
        if (IsProfit(type)) OnStateChanged();
    });
    _removeSubscription = _boosterManager.OnRemoveBooster.Subscribe([this](BoosterType type) {
        if (IsProfit(type)) OnStateChanged();
    });
}

void ProfitMultiplierSystem::Init() {
    const int64_t now = Util::Extensions::TimeExtensions::Now();
    // A copy: restoring rewrites the saved list.
    const auto saved = _boosterDataProvider.GetData();
    for (const auto& entry : saved) {
        if (!IsProfit(entry.BoosterType)) continue;
        // The saved end is a point in time, so time spent away counts: an end saved 300 s ahead
        // and read 100 s later leaves 200 s.
        const int64_t left = entry.BoosterEndTime - now;
        // 4 s left is dropped and 5 s comes back. The limit also keeps `left` positive; 0 or less
        // would start a whole cycle instead.
        if (left <= RestoreMinSeconds) continue;
        Booster* booster = nullptr;
        // This adds to a running boost, so a second Init on the same manager could add the saved
        // time again.
        _boosterManager.TryActiveOrAppendBooster(entry.BoosterType, booster, static_cast<int32_t>(left), true);
    }
}

bool ProfitMultiplierSystem::TryRunProfitMultiplier(int32_t index) {
    const auto& offer = _multiplierService.GetOffer(index);
    // Without a row in the booster table nothing could run: keep the gems.
    if (_boosterManager.GetBoosterActiveTime(offer.BoosterType) <= 0) {
        Engine::Log::Warning("[ProfitMultiplierSystem] No booster row for {}; nothing is sold",
                             Engine::EnumName(offer.BoosterType));
        return false;
    }
    // Gems are taken last among the checks. The row is known to exist and append is on, so the
    // start below cannot be refused after payment.
    if (!_currencyService.TryRemoveGems(offer.GemsPrice)) return false;
    Booster* booster = nullptr;
    _boosterManager.TryActiveOrAppendBooster(offer.BoosterType, booster, offer.SecondsDuration, true);
    // Reported counting from 1: index 0 becomes "profit_multiplier_1".
    Analytics::GameAnalyticsService::Instance().HardSpent(
        Data::GameConstants::HardGems::Action::Shop, fmt::format("profit_multiplier_{0}", index + 1), offer.GemsPrice);
    return true;
}

int32_t ProfitMultiplierSystem::GetActiveTime(int32_t index) const {
    // Offers 0 and 1 are both X2Profit, so they show the same remaining time.
    return _boosterManager.GetActiveRemainingTime(_multiplierService.GetOffer(index).BoosterType);
}

void ProfitMultiplierSystem::Dispose() {
    _addSubscription.Reset();
    _removeSubscription.Reset();
}

}  // namespace Game::Runtime::Services::Economy
