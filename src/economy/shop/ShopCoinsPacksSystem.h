#pragma once
// The three coin packs sold for gems. Their size follows the current location's upgrade prices,
// taken afresh every time the shop opens, so a pack always buys about the same few upgrades.
#include "economy/shop/SoftPackShopItem.h"
#include "platform/async/Task.h"

#include <array>
#include <glm/vec3.hpp>

namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::Services::Economy {

class CurrencyService;
class RewardSystem;

class ShopCoinsPacksSystem final {
public:
    static constexpr size_t PacksCount = 3;

    ShopCoinsPacksSystem(CurrencyService& currencyService, RewardSystem& rewardSystem,
                         Systems::Train::TrainStatsModifierSystem& modifierSystem);

    void OpenShop();
    // Index 0 to 2; any other index reads the first pack.
    const SoftPackShopItem& GetShopItem(int32_t index) const;
    // False at once, with nothing changed, when the gems are short.
    Engine::Task<bool> BuyPack(int32_t index, glm::vec3 from);

private:
    std::array<SoftPackShopItem, PacksCount> _coinsPackShopItems{{{20, 3}, {50, 9}, {100, 20}}};
    CurrencyService& _currencyService;
    RewardSystem& _rewardSystem;
    Systems::Train::TrainStatsModifierSystem& _modifierSystem;
};

}  // namespace Game::Runtime::Services::Economy
