#pragma once
// What the leaderboard's rewards need of the wallets, boosters, skins and stat formulas; the
// composition serves it from the economy, the train's formulas and the skins.
#include "frame/types/BoosterType.h"
#include "frame/types/ResourceCost.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace Game::Runtime::Gameplay::Leaderboard {

class IEventRewardEconomy {
public:
    virtual ~IEventRewardEconomy() = default;

    // Rewards fly from a screen point to their HUD counter and are paid as they land.
    virtual void GiveGems(int32_t amount, glm::vec3 from, std::string_view action, std::string_view objectName) = 0;
    virtual void GiveCurrency(int32_t coins, glm::vec3 from) = 0;
    virtual void GiveResource(Data::Configs::ResourceCost cost, glm::vec3 from) = 0;
    // Starts the profit booster, or lengthens the running one.
    virtual void AddProfitBooster(Data::BoosterType type, int32_t seconds) = 0;
    virtual bool IsSkinUnlocked(int32_t skinId) = 0;
    virtual void UnlockSkin(int32_t skinId) = 0;

    // The coins of the event soft reward for a coefficient, as worth now.
    virtual int32_t GetEventSoftReward(float coefficient) const = 0;
    // A resource amount with the equipped skin's resource bonus.
    virtual Data::Configs::ResourceCost GetModifiedResourcesIncome(Data::Configs::ResourceCost cost) const = 0;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
