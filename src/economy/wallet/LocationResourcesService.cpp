#include "economy/wallet/LocationResourcesService.h"

#include "frame/providers/SaturatingMath.h"
#include "frame/providers/TrainStatsDataProvider.h"

#include <algorithm>

namespace Game::Runtime::Services::Economy {

int32_t LocationResourcesService::Currency() const { return _dataProvider.MyCurrency(); }

void LocationResourcesService::Add(int32_t amount) {
    _dataProvider.AddCurrency(amount);
    OnChanged(ShownCurrency());
}

int32_t LocationResourcesService::CreditIncoming(int32_t amount) {
    if (amount <= 0) return 0;
    const int32_t before = Currency();
    _dataProvider.AddCurrency(amount);
    const int32_t credited = Currency() - before;
    _incoming = Data::Providers::SaturatingAdd(_incoming, credited);
    return credited;
}

void LocationResourcesService::LandIncoming(int32_t part) {
    _incoming -= std::clamp(part, 0, _incoming);
    _incoming = std::min(_incoming, std::max(0, Currency()));
    OnChanged(ShownCurrency());
}

}  // namespace Game::Runtime::Services::Economy
