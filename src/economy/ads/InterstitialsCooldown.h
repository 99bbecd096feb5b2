#pragma once
// How long the forced interstitials wait: the first one after the main tutorial gets the long
// first interval; later ones the remote interval, or the shorter "without rewarded" interval
// once three have been shown and no rewarded ad restarted the wait. The count of interstitials
// since the tutorial is kept in the preference store.
#include "frame/config/MonetizationConfig.h"

#include <cstdint>

namespace Game::Runtime::Services::Economy {

class InterstitialsCooldown {
public:
    static constexpr const char* InterstitialsCountTag = "InterstitialsCount";
    static constexpr int32_t InterstitialsCountForReduceTime = 3;

    explicit InterstitialsCooldown(const Data::Configs::MonetizationConfig& config) : _config(config) {}

    // Right after the tutorial the count starts again at 0; otherwise it is read (3 when missing).
    void Run(bool afterTutorial);
    void AddInterstitial();
    float GetTime(bool isFirstStart, bool afterRewardedVideo) const;
    float GetDefaultTime() const { return GetTime(false, false); }
    int32_t InterstitialsTotal() const { return _interstitialsTotal; }

private:
    const Data::Configs::MonetizationConfig& _config;
    int32_t _interstitialsTotal = InterstitialsCountForReduceTime;
};

}  // namespace Game::Runtime::Services::Economy
