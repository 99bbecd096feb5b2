/*
 * Sells a timed booster and follows it while it runs. A press goes through TryActivate, which
 * takes gems, a free use or an ad and then calls StartBooster; that lengthens the followed booster
 * or starts one, and Adopt subscribes to its timer. Timer updates reach the button as a formatted
 * time and a fraction. _workedBooster is borrowed from the booster manager, so Forget clears it
 * when the booster ends or the button is released.
 */
#include "economy/ads/BoosterAdsButtonWorker.h"

#include "economy/ads/AdsManager.h"
#include "economy/ads/IFreeBoosterUses.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "economy/ui/ads/AdsButtonWindow.h"

#include <cmath>
#include <fmt/format.h>

namespace Game::Runtime::Services::Economy {

BoosterAdsButtonWorker::BoosterAdsButtonWorker(const Data::Configs::BaseAdsButtonData& data,
                                               Engine::Di::Container& container)
    : BaseAdsButtonWorker(data, container) {}

int32_t BoosterAdsButtonWorker::ActiveTime() const { return _boosterManager.GetBoosterActiveTime(_data.Type); }

float BoosterAdsButtonWorker::BoosterTimeLeft() const { return _workedBooster ? _workedBooster->RemeiningTime : 0.0f; }

std::string BoosterAdsButtonWorker::GetFormatTime(float seconds) {
    const float clamped = std::max(0.0f, seconds);
    const int minutes = static_cast<int>(std::floor(clamped / 60.0f));
    // For 125.7 s this is 2 minutes and 5.7 s floored to 5, printed as 2:05.
    const int rest = static_cast<int>(std::floor(clamped - static_cast<float>(minutes) * 60.0f));
    return fmt::format("{:d}:{:02d}", minutes, rest);
}

void BoosterAdsButtonWorker::SetWindowButtons(UI::AdsButtonWindow& window, bool skipAds) {
    if (_freeUses && _freeUses->IsFreeUseBooster(_data.Type)) {
        window.SetGetButtonState(true, false, true, GemsPrice);
        return;
    }
    const bool more = _workedBooster && _workedBooster->RemeiningTime > 0.0f;
    // With ads skipped, the button is set inactive once the running booster has been appended to;
    // without the skip it stays active.
    const bool active = !(skipAds && _workedBooster && _workedBooster->AppendsCount() > 0);
    window.SetGetButtonState(skipAds, more, active, GemsPrice);
    if (!skipAds) window.ShowNoAdsPassFeature();
}

void BoosterAdsButtonWorker::TryActivate(const glm::vec3&, bool gems) {
    if (IsReleased()) return;
    if (!_data.Cumulative) {
        if (IsActivated()) return;
        // A one-off button whose booster already runs has nothing left to sell.
        if (_boosterManager.IsHasBooster(_data.Type)) {
            Release();
            return;
        }
    }
    // The ad may answer after the worker is gone; the weak pointer lets the callback notice that
    // before it touches this.
    std::weak_ptr<int> life = _life;
    auto start = [this, life] {
        if (!life.expired()) StartBooster(-1, false);
    };
    // Gems are handled before the free use, so paying with gems leaves the free use unspent.
    if (gems) {
        if (_gemsSpendSystem.TrySpendGems(GemsPrice, "boosters", _data.Placement)) start();
        return;
    }
    if (_freeUses && _freeUses->IsFreeUseBooster(_data.Type)) {
        _freeUses->SetUsedBooster(_data.Type);
        start();
        return;
    }
    if (IsCanShowAds()) _adsManager.TryShowRewardAd(_data.Placement, start, {});
}

void BoosterAdsButtonWorker::ActivateWithRemainingTime(int32_t seconds) { StartBooster(seconds, false); }

void BoosterAdsButtonWorker::StartAnyway() { StartBooster(-1, true); }

void BoosterAdsButtonWorker::StartBooster(int32_t seconds, bool canAppend) {
    // Lengthening keeps the booster already followed and its subscriptions; seconds plays no part
    // on this path.
    if (_workedBooster && (canAppend || _data.Cumulative)) {
        _boosterManager.AppendTime(*_workedBooster);
        CloseWindow();
        PublishTime();
        return;
    }
    Booster* booster = nullptr;
    if (!_workedBooster && _data.Cumulative && _boosterManager.IsHasBooster(_data.Type)) {
        // The same booster already runs (restored, or started elsewhere): what was paid for is
        // one more cycle of it, not nothing.
        const int32_t cycle = seconds > 0 ? seconds : _boosterManager.GetBoosterActiveTime(_data.Type);
        // A positive seconds is used as the cycle, while -1 falls back to the type's active time.
        // Failure releases the button, since it would have no booster to follow.
        if (!_boosterManager.TryActiveOrAppendBooster(_data.Type, booster, cycle, true) || !booster) {
            Release();
            return;
        }
    } else if (!_boosterManager.TryActiveOrAppendBooster(_data.Type, booster, seconds, false) || !booster) {
        Release();
        return;
    }
    // Adopted before OnActivated raises its event, so a handler that asks for BoosterTimeLeft
    // already sees the running booster.
    Adopt(*booster);
    OnActivated();
    PublishTime();
}

void BoosterAdsButtonWorker::Adopt(Booster& booster) {
    _boosterSubscriptions.Clear();
    _workedBooster = &booster;
    _boosterSubscriptions += booster.OnUpdateTimerEvent.Subscribe([this](Booster&, float left, float max) {
        UpdateTimeEvent(GetFormatTime(left), max > 0.0f ? left / max : 0.0f);
    });
    _boosterSubscriptions += booster.ActiveEndEvent.Subscribe([this](Booster&) {
        // Forget comes first, so BoosterTimeLeft already gives 0 to whoever hears the events
        // below. A cumulative button stays and publishes an empty time, ready for the next press.
        Forget();
        if (!_data.Cumulative) {
            Release();
            return;
        }
        UpdateTimeEvent(std::nullopt, 0.0f);
    });
}

void BoosterAdsButtonWorker::PublishTime() {
    if (!_workedBooster) return;
    const float max = _workedBooster->MaxTime;
    UpdateTimeEvent(GetFormatTime(_workedBooster->RemeiningTime), max > 0.0f ? _workedBooster->RemeiningTime / max : 0.0f);
}

void BoosterAdsButtonWorker::Forget() {
    _boosterSubscriptions.Clear();
    _workedBooster = nullptr;
}

void BoosterAdsButtonWorker::OnClose() { Forget(); }

}  // namespace Game::Runtime::Services::Economy
