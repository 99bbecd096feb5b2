#pragma once
// The coins of the current location, read and changed through its train record.
#include "platform/core/Event.h"

#include <cstdint>

namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}

namespace Game::Runtime::Services::Economy {

class LocationResourcesService final {
public:
    explicit LocationResourcesService(Data::Providers::TrainStatsDataProvider& dataProvider)
        : _dataProvider(dataProvider) {}

    int32_t Currency() const;
    // Stops at the 32-bit edge.
    void Add(int32_t amount);
    // Nothing calls it; coins are spent on the train record directly.
    bool TrySpend(int32_t) { return true; }

    // A grant decided now whose icons land later: owned at once (the counters follow the
    // record's currency event), `OnChanged` climbs part by part as the icons land.
    int32_t CreditIncoming(int32_t amount);
    void LandIncoming(int32_t part);
    int32_t ShownCurrency() const { return Currency() - _incoming; }

    Engine::Event<int32_t> OnChanged;  // the shown balance

private:
    Data::Providers::TrainStatsDataProvider& _dataProvider;
    int32_t _incoming = 0;
};

}  // namespace Game::Runtime::Services::Economy
