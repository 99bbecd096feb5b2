#pragma once
// Skins earned by watching rewarded ads: every completed ad is counted toward the skin (saved),
// the last one unlocks it. An owner of the no-ads pass gets it at once.
#include "customization/SkinService.h"
#include "platform/async/Task.h"

namespace Game::Runtime::Services::Economy {
class PlayerFeatures;
class AdsService;
}  // namespace Game::Runtime::Services::Economy
namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}

namespace Game::Runtime::Gameplay::Customization {

class RewardedAdsSkinUnlockSystem {
public:
    RewardedAdsSkinUnlockSystem(SkinService& skinService, Services::Economy::PlayerFeatures& features,
                                Data::GameStateData& data, Services::Economy::AdsService& ads,
                                Services::SaveLoad::SaveLoadManager& saveLoadManager);

    Engine::Task<bool> TryUnlock(const TrainItemConfig& item, Data::Configs::RewardedAdsCondition condition);
    int32_t GetWatched(TrainId id) const;

    Engine::Event<> ProgressChanged;

private:
    Engine::OrderedMap<std::string, int32_t>& Watched();

    SkinService& _skinService;
    Services::Economy::PlayerFeatures& _features;
    Data::GameStateData& _state;
    Services::Economy::AdsService& _ads;
    Services::SaveLoad::SaveLoadManager& _saveLoadManager;
};

}  // namespace Game::Runtime::Gameplay::Customization
