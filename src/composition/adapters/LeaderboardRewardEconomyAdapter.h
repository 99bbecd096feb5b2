#pragma once
// The leaderboard's rewards paid into the saved wallets, boosters and skins, and valued by the
// train's stat formulas. Coins and resources go to the current location's record, gems to the
// one gem balance; each grant is saved at once.
#include "leaderboard/IEventRewardEconomy.h"

namespace Game::Runtime::Data {
struct GameStateData;
}
namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}
namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}
namespace Game::Runtime::Gameplay::Train {
class BoosterManagerStandIn;
}

namespace Game::Runtime::Boot {

class LeaderboardRewardEconomyAdapter final : public Gameplay::Leaderboard::IEventRewardEconomy {
public:
    LeaderboardRewardEconomyAdapter(Data::GameStateData& state, Data::Providers::TrainStatsDataProvider& wallet,
                                    Services::SaveLoad::SaveLoadManager& saves,
                                    Systems::Train::TrainStatsModifierSystem& modifiers,
                                    Gameplay::Train::BoosterManagerStandIn& boosters)
        : _state(state), _wallet(wallet), _saves(saves), _modifiers(modifiers), _boosters(boosters) {}

    void GiveGems(int32_t amount, glm::vec3 from, std::string_view action, std::string_view objectName) override;
    void GiveCurrency(int32_t coins, glm::vec3 from) override;
    void GiveResource(Data::Configs::ResourceCost cost, glm::vec3 from) override;
    void AddProfitBooster(Data::BoosterType type, int32_t seconds) override;
    bool IsSkinUnlocked(int32_t skinId) override;
    void UnlockSkin(int32_t skinId) override;
    int32_t GetEventSoftReward(float coefficient) const override;
    Data::Configs::ResourceCost GetModifiedResourcesIncome(Data::Configs::ResourceCost cost) const override;

private:
    Data::GameStateData& _state;
    Data::Providers::TrainStatsDataProvider& _wallet;
    Services::SaveLoad::SaveLoadManager& _saves;
    Systems::Train::TrainStatsModifierSystem& _modifiers;
    Gameplay::Train::BoosterManagerStandIn& _boosters;
};

}  // namespace Game::Runtime::Boot
