#pragma once
// The profit boosts sold for gems in the shop: twice the profit for 10 or 20 minutes, three times
// for 20 minutes.
#include "frame/types/BoosterType.h"

#include <array>
#include <cstdint>

namespace Game::Runtime::Services::Economy {

struct ProfitMultiplierOffer {
    Data::BoosterType BoosterType = Data::BoosterType::X2Profit;
    int32_t GemsPrice = 0;
    int32_t SecondsDuration = 0;
};

class ProfitMultiplierService final {
public:
    static constexpr size_t OffersCount = 3;

    // Index 0 to 2; any other index reads the first offer.
    const ProfitMultiplierOffer& GetOffer(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < OffersCount ? _offers[static_cast<size_t>(index)] : _offers[0];
    }

private:
    std::array<ProfitMultiplierOffer, OffersCount> _offers{{
        {Data::BoosterType::X2Profit, 20, 600},
        {Data::BoosterType::X2Profit, 35, 1200},
        {Data::BoosterType::X3Profit, 50, 1200},
    }};
};

}  // namespace Game::Runtime::Services::Economy
