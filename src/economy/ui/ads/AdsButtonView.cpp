/*
 * Builds and drives one HUD button that offers a reward for an ad. Template lays out the objects
 * and leaves the view raw pointers to the parts it changes later; Init then ties the view to a
 * model, fills the texts and subscribes to the model's events. From there the model drives the
 * look through those events, and a press goes back to it through TryShowWindow. When the model
 * closes, Reclaim cuts both links, plays the exit and raises OnReclaimEvent last.
 */
#include "economy/ui/ads/AdsButtonView.h"

#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/buttons/UIButton.h"
#include "economy/ui/ads/AdsButtonLook.h"
#include "economy/ui/ads/IAdsButtonModel.h"
#include "ui/look/UiLook.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using Data::Configs::AdsRewardType;
using Engine::Ui::RectTransform;
using Util::Extensions::UIExtensions;

namespace {

constexpr glm::vec2 ButtonSize{100.0f, 100.0f};
constexpr glm::vec4 BarIdle{0.35f, 0.8f, 0.3f, 1.0f};
constexpr glm::vec4 BarRunning{1.0f, 0.78f, 0.2f, 1.0f};

// A text whose placeholders do not fit reads as it is.
std::string FormatSafe(const std::string& text, const std::string& value) {
    // fmt::runtime moves the format check to run time, since the text is not known earlier. A
    // "{:d}" in it would throw for a string value and give the text back unchanged; a text with no
    // placeholder just ignores the value.
    try {
        return fmt::format(fmt::runtime(text), value);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}  // namespace

Engine::ObjectTemplate AdsButtonView::Template(std::string name, UIButton::ButtonStyle style, bool coinIcon) {
    // Captured by value, so the builder still has both settings after Template has returned.
    return Engine::ObjectTemplate(std::move(name), [style, coinIcon](Engine::GameObject& rootObject) {
        UiLook::Install();
        AdsButtonLook::Install();
        rootObject.SetName("AdsButtonView");
        auto& root = rootObject.AddComponent<RectTransform>();
        root.SetAnchor({0.5f, 1.0f}, {0.5f, 1.0f});
        root.SetSizeDelta({112.0f, 136.0f});
        root.SetAnchoredPosition({0.0f, 0.0f});
        auto& view = rootObject.AddComponent<AdsButtonView>();

        // The lifetime ring around the face.
        auto& ringRect = UiLook::Rect("Ring", root, {0.5f, 1.0f}, {112.0f, 112.0f}, {0.0f, 0.0f});
        auto* ringSprite = UiLook::Sprite(AdsButtonLook::Ring);
        auto& ring = ringRect.gameObject().AddComponent<Engine::Ui::Image>();
        ring.SetSprite(ringSprite);
        ring.Type = Engine::Ui::ImageType::Filled;
        ring.Fill = Engine::Ui::FillMethod::Radial360;
        ring.FillOrigin = 2;
        ring.Color = {1.0f, 0.35f, 0.3f, 1.0f};
        // The ring and the other decorations take no raycasts, so a touch on them does not keep
        // the press from the button.
        ring.RaycastTarget = false;
        view._ring = &ring;

        ButtonSpec spec;
        spec.Style = style;
        spec.Size = ButtonSize;
        spec.Anchor = {0.5f, 1.0f};
        spec.Position = {0.0f, -6.0f};
        // Renamed after its offer by Init, so a run can tap it by name.
        auto& button = ButtonBuilder::Create(root, "AdsButton", spec);
        auto& face = *button.gameObject().GetComponent<RectTransform>();
        view._pressButton = &button;
        view._buttonBg = button.gameObject().GetComponent<Engine::Ui::Image>();

        // The icon in the upper part of the face, the words on one line under it, clear of each
        // other. A booster's or the nitro's picture is the offer's own, set by Init.
        auto& iconRect = UiLook::Rect("Icon", face, {0.5f, 0.5f}, {52.0f, 52.0f}, {0.0f, 17.0f});
        if (coinIcon) {
            view._icon = &UiLook::AddIcon(iconRect, 0);
        } else {
            // The picture is not known yet and may have any proportions, so it keeps its aspect
            // inside the square.
            view._icon = &iconRect.gameObject().AddComponent<Engine::Ui::Image>();
            view._icon->PreserveAspect = true;
        }
        view._icon->RaycastTarget = false;
        // Remembered so that Init leaves the coin in place instead of putting the offer's picture
        // over it.
        view._coinIcon = coinIcon;

        view._descriptionText = &UiLook::AddLabel(face, "Description", "", UiLook::TextHudLabel, {92.0f, 30.0f}, {0.0f, -28.0f});
        view._descriptionText->Settings.Wrap = false;
        view._descriptionText->Settings.AutoSize = true;
        view._descriptionText->Settings.MaxSize = 26.0f;

        auto& badge = UiLook::Rect("AdsIcon", face, {1.0f, 1.0f}, {40.0f, 40.0f}, {-2.0f, -2.0f});
        UiLook::AddIcon(badge, 5).RaycastTarget = false;
        // Kept as a transform because the pulse scales it; SetState reaches the same object
        // through it to show or hide the badge.
        view._adsIcon = &badge.transform();

        // Under the face: "Free", or the booster's time left over a filling bar.
        auto& bar = UiLook::Rect("TimerProgressBar", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {104.0f, 30.0f}, {0.0f, 0.0f});
        UiLook::AddPanel(bar, UiLook::PanelDark).RaycastTarget = false;
        auto& fillRect = UiLook::Fill("Fill", bar, 4.0f);
        auto& fill = fillRect.gameObject().AddComponent<Engine::Ui::Image>();
        fill.SetSprite(&Engine::SpriteAtlas::Default().White());
        fill.Type = Engine::Ui::ImageType::Filled;
        fill.Fill = Engine::Ui::FillMethod::Horizontal;
        fill.Color = BarIdle;
        fill.RaycastTarget = false;
        view._timerFill = &fill;
        view._timerText = &UiLook::AddLabel(bar, "Text", LocKeys::Free(), UiLook::TextHudLabel, {98.0f, 28.0f});
        view._timerText->Settings.AutoSize = true;
        view._timerText->Settings.MaxSize = 24.0f;
        view._timerBar = &bar.gameObject();

        view._idleColor = glm::vec4(1.0f);
        view._runningColor = {0.85f, 1.0f, 0.8f, 1.0f};
    });
}

UIButton::ButtonStyle AdsButtonView::StyleOf(Data::Configs::AdsRewardType type, std::optional<Data::BoosterType> booster) {
    switch (type) {
        case AdsRewardType::SoftCurrency: return UIButton::ButtonStyle::Yellow;
        case AdsRewardType::Nitro: return UIButton::ButtonStyle::Purple;
        default: break;
    }
    // An empty optional is unequal to any booster type, so a booster offer that names none also
    // ends up blue.
    return booster == Data::BoosterType::AllIncomeMultiplier ? UIButton::ButtonStyle::Green : UIButton::ButtonStyle::Blue;
}

// The model must outlive the link made here, which lasts until Reclaim or OnDestroy. The parts are
// first set to the idle state and only then subscribed, so each event finds a button that is
// already filled in.
void AdsButtonView::Init(IAdsButtonModel& model) {
    _model = &model;
    if (_pressButton) _pressButton->gameObject().SetName("AdsButton_" + model.MyData().Placement);
    if (_icon && !_coinIcon) _icon->SetSprite(UiLook::Sprite(model.MyData().Icon));
    _reclaiming = false;
    if (_ring) _ring->gameObject().SetActive(false);
    // The bar reads "Free" until a booster runs; then its time left.
    if (_timerBar) _timerBar->SetActive(true);
    if (_timerFill) _timerFill->FillAmount = 1.0f;

    std::string description;
    if (model.Type() == AdsRewardType::SoftCurrency) {
        description = model.RewardSum();
        // Only the coin sum is refreshed while the button is up; the other descriptions are set
        // once here. An empty sum hides the label.
        _modelSubscriptions += model.UpdateRewardEvent.Subscribe([this] {
            if (_model && _descriptionText) {
                _descriptionText->SetText(_model->RewardSum());
                _descriptionText->gameObject().SetActive(!_model->RewardSum().empty());
            }
        });
    } else if (model.Type() == AdsRewardType::Nitro) {
        // Two steps: 2.5 litres first become the string "2.5", which then goes into the localized
        // text. That text therefore needs a placeholder that accepts a string, not a number
        // format.
        description = FormatSafe(LocKeys::L(), fmt::format("{:.1f}", model.LitersCount()));
    } else {
        description = model.MyData().Description;
        if (model.TryGetBoosterType() == Data::BoosterType::AllIncomeMultiplier)
            description = LocKeys::Income() + " " + description;
    }
    if (_descriptionText) {
        _descriptionText->SetText(description);
        _descriptionText->gameObject().SetActive(!description.empty());
    }
    if (_timerText) _timerText->SetText(LocKeys::Free());
    // Needs _model to be set already, since the badge depends on the offer's record.
    SetState(false);

    _modelSubscriptions += model.UpdateDeactivateTimeEvent.Subscribe([this](float fraction) {
        // The ring stays hidden until the first of these events, so its appearance itself tells
        // the player that the button's time is running out.
        if (!_ring) return;
        _ring->gameObject().SetActive(true);
        _ring->FillAmount = fraction;
    });
    _modelSubscriptions += model.UpdateTimeEvent.Subscribe(
        [this](std::optional<std::string> text, float fraction) { OnUpdateTime(text, fraction); });
    _modelSubscriptions += model.ActiveEvent.Subscribe([this] {
        // A cumulative offer can be pressed again after its reward was taken; any other stops
        // reacting to presses here.
        _isCanPress = _model && _model->MyData().Cumulative;
        if (_ring) _ring->gameObject().SetActive(false);
        SetState(true);
    });
    _modelSubscriptions += model.CloseEvent.Subscribe([this] { Reclaim(); });
    if (_pressButton) _press = _pressButton->PressButtonEvent.Subscribe([this] { OnPress(); });
    _isCanPress = true;
    ShowAsync(0.3f).Forget();
}

void AdsButtonView::OnUpdateTime(const std::optional<std::string>& text, float fraction) {
    if (!_timerBar || !_timerText) return;
    // No text means that no booster is running: the bar goes back to full, "Free" and the idle
    // colours. With a text only the bar changes, because the running colours come from
    // ActiveEvent.
    if (!text) {
        _timerText->SetText(LocKeys::Free());
        if (_timerFill) _timerFill->FillAmount = 1.0f;
        SetState(false);
        return;
    }
    _timerBar->SetActive(true);
    _timerText->SetText(*text);
    if (_timerFill) _timerFill->FillAmount = fraction;
}

void AdsButtonView::SetState(bool running) {
    _running = running;
    if (_buttonBg) _buttonBg->Color = running ? _runningColor : _idleColor;
    if (_timerFill) _timerFill->Color = running ? BarRunning : BarIdle;
    // An idle button shows the badge whatever the offer is. A running one keeps it only for a
    // cumulative offer, where another ad can still be taken; without a model it is hidden.
    if (_adsIcon) _adsIcon->gameObject().SetActive(!running || (_model && _model->MyData().Cumulative));
}

void AdsButtonView::OnPress() {
    if (!_isCanPress || !_model || _reclaiming) return;
    _model->TryShowWindow(transform().Position());
}

// The flag is set first, so a second call does not start a second exit. Subscriptions and model
// are dropped before the animation starts, so neither a late model event nor a press can act on a
// button that is already leaving.
void AdsButtonView::Reclaim() {
    if (_reclaiming) return;
    _reclaiming = true;
    _modelSubscriptions.Clear();
    _press.Reset();
    _model = nullptr;
    _isCanPress = false;
    ReclaimAsync(Engine::Async::LifetimeToken(*this)).Forget();
}

Engine::Task<void> AdsButtonView::ReclaimAsync(Engine::CancellationToken token) {
    co_await HideAsync(0.3f);
    // The view may be destroyed during either wait, so the token is checked after each one before
    // a member is touched. The event comes after the 0.3 hide and the 0.2 pause.
    if (token.IsCancellationRequested()) co_return;
    co_await Engine::Async::Delay(0.2f);
    if (token.IsCancellationRequested()) co_return;
    OnReclaimEvent();
}

// Stopping first keeps two tweens from scaling the same badge and makes each pulse start from full
// size. The badge goes from 1 to 0.9 in 0.5 s and back in another 0.5 s, without end. The random
// delay keeps several buttons from pulsing in step.
void AdsButtonView::StartPulse() {
    StopPulse();
    if (!_adsIcon) return;
    _tween = Engine::TweenShortcuts::Scale(*_adsIcon, 0.9f, 0.5f)
                 ->SetEase(Engine::Ease::InSine)
                 ->SetDelay(Engine::Random::Range(0.0f, 0.5f))
                 ->SetLoops(-1, Engine::LoopType::Yoyo)
                 ->SetLink(*this);
}

void AdsButtonView::StopPulse() {
    UIExtensions::KillActive(_tween);
    _tween.reset();
    // A killed tween leaves the scale where it was, for example at 0.93, so it is put back by
    // hand.
    if (_adsIcon) _adsIcon->SetLocalScale(glm::vec3(1.0f));
}

void AdsButtonView::OnEnable() { StartPulse(); }
void AdsButtonView::OnDisable() { StopPulse(); }

// Destruction skips the exit animation and OnReclaimEvent; it only cuts the links, so no handler
// is left holding this view.
void AdsButtonView::OnDestroy() {
    _modelSubscriptions.Clear();
    _press.Reset();
    _model = nullptr;
}

// Reads as empty while the label is hidden, even if it still holds an older text.
std::string AdsButtonView::DescriptionText() const {
    return _descriptionText && _descriptionText->gameObject().ActiveSelf() ? _descriptionText->GetText() : std::string();
}
std::string AdsButtonView::TimerText() const { return _timerText ? _timerText->GetText() : std::string(); }
bool AdsButtonView::IsRingShown() const { return _ring && _ring->gameObject().ActiveSelf(); }
bool AdsButtonView::IsTimerBarShown() const { return _timerBar && _timerBar->ActiveSelf(); }

}  // namespace Game::Runtime::UI
