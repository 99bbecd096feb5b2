/*
 * Reads and changes coins through the train record and tracks how many are still in flight.
 */
#include "economy/wallet/LocationResourcesService.h"

#include "frame/providers/SaturatingMath.h"
#include "frame/providers/TrainStatsDataProvider.h"

#include <algorithm>
#include <limits>

namespace Game::Runtime::Services::Economy {

int32_t LocationResourcesService::Currency() const { return _dataProvider.MyCurrency(); }

void LocationResourcesService::Add(int32_t amount) {
    _dataProvider.AddCurrency(amount);
    OnChanged(ShownCurrency());
}

int32_t LocationResourcesService::CreditIncoming(int32_t amount) {
    if (amount <= 0) return 0;
    const int32_t before = Currency();
    // Counted as on its way before the balance changes, so the counters' refresh on the currency
    // event already leaves it out.
    const int32_t room = std::numeric_limits<int32_t>::max() - std::max(0, before);
    // With 100 coins and a grant of 50, incoming becomes 50 first, so listeners running inside
    // AddCurrency see 150 - 50 = 100 as shown.
    _incoming = Data::Providers::SaturatingAdd(_incoming, std::min(amount, room));
    _dataProvider.AddCurrency(amount);
    const int32_t credited = Currency() - before;
    // Trims incoming to what the record really holds after the grant.
    _incoming = std::clamp(_incoming, 0, std::max(0, Currency()));
    return credited;
}

void LocationResourcesService::LandIncoming(int32_t part) {
    _incoming -= std::clamp(part, 0, _incoming);
    // Coins can be spent on the record directly, so the balance may have dropped below what was
    // still in flight.
    _incoming = std::min(_incoming, std::max(0, Currency()));
    OnChanged(ShownCurrency());
}

}  // namespace Game::Runtime::Services::Economy
