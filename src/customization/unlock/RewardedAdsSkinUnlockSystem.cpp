/*
 * Counts completed rewarded ads per skin in the game state and unlocks the skin when the required
 * number is reached. TryUnlock handles one ad per call and answers true only when the skin was
 * unlocked.
 */
#include "customization/unlock/RewardedAdsSkinUnlockSystem.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/ads/AdsService.h"
#include "frame/save/SaveLoadManager.h"

namespace Game::Runtime::Gameplay::Customization {

RewardedAdsSkinUnlockSystem::RewardedAdsSkinUnlockSystem(SkinService& skinService,
                                                         Services::Economy::PlayerFeatures& features,
                                                         Data::GameStateData& data, Services::Economy::AdsService& ads,
                                                         Services::SaveLoad::SaveLoadManager& saveLoadManager)
    : _skinService(skinService), _features(features), _state(data), _ads(ads), _saveLoadManager(saveLoadManager) {
    // Called for its side effect: it creates the saved map if there is none yet.
    Watched();
}

Engine::OrderedMap<std::string, int32_t>& RewardedAdsSkinUnlockSystem::Watched() {
    if (!_state.SkinAdsWatched) _state.SkinAdsWatched.emplace();
    return *_state.SkinAdsWatched;
}

int32_t RewardedAdsSkinUnlockSystem::GetWatched(TrainId id) const {
    // Being const, this cannot create the map, so a missing one reads as zero.
    if (!_state.SkinAdsWatched) return 0;
    const auto it = _state.SkinAdsWatched->find(Engine::EnumName(id));
    return it == _state.SkinAdsWatched->end() ? 0 : it->second;
}

Engine::Task<bool> RewardedAdsSkinUnlockSystem::TryUnlock(const TrainItemConfig& item,
                                                          Data::Configs::RewardedAdsCondition condition) {
    const TrainId id = item.TrainId;
    const std::string name = Engine::EnumName(id);
    if (_features.SkipAds()) {
        // With the pass no ad is shown, and any partial count is dropped.
        Watched().erase(name);
        _skinService.Unlock(id);
        co_return true;
    }
    const bool watched = co_await _ads.ShowRewarded("train_skin_" + name);
    if (!watched) co_return false;
    // Read after the ad, so the stored count is current. With AdsCount 3, the first two ads store
    // 1 and 2, and the third unlocks.
    const int32_t count = GetWatched(id) + 1;
    if (count < condition.AdsCount) {
        Watched()[name] = count;
        _saveLoadManager.ForceSave();
        ProgressChanged();
        // False here still means progress, which listeners learn from ProgressChanged.
        co_return false;
    }
    // The unlock's not-seen mark saves.
    Watched().erase(name);
    _skinService.Unlock(id);
    co_return true;
}

}  // namespace Game::Runtime::Gameplay::Customization
