/*
 * Drives a countdown label: ShowTimer starts the synced timer and activates the object, ticks
 * rewrite the text, and the end of the countdown hides it.
 */
#include "economy/ui/shop/ShopTimer.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shared/texts/LocalizationExtension.h"

#include <cmath>

namespace Game::Runtime::UI {

using Util::Extensions::LocalizationExtension;

// The timer is made on first use with the _timerType set by then; changing the type later has no
// effect.
Utils::Timing::SyncedTimer& ShopTimer::Timer() {
    if (!_t) _t = std::make_unique<Utils::Timing::SyncedTimer>(_timerType);
    return *_t;
}

std::string ShopTimer::Format(int32_t seconds) const {
    std::string text = _timeFormat == TimeFormat::Digital ? LocalizationExtension::FormatTimeDigital(seconds)
                                                          : LocalizationExtension::FormatTimeVerbose(seconds);
    if (_withoutTimerIcon) return text;
    return std::string(timerIcon == TimerIcon::Light ? "<sprite=13>" : "<sprite=2>") + " " + text;
}

void ShopTimer::Write(float seconds) {
    // Fractions are cut off and negative times become zero: 3.9 is written as 3 seconds, -0.2 as
    // 0.
    if (_timerText) _timerText->SetText(Format(static_cast<int32_t>(std::max(0.0f, seconds))));
}

void ShopTimer::ShowTimer(int32_t seconds) {
    if (seconds < 2) {
        HideTimer();
        return;
    }
    auto& timer = Timer();
    timer.Stop();
    timer.Start(static_cast<float>(seconds));
    // A hidden label has no tick subscription yet, so its first value is written here, before it
    // appears.
    Write(static_cast<float>(seconds));
    gameObject().SetActive(true);
    if (_timerBg) _timerBg->SetActive(true);
}

void ShopTimer::HideTimer() {
    if (!IsShown()) return;
    // OnDisable only drops the subscriptions, so the countdown itself has to be stopped here.
    if (_t) _t->Stop();
    gameObject().SetActive(false);
}

void ShopTimer::SetTime(int32_t seconds) { Write(static_cast<float>(seconds)); }

bool ShopTimer::IsShown() const { return gameObject().ActiveSelf(); }

void ShopTimer::OnEnable() {
    auto& timer = Timer();
    _shown += timer.TimerValueChanged.Subscribe([this](float seconds, Utils::Timing::TimeChangingSource) { Write(seconds); });
    _shown += timer.TimerFinished.Subscribe([this] { HideTimer(); });
}

void ShopTimer::OnDisable() { _shown.Clear(); }

}  // namespace Game::Runtime::UI
