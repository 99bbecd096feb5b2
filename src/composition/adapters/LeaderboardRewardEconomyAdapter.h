/*
 * Declares the bridge between the leaderboard's reward interface and five game services. It keeps
 * no state of its own: each call goes to one of the services it holds by reference. Payments
 * change the game's state, while the two const methods only compute what a reward is worth, so a
 * caller can value a reward first and then pay the result.
 */
#pragma once
// The leaderboard's rewards paid through the game's rewards, resources and boosters, and valued
// by the train's stat formulas. Skins are owned through the skin service.
#include "leaderboard/IEventRewardEconomy.h"

namespace Game::Runtime::Gameplay::Customization {
// Forward declarations are enough for the reference members, so code that includes this header
// does not pull in the services' headers; the .cpp includes them for the calls.
class SkinService;
}
namespace Game::Runtime::Services::Economy {
class BoosterManager;
class ResourcesSystem;
class RewardSystem;
}  // namespace Game::Runtime::Services::Economy
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::Boot {

class LeaderboardRewardEconomyAdapter final : public Gameplay::Leaderboard::IEventRewardEconomy {
public:
    // The adapter owns none of the five services, so they must all outlive it.
    LeaderboardRewardEconomyAdapter(Gameplay::Customization::SkinService& skins, Services::Economy::RewardSystem& rewards,
                                    Services::Economy::ResourcesSystem& resources,
                                    Services::Economy::BoosterManager& boosters,
                                    Systems::Train::TrainStatsModifierSystem& modifiers)
        : _skins(skins), _rewards(rewards), _resources(resources), _boosters(boosters), _modifiers(modifiers) {}

    void GiveGems(int32_t amount, glm::vec3 from, std::string_view action, std::string_view objectName) override;
    void GiveCurrency(int32_t coins, glm::vec3 from) override;
    void GiveResource(Data::Configs::ResourceCost cost, glm::vec3 from) override;
    // The duration is in seconds and is appended to the booster of that type; zero or less does
    // nothing.
    void AddProfitBooster(Data::BoosterType type, int32_t seconds) override;
    bool IsSkinUnlocked(int32_t skinId) override;
    void UnlockSkin(int32_t skinId) override;
    int32_t GetEventSoftReward(float coefficient) const override;
    // Returns the adjusted cost without granting it; pass the result to GiveResource to pay it.
    Data::Configs::ResourceCost GetModifiedResourcesIncome(Data::Configs::ResourceCost cost) const override;

private:
    Gameplay::Customization::SkinService& _skins;
    Services::Economy::RewardSystem& _rewards;
    Services::Economy::ResourcesSystem& _resources;
    Services::Economy::BoosterManager& _boosters;
    Systems::Train::TrainStatsModifierSystem& _modifiers;
};

}  // namespace Game::Runtime::Boot
