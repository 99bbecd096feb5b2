/*
 * Builds the offer window and fills it from a model, without deciding anything about payment
 * itself. BuildTemplate creates the parts and stores pointers to them, OnInit passes the two
 * buttons' presses on as the window's own events, and PostInit writes the offer's texts, icon and
 * timer. The caller then sets the buttons through SetGetButtonState and may ask for the pass card.
 * That card appears after a delay, and a generation counter shared by its show and hide methods
 * cancels a wait that is out of date.
 */
#include "economy/ui/ads/AdsButtonWindow.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/Localization.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/buttons/UIButton.h"
#include "economy/ui/ads/AdsButtonLook.h"
#include "economy/ui/ads/IAdsButtonModel.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "economy/ui/offers/NoAdsPopup.h"
#include "economy/ui/shop/ShopTimer.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using Data::Configs::AdsRewardType;
using Engine::Ui::RectTransform;
using Util::Extensions::SumExtensions;

namespace {

constexpr glm::vec2 PanelSize{860.0f, 1080.0f};  // tall enough for the running timer over the two price buttons
constexpr glm::vec4 EffectGreen{0.2f, 0.62f, 0.22f, 1.0f};
constexpr glm::vec4 Ink{0.29f, 0.23f, 0.16f, 1.0f};

// Takes any number of values, so one helper serves texts with one placeholder and texts with an
// opening and a closing tag. A mismatch gives the raw text instead of an exception.
template <class... Args>
std::string FormatSafe(const std::string& text, Args&&... args) {
    try {
        return fmt::format(fmt::runtime(text), std::forward<Args>(args)...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

// The small no-ads-pass card that slides in under the offer.
NoAdsPopup& BuildTeaser(RectTransform& root) {
    // Placed from the middle of its parent: the centre is at -640 and half the height is 85, so
    // the top edge lies at -555, just past half of the 1080 panel height, 540.
    auto& card = UiLook::Rect("NoAdsPassPopup", root, {0.5f, 0.5f}, {780.0f, 170.0f}, {0.0f, -640.0f});
    UiLook::AddPanel(card, UiLook::PanelWindow, {0.93f, 0.88f, 1.0f, 1.0f}).RaycastTarget = false;
    NoAdsPopup::Parts parts;
    parts.Type = Data::OfferType::NoAdsPass;
    parts.IsBuy = false;
    auto& crown = UiLook::Rect("Crown", card, {0.0f, 0.5f}, {96.0f, 96.0f}, {22.0f, 0.0f});
    UiLook::AddIcon(crown, 10, {0.98f, 0.76f, 0.2f, 1.0f}).RaycastTarget = false;
    parts.Crown = &crown.gameObject();
    parts.Title = &UiLook::AddLabel(card, "Title", "", UiLook::TextWindowBody, {270.0f, 60.0f}, {134.0f, 30.0f},
                                    {0.0f, 0.5f});
    parts.Title->Settings.Bold = true;
    parts.Title->Settings.AlignX = Engine::TextAlignX::Left;
    parts.Title->Settings.AutoSize = true;
    parts.Perks[0] = &UiLook::AddLabel(card, "Perk1", "", UiLook::TextWindowBody, {270.0f, 70.0f}, {134.0f, -32.0f},
                                       {0.0f, 0.5f});
    parts.Perks[0]->Settings.AlignX = Engine::TextAlignX::Left;
    parts.Perks[0]->Settings.AutoSize = true;
    parts.Perks[0]->Settings.MaxSize = 26.0f;
    parts.Title->Settings.MaxSize = 40.0f;
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Purple;
    spec.Size = {230.0f, 110.0f};
    spec.Anchor = {1.0f, 0.5f};
    spec.Position = {-130.0f, 0.0f};
    spec.Text = "$0.00";
    parts.ActionButton = &ButtonBuilder::Create(card, "ActionButton", spec);
    auto& popup = card.gameObject().AddComponent<NoAdsPopup>();
    popup.SetParts(parts);
    // Built hidden; ShowTeaserAsync is what turns it on.
    card.gameObject().SetActive(false);
    return popup;
}

}  // namespace

void AdsButtonWindow::BuildTemplate(Engine::GameObject& root) {
    AdsButtonLook::Install();
    const WindowFrame frame = WindowLayout::Build(root, "", PanelSize);
    auto& window = root.AddComponent<AdsButtonWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._title = frame.Title;
    RectTransform& body = *frame.Body;

    auto& halo = UiLook::Rect("IconHalo", body, {0.5f, 1.0f}, {230.0f, 230.0f}, {0.0f, -40.0f});
    auto& haloImage = halo.gameObject().AddComponent<Engine::Ui::Image>();
    haloImage.SetSprite(UiLook::Sprite(UiLook::ButtonSpriteName(3)));
    haloImage.Type = Engine::Ui::ImageType::Sliced;
    haloImage.RaycastTarget = false;
    auto& icon = UiLook::Rect("Icon", halo, {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, 6.0f});
    window._icon = &UiLook::AddIcon(icon, "ads_icons/all_income");
    window._icon->RaycastTarget = false;

    window._effectMultiplier = &UiLook::AddLabel(body, "EffectMultiplier", "", UiLook::TextWindowTitle, {600.0f, 90.0f},
                                                 {0.0f, -285.0f}, {0.5f, 1.0f});
    window._effectMultiplier->Settings.Color = EffectGreen;
    window._effectMultiplier->Settings.FontSize = 76.0f;

    window._description = &UiLook::AddLabel(body, "Description", "", UiLook::TextWindowBody, {720.0f, 120.0f},
                                            {0.0f, -385.0f}, {0.5f, 1.0f});
    window._description->Settings.AutoSize = true;
    window._description->Settings.Color = Ink;

    auto& duration = UiLook::Rect("Duration", body, {0.5f, 1.0f}, {420.0f, 70.0f}, {0.0f, -525.0f});
    UiLook::AddPanel(duration, UiLook::PanelInset).RaycastTarget = false;
    window._durationText = &UiLook::AddLabel(duration, "Text", "", UiLook::TextWindowBody, {400.0f, 64.0f});
    window._durationText->Settings.Bold = true;
    window._durationText->Settings.Color = Ink;
    // The panel is kept apart from its text so that PostInit can hide both at once for an offer
    // without a duration.
    window._durationTextContainer = &duration.gameObject();

    auto& timer = UiLook::Rect("Timer", body, {0.5f, 1.0f}, {240.0f, 56.0f}, {0.0f, -608.0f});
    UiLook::AddPanel(timer, UiLook::PanelDark).RaycastTarget = false;
    window._timer = &timer.gameObject().AddComponent<ShopTimer>();
    window._timer->_timerText = &UiLook::AddLabel(timer, "Text", "", UiLook::TextHudLabel, {228.0f, 50.0f});
    // The timer's background is the object that carries the timer itself, and it starts hidden
    // until a time is set.
    window._timer->_timerBg = &timer.gameObject();
    timer.gameObject().SetActive(false);

    ButtonSpec gems;
    gems.Style = UIButton::ButtonStyle::Blue;
    gems.Size = {330.0f, 140.0f};
    gems.Anchor = {0.5f, 0.0f};
    gems.Position = {-185.0f, 90.0f};
    gems.Text = "<sprite=10>10";
    window._gemsGetButton = &ButtonBuilder::Create(body, "GemsGetButton", gems);
    // Copied from the gems button, so size and anchor stay equal and a change to them above moves
    // both. The centres are 370 apart and each button is 330 wide, which leaves a gap of 40.
    ButtonSpec ads = gems;
    ads.Style = UIButton::ButtonStyle::Green;
    ads.Position = {185.0f, 90.0f};
    ads.Text = "<sprite=5> Free";
    window._adsGetButton = &ButtonBuilder::Create(body, "AdsGetButton", ads);

    // Hung on the container rather than the body, as the card sits outside the offer's own
    // content.
    window._noAdsPassPopup = &BuildTeaser(*frame.Container);
}

// The buttons are used without a null check here and in SetGetButtonState, so the window has to
// come from BuildTemplate, which sets both.
void AdsButtonWindow::OnInit() {
    _presses += _gemsGetButton->PressButtonEvent.Subscribe([this] { OnGemsGetClicked(); });
    _presses += _adsGetButton->PressButtonEvent.Subscribe([this] { OnRewardVideoClicked(); });
}

// Hiding on both sides means a reopened window never starts with the card of its last use. It also
// means that ShowNoAdsPassFeature has to be called after the window is enabled, or its wait is
// cancelled.
void AdsButtonWindow::OnEnable() { HideNoAdsPassFeature(); }
void AdsButtonWindow::OnDisable() { HideNoAdsPassFeature(); }

void AdsButtonWindow::PostInit(const IAdsButtonModel& model) {
    const auto& data = model.MyData();
    // The name sent to analytics at the end: the reward type, replaced by the booster type below
    // when the offer has one.
    std::string name(Engine::EnumName(data.RewardType));
    // Cleared first, so a time left from an earlier offer cannot stay; only a running booster
    // shows it again.
    if (_timer) _timer->HideTimer();
    if (_icon) {
        if (data.RewardType == AdsRewardType::SoftCurrency)
            _icon->SetSprite(0);
        else if (!_icon->SetSprite(std::string_view(data.Icon)))
            _icon->SetSprite(5);
    }
    // An offer without a key shows a blank text and the lookup is skipped.
    if (_title) _title->SetText(data.Title.empty() ? std::string() : Localization::Get(data.Title));
    if (_description) _description->SetText(data.Explanation.empty() ? std::string() : Localization::Get(data.Explanation));
    // Each case sets the effect text and the duration panel explicitly, because the same window
    // may have shown another kind of offer before.
    switch (data.RewardType) {
        case AdsRewardType::Nitro:
            if (_effectMultiplier) _effectMultiplier->SetText("");
            if (_durationText)
                _durationText->SetText(FormatSafe(LocKeys::L(), FormatSafe("+{0}.0", static_cast<int>(model.LitersCount()))));
            if (_durationTextContainer) _durationTextContainer->SetActive(true);
            // Replaces the explanation written above, so it must come after it. The two colour
            // tags fill the text's placeholders and tint the words between them.
            if (model.OutOfNitro() && _description)
                _description->SetText(FormatSafe(LocKeys::OutOfNitro1Refill(), "<color=#FFB4A0>", "</color>"));
            break;
        case AdsRewardType::Booster:
            if (_effectMultiplier) _effectMultiplier->SetText(data.Description);
            if (_durationTextContainer) _durationTextContainer->SetActive(true);
            if (model.BoosterTimeLeft() > 0.0f && _timer) _timer->ShowTimer(static_cast<int32_t>(model.BoosterTimeLeft()));
            // Whole minutes: 600 seconds read as 10, and a remainder is dropped.
            if (_durationText) _durationText->SetText(FormatSafe(LocKeys::For0Min(), model.ActiveTime() / 60));
            if (const auto type = model.TryGetBoosterType()) name = std::string(Engine::EnumName(*type));
            break;
        case AdsRewardType::SoftCurrency:
            if (_effectMultiplier)
                _effectMultiplier->SetText("+" + SumExtensions::GetPriceNoSprite(SumExtensions::Multiply(model.RewardSumAmount())));
            // A coin sum has no duration to show.
            if (_durationTextContainer) _durationTextContainer->SetActive(false);
            break;
    }
    Services::Analytics::GameAnalyticsService::Instance().OpenAdsButtonWindow(name);
}

// With isFree false both ways to pay are offered and active is ignored. With isFree true only the
// ad button is left: more picks its wording, and active decides whether it is purple and pressable
// or gray and locked.
void AdsButtonWindow::SetGetButtonState(bool isFree, bool more, bool active, int32_t gemsCount) {
    const std::string ad(SumExtensions::AdSprite);
    if (!isFree) {
        _gemsGetButton->gameObject().SetActive(true);
        _adsGetButton->gameObject().SetActive(true);
        _gemsGetButton->SetText(SumExtensions::GetGemsPrice(gemsCount));
        _adsGetButton->SetText(FormatSafe(more ? LocKeys::More() : LocKeys::FreeA(), ad));
        // Style and interactability are set again because an earlier free state may have left the
        // button gray and locked.
        _adsGetButton->SetStyle(UIButton::ButtonStyle::Green);
        _adsGetButton->SetInteractable(true);
        return;
    }
    _gemsGetButton->gameObject().SetActive(false);
    _adsGetButton->gameObject().SetActive(true);
    _adsGetButton->SetText(more ? LocKeys::GetMore() : LocKeys::GetFree());
    _adsGetButton->SetStyle(active ? UIButton::ButtonStyle::Purple : UIButton::ButtonStyle::Gray);
    _adsGetButton->SetInteractable(active);
}

// Call it after SetGetButtonState, which turns this button back on in both of its branches.
void AdsButtonWindow::HideAdsButton() { _adsGetButton->gameObject().SetActive(false); }

void AdsButtonWindow::ShowNoAdsPassFeature() {
    if (!_noAdsPassPopup) return;
    // Each request takes a new number. If a first call takes 5 and a second takes 6 within the
    // half second, the first wakes, finds 6 and leaves, so the card pops in once.
    ShowTeaserAsync(++_teaserGeneration, Engine::Async::LifetimeToken(*this)).Forget();
}

// After half a second of game time the card pops in, unless it was hidden meanwhile.
Engine::Task<void> AdsButtonWindow::ShowTeaserAsync(int generation, Engine::CancellationToken token) {
    co_await Engine::Async::Delay(0.5f);
    // The token is tested first, because the members after it may be read only while the window
    // still exists.
    if (token.IsCancellationRequested() || generation != _teaserGeneration || !_noAdsPassPopup) co_return;
    _noAdsPassPopup->gameObject().SetActive(true);
    _noAdsPassPopup->SetContext("ads_button_popup");
    _teaserTween = Util::Extensions::UIExtensions::Show(_noAdsPassPopup->transform());
}

void AdsButtonWindow::HideNoAdsPassFeature() {
    // Raising the number also cancels a card that is still waiting to appear, which has no tween
    // to kill yet.
    ++_teaserGeneration;
    Util::Extensions::UIExtensions::KillActive(_teaserTween);
    _teaserTween.reset();
    if (_noAdsPassPopup) _noAdsPassPopup->gameObject().SetActive(false);
}

void AdsButtonWindow::SetTimerTime(int32_t seconds) {
    if (_timer) _timer->ShowTimer(seconds);
}

}  // namespace Game::Runtime::UI
