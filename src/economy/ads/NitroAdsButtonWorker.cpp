/*
 * Grants one nitro refill through either of two paths, gems or a rewarded ad. Both meet in Refill,
 * which fills the tank, marks the offer activated and releases it, in that order.
 */
#include "economy/ads/NitroAdsButtonWorker.h"

#include "economy/ads/AdsManager.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"
#include "train/nitro/NitroController.h"
#include "economy/ui/ads/AdsButtonWindow.h"

namespace Game::Runtime::Services::Economy {

NitroAdsButtonWorker::NitroAdsButtonWorker(const Data::Configs::BaseAdsButtonData& data, Engine::Di::Container& container)
    : BaseAdsButtonWorker(data, container),
      _nitroController(container.Resolve<Gameplay::GameMode::Nitro::NitroController>()),
      _nitroConfig(container.Resolve<Data::Configs::MainConfig>().AutopilotConfig.NitroConfig) {}

float NitroAdsButtonWorker::LitersCount() const { return _nitroConfig.RefillAmount; }

int32_t NitroAdsButtonWorker::RefillGemCost() const { return _nitroConfig.RefillGemCost; }

// The refill is never free: owners of the no-ads pass buy it for gems, and the price shown is the
// price charged.
void NitroAdsButtonWorker::SetWindowButtons(UI::AdsButtonWindow& window, bool skipAds) {
    window.SetGetButtonState(false, false, true, RefillGemCost());
    if (skipAds) window.HideAdsButton();
}

void NitroAdsButtonWorker::TryActivate(const glm::vec3&, bool gems) {
    if (IsActivated() || IsReleased()) return;
    if (gems) {
        // The refill follows only a successful spend, so a failed payment leaves the offer open.
        if (_gemsSpendSystem.TrySpendGems(RefillGemCost(), "nitro", _data.Placement)) Refill();
        return;
    }
    if (!IsCanShowAds()) return;
    // The ad may end after this worker is gone, so the callback tests _life before it touches the
    // object.
    std::weak_ptr<int> life = _life;
    _adsManager.TryShowRewardAd(_data.Placement, [this, life] {
        if (!life.expired()) Refill();
    }, {});
}

void NitroAdsButtonWorker::Refill() {
    // Tested again because the ad's callback comes later than the checks in TryActivate, and the
    // offer may have been activated meanwhile.
    if (IsActivated()) return;
    _nitroController.RefillByAds();
    OnActivated();
    Release();
}

}  // namespace Game::Runtime::Services::Economy
