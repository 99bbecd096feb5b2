/*
 * Shows what the daily gems system offers now and sends presses back to it as claims. Refresh
 * rereads the whole state, on enable and on every change of the gems system or the player
 * features. With _showTimer off, the block hides itself once nothing can be claimed.
 */
#include "economy/ui/shop/DailyGemsView.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/shop/DailyGemsSystem.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/UIButton.h"
#include "economy/ui/shop/ShopTimer.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

void DailyGemsView::InjectDependencies(Engine::Di::Container& container) {
    _system = container.TryResolve<Services::Economy::DailyGemsSystem>();
    _features = container.TryResolve<Services::Economy::PlayerFeatures>();
}

void DailyGemsView::Awake() {
    if (_button)
        _press = _button->PressButtonEvent.Subscribe([this] {
            // The press does not say which kind of claim it is; the system decides. The button's
            // position goes along with it.
            if (_system) _system->TryClaim(_button->gameObject().transform().Position());
        });
    if (_freeGemsText) _freeGemsText->SetText(LocKeys::FreeGems());
    if (_dailyText) _dailyText->SetText(LocKeys::Daily());
    if (_jumpText) _jumpText->SetText(LocKeys::JumpInEveryDayForFreeGems());
    if (_claimText) _claimText->SetText(LocKeys::Claim());
}

void DailyGemsView::OnEnable() {
    if (_system) _shown += _system->OnStateChanged.Subscribe([this] { Refresh(); });
    if (_features) _shown += _features->OnStateChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void DailyGemsView::OnDisable() { _shown.Clear(); }

void DailyGemsView::Refresh() {
    if (!_system || !_button) return;
    if (_notification) _notification->SetActive(_system->HasNotification());
    // The free amount is also what stays on show when nothing can be claimed; only the ad branch
    // replaces it.
    int32_t count = _system->FreeAmount();
    // A free claim is checked first, so ads are offered only once it is not available.
    if (_system->CanClaimFree()) {
        _button->SetStyle(UIButton::ButtonStyle::Blue);
        _button->SetText(LocKeys::Claim());
        _button->SetInteractable(true);
    } else if (_system->CanWatchAds()) {
        count = _system->GetAdsAmount();
        const bool skipAds = _features && _features->SkipAds();
        _button->SetStyle(skipAds ? UIButton::ButtonStyle::Purple : UIButton::ButtonStyle::Green);
        const std::string prefix = skipAds ? LocKeys::Free() + " " : std::string("<sprite=5>");
        // With 1 of 3 ads claimed this reads "<sprite=5>1/3", or the free caption and "1/3" when
        // ads are skipped.
        _button->SetText(fmt::format("{0}{1}/{2}", prefix, _system->AdsClaimed(), _system->MaxAdsDaily()));
        _button->SetInteractable(true);
    } else {
        _button->SetStyle(UIButton::ButtonStyle::Gray);
        _button->SetText(LocKeys::Claim());
        _button->SetInteractable(false);
        // Hiding also ends the subscriptions through OnDisable, so later events do not bring the
        // block back; ShowIfNeeded has to.
        if (!_showTimer) gameObject().SetActive(false);
    }
    if (_gemsCount) _gemsCount->SetText(fmt::format("x{0}", count));
    if (!_timer) return;
    if (_showTimer)
        _timer->ShowTimer(_system->SecondsLeft());
    else
        _timer->HideTimer();
}

void DailyGemsView::ShowIfNeeded() {
    // Must come before the activation below, whose OnEnable already refreshes by this flag.
    _showTimer = false;
    const bool claimable = _system && (_system->CanClaimFree() || _system->CanWatchAds());
    gameObject().SetActive(claimable);
    // Covers a block that was already active, for which OnEnable does not run again.
    if (claimable) Refresh();
}

bool DailyGemsView::IsShown() const { return gameObject().ActiveSelf(); }

}  // namespace Game::Runtime::UI
