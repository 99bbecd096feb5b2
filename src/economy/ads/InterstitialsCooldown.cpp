/*
 * Chooses the wait before the next interstitial from a stored count, the caller's two flags and
 * remote settings. Run loads or resets the count and belongs before AddInterstitial, which writes
 * each increase to the preferences at once.
 */
#include "economy/ads/InterstitialsCooldown.h"

#include "frame/remote/RemoteConfigService.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Game::Runtime::Services::Economy {

using RemoteConfig::RemoteConfigService;

void InterstitialsCooldown::Run(bool afterTutorial) {
    if (afterTutorial) {
        _interstitialsTotal = 0;
        Engine::PlayerPrefs::SetInt(InterstitialsCountTag, 0);
        Engine::PlayerPrefs::Save();
        return;
    }
    _interstitialsTotal = Engine::PlayerPrefs::GetInt(InterstitialsCountTag, InterstitialsCountForReduceTime);
}

void InterstitialsCooldown::AddInterstitial() {
    ++_interstitialsTotal;
    Engine::PlayerPrefs::SetInt(InterstitialsCountTag, _interstitialsTotal);
    Engine::PlayerPrefs::Save();
}

// The first start wins over the other conditions. After a tutorial reset, counts 0 to 2 give
// InterstitialTime; 3 gives WithoutRWInterstitialTime if the dynamic setting is on and no rewarded
// ad came before.
float InterstitialsCooldown::GetTime(bool isFirstStart, bool afterRewardedVideo) const {
    if (isFirstStart) return _config.FirstInterstitialTime;
    if (RemoteConfigService::DynamicInterstitialCooldown && !afterRewardedVideo &&
        _interstitialsTotal >= InterstitialsCountForReduceTime)
        return RemoteConfigService::WithoutRWInterstitialTime;
    return RemoteConfigService::InterstitialTime;
}

}  // namespace Game::Runtime::Services::Economy
