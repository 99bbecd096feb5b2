#pragma once
// One coin pack: its gem price and how many average upgrades' worth of coins it gives.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game::Runtime::Services::Economy {

class SoftPackShopItem {
public:
    SoftPackShopItem(int32_t gemsPrice, int32_t multiplier) : GemsPrice(gemsPrice), _multiplier(multiplier) {}

    int32_t GemsPrice = 0;

    int32_t Amount() const { return _amount; }
    int32_t Multiplier() const { return _multiplier; }
    // The pack's coins: the location's average upgrade price times the multiplier.
    void UpdateSum(int32_t basePrice) {
        const int64_t sum = static_cast<int64_t>(std::max(0, basePrice)) * _multiplier;
        _amount = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    }

private:
    int32_t _multiplier = 1;
    int32_t _amount = 0;
};

}  // namespace Game::Runtime::Services::Economy
