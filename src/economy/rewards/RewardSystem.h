#pragma once
// Coins and gems paid as a visible reward. The grant is decided, credited and saved at once;
// then its icons fly to the HUD counter, which climbs part by part as they land. A game killed
// while the icons fly keeps the whole reward.
#include "platform/async/Task.h"

#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}

namespace Game::Runtime::Services::Economy {

class CurrencyService;
class IRewardPresentation;
class LocationResourcesService;

class RewardSystem final {
public:
    RewardSystem(CurrencyService& currency, LocationResourcesService& locationResources,
                 IRewardPresentation& presentation, SaveLoad::SaveLoadManager& saveLoadManager);
    ~RewardSystem();

    // Completes when the icons have landed.
    Engine::Task<void> GiveCurrency(int32_t amount, glm::vec3 from);
    // `action` and `name`: the analytics group and object of the gain.
    Engine::Task<void> GiveGems(int32_t amount, glm::vec3 from, std::string action, std::string name);

private:
    CurrencyService& _currency;
    LocationResourcesService& _locationResources;
    IRewardPresentation& _presentation;
    SaveLoad::SaveLoadManager& _saveLoadManager;
    // Landings reported after this system is gone change nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Runtime::Services::Economy
