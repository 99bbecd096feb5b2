/*
 * Builds and runs a window with two faces: a quest that can start now, with its time limit and a
 * speed boost offer, or one still to come, with a countdown and an offer to start at once.
 * BuildTemplate creates the widgets for both, OnInit connects them once, and PostInit picks the
 * face and stores the callbacks. The countdown lives from a PostInit that is not ready until the
 * next PostInit or until the window is disabled. The ad buttons follow the player's features in
 * both faces.
 */
#include "hud/windows/quests/EventQuestStartWindow.h"

#include "economy/features/PlayerFeatures.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/texts/SumExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "hud/windows/quests/EventQuestBanner.h"
#include "economy/ui/shop/ShopTimer.h"

namespace Game::Runtime::UI {

using Util::Extensions::LocalizationExtension;
using Util::Extensions::SumExtensions;

namespace {
using Engine::Ui::RectTransform;

// One offer: a gem button and an ad button side by side.
void Offer(RectTransform& body, const char* name, UIButton*& gems, UIButton*& ads, Engine::GameObject*& root) {
    // Each offer takes this same spot at the bottom of the body, so two of them may exist together
    // but only one should be active.
    auto& offer = UiLook::Rect(name, body, {0.5f, 0.0f}, {800.0f, 140.0f}, {0.0f, 70.0f});
    // The parent object is handed out so that one SetActive call switches both buttons.
    root = &offer.gameObject();
    ButtonSpec gemsSpec;
    gemsSpec.Style = UIButton::ButtonStyle::Green;
    gemsSpec.Size = {370.0f, 130.0f};
    gemsSpec.Position = {-195.0f, 0.0f};
    gemsSpec.Text = " ";
    gems = &ButtonBuilder::Create(offer, "GemsButton", gemsSpec);
    // Copied from the gem button, so the pair keeps the same size; positions 390 apart with a
    // width of 370 leave a gap of 20.
    ButtonSpec adsSpec = gemsSpec;
    adsSpec.Style = UIButton::ButtonStyle::Purple;
    adsSpec.Position = {195.0f, 0.0f};
    ads = &ButtonBuilder::Create(offer, "AdsButton", adsSpec);
}
}  // namespace

void EventQuestStartWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {900.0f, 1180.0f});
    auto& window = root.AddComponent<EventQuestStartWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._titleText = frame.Title;
    const EventQuestBanner banner = EventQuestBanner::Build(*frame.Body, {0.0f, -20.0f});
    window._banner = banner.Picture;
    window._bannerIcon = banner.Icon;
    window._descriptionText = &UiLook::AddLabel(*frame.Body, "Description", "", UiLook::TextWindowBody,
                                                {800.0f, 110.0f}, {0.0f, -400.0f}, {0.5f, 1.0f});
    // The time limit, written once.
    auto& timerRect = UiLook::Rect("Timer", *frame.Body, {0.5f, 1.0f}, {300.0f, 80.0f}, {0.0f, -500.0f});
    UiLook::AddPanel(timerRect, UiLook::PanelDark).RaycastTarget = false;
    // The timer component gets its text and background by hand here; PostInit later gives it the
    // time to show.
    auto& timer = timerRect.gameObject().AddComponent<ShopTimer>();
    timer._timerText = &UiLook::AddLabel(timerRect, "Text", "", UiLook::TextHudValue, {280.0f, 70.0f});
    timer._timerBg = &timerRect.gameObject();
    timer._timeFormat = ShopTimer::TimeFormat::Digital;
    window._shopTimer = &timer;
    ButtonSpec action;
    action.Style = UIButton::ButtonStyle::Blue;
    action.Size = {460.0f, 130.0f};
    // Under the time limit: the button, then the offer's line and its two buttons at the bottom.
    action.Anchor = {0.5f, 0.0f};
    // Heights are counted from the bottom edge of the body: the offers at 70, their line of text
    // at 195 and this button at 310.
    action.Position = {0.0f, 310.0f};
    action.Text = " ";
    window._actionButton = &ButtonBuilder::Create(*frame.Body, "ActionButton", action);
    window._bottomText = &UiLook::AddLabel(*frame.Body, "BottomText", "", UiLook::TextWindowBody, {800.0f, 80.0f},
                                           {0.0f, 195.0f}, {0.5f, 0.0f});
    // The two offers overlap until PostInit turns one on and the other off.
    Offer(*frame.Body, "SpeedBooster", window._speedGemsButton, window._speedAdsButton, window._speedBooster);
    Offer(*frame.Body, "StartNow", window._startNowGemsButton, window._startNowAdsButton, window._startNow);
    window._eventQuestBannerProvider = Gameplay::UI::Util::EventQuestBannerProvider::Default();
}

void EventQuestStartWindow::OnInit() {
    // Null when there is no container or no such service; ads then count as not skipped.
    _playerFeatures = _diContainer ? _diContainer->TryResolve<Services::Economy::PlayerFeatures>() : nullptr;
    // Both offers share one price and one ad text, so each string is made once.
    const std::string gems = SumExtensions::GetGemsPrice(GemsPrice);
    const std::string ad = LocalizationExtension::AdsButtonText();
    for (auto* button : {_speedGemsButton, _startNowGemsButton})
        if (button) button->SetText(gems);
    for (auto* button : {_speedAdsButton, _startNowAdsButton})
        if (button) button->SetText(ad);
    if (_actionButton) _presses += _actionButton->PressButtonEvent.Subscribe([this] { ActionClick(); });
    // The two gem buttons raise the same callback. The caller tells a speed boost from an early
    // start by the ready value it passed to PostInit, not by the click.
    for (auto* button : {_speedGemsButton, _startNowGemsButton})
        if (button) _presses += button->PressButtonEvent.Subscribe([this] { GemsClick(); });
    for (auto* button : {_speedAdsButton, _startNowAdsButton})
        if (button) _presses += button->PressButtonEvent.Subscribe([this] { AdsClick(); });
    // Closing goes through its own callback, so the caller may treat it differently from the
    // action button.
    _presses += OnCloseEvent.Subscribe([this](BaseUIWindow&) { CloseClick(); });
}

// Here timeSeconds has two meanings: the limit for completing the quest when ready is true, and
// the wait until it becomes available when it is false. Each branch sets the visibility of both
// offers and the timer, so the window can be switched from one face to the other.
void EventQuestStartWindow::PostInit(bool ready, int32_t timeSeconds, const std::string& title,
                                     const Data::Configs::EventPlace& place, Click actionClick, Click gemsClick,
                                     Click adsClick, Click closeClick) {
    if (_titleText) _titleText->SetText(title);
    // The close button is offered only while the quest is not ready; a ready quest leaves the
    // action button and the boost offer.
    if (CloseButton()) CloseButton()->gameObject().SetActive(!ready);
    // Must come before the branches: a countdown left from an earlier call would go on writing its
    // time over the new text of the action button.
    StopTimer();
    if (ready) {
        if (_descriptionText) _descriptionText->SetText(LocKeys::HurryCompleteTheQuestBefore());
        if (_bottomText) _bottomText->SetText(LocKeys::UseSpeedBoostToFinishFaster());
        if (_shopTimer) {
            _shopTimer->gameObject().SetActive(true);
            _shopTimer->SetTime(timeSeconds);
        }
        if (_actionButton) {
            _actionButton->SetStyle(UIButton::ButtonStyle::Blue);
            _actionButton->SetText(LocKeys::Start());
        }
        if (_speedBooster) _speedBooster->SetActive(true);
        if (_startNow) _startNow->SetActive(false);
    } else {
        if (_descriptionText) _descriptionText->SetText(LocKeys::NewQuestDiscoveredAvailable());
        if (_bottomText) _bottomText->SetText(LocKeys::StartNow());
        if (_shopTimer) _shopTimer->gameObject().SetActive(false);
        if (_actionButton) {
            _actionButton->SetStyle(UIButton::ButtonStyle::Gray);
            // Shows the full wait at once, without depending on when the timer first reports a
            // value.
            _actionButton->SetText(LocalizationExtension::FormatTimeVerbose(timeSeconds));
        }
        if (_speedBooster) _speedBooster->SetActive(false);
        if (_startNow) _startNow->SetActive(true);
        _timer = std::make_unique<Utils::Timing::SyncedTimer>(Utils::Timing::TimerType::OneSecTick,
                                                              static_cast<float>(timeSeconds));
        // Subscribed before Start, so a value reported during the start is not missed. The cast
        // drops the fraction: 59.8 seconds is formatted as 59.
        _timerSubscription = _timer->TimerValueChanged.Subscribe([this](float seconds, auto) {
            if (_actionButton) _actionButton->SetText(LocalizationExtension::FormatTimeVerbose(static_cast<int32_t>(seconds)));
        });
        _timer->Start();
    }
    _actionClick = std::move(actionClick);
    _gemsClick = std::move(gemsClick);
    _adsClick = std::move(adsClick);
    _closeClick = std::move(closeClick);
    // The provider's reference is used only within this call, while the provider is a member of
    // the window.
    EventQuestBanner::Apply(_eventQuestBannerProvider.GetSprite(place), _banner, _bannerIcon);
    RefreshAdsButtons();
}

std::string EventQuestStartWindow::ActionText() const {
    // Gives an empty string when the button or its label is missing.
    return _actionButton && _actionButton->Label() ? _actionButton->Label()->GetText() : std::string();
}

void EventQuestStartWindow::StopTimer() {
    // The subscription goes first, so nothing that happens while the timer stops can reach the
    // button. Calling this with no timer running is harmless, which PostInit relies on at its
    // first call.
    _timerSubscription.Reset();
    if (_timer) _timer->Stop();
    _timer.reset();
}

void EventQuestStartWindow::RefreshAdsButtons() {
    // The buttons of the hidden offer are set too. Their own flags are then already right when
    // PostInit shows that offer.
    const bool skipAds = _playerFeatures && _playerFeatures->SkipAds();
    for (auto* button : {_speedAdsButton, _startNowAdsButton})
        if (button) button->gameObject().SetActive(!skipAds);
}

void EventQuestStartWindow::OnEnable() {
    // Listens only while enabled; the refresh below makes up for changes missed in between.
    if (_playerFeatures)
        _featuresSubscription = _playerFeatures->OnStateChanged.Subscribe([this] { RefreshAdsButtons(); });
    RefreshAdsButtons();
}

void EventQuestStartWindow::OnDisable() {
    // The countdown is destroyed, not paused. OnEnable does not bring it back, so a window shown
    // again needs a new PostInit to count down.
    StopTimer();
    _featuresSubscription.Reset();
}

}  // namespace Game::Runtime::UI
