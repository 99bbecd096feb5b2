/*
 * Draws one upgrade card and turns the values pushed into it into text, button states and a moving
 * bar. Build creates the whole card, and the setters then change single parts of it. Presses on
 * the two buy buttons are passed on as events, so the purchase itself is decided by the listener.
 * A new progress value sets the underfill at once, lets the fill run after it, and then lets
 * CheckProgressAnim switch the shine.
 */
#include "hud/windows/progress/UpgradeStatsButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::UI {

namespace {
constexpr glm::vec2 CardSize{320.0f, 360.0f};
}

UpgradeStatsButton& UpgradeStatsButton::Build(Engine::Ui::RectTransform& parent, const std::string& name,
                                              glm::vec2 position, int32_t iconSprite, const glm::vec4& accent) {
    auto& card = UiLook::Rect(name, parent, {0.5f, 0.0f}, CardSize, position);
    UiLook::AddPanel(card, UiLook::PanelWindow).RaycastTarget = false;
    auto& self = card.gameObject().AddComponent<UpgradeStatsButton>();

    auto& ribbon = UiLook::Rect("Ribbon", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {CardSize.x - 24.0f, 70.0f}, {0.0f, -12.0f});
    UiLook::AddPanel(ribbon, UiLook::PanelDark, accent).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Icon", ribbon, {0.0f, 0.5f}, {58.0f, 58.0f}, {40.0f, 0.0f});
    UiLook::AddIcon(iconRect, iconSprite).RaycastTarget = false;
    self._nameText = &UiLook::AddLabel(ribbon, "Name", "", UiLook::TextWidget, {CardSize.x - 110.0f, 60.0f}, {30.0f, 0.0f});
    self._nameText->Settings.AutoSize = true;
    self._nameText->Settings.MaxSize = 40.0f;

    self._levelText = &UiLook::AddLabel(card, "Level", "", UiLook::TextWindowBody, {CardSize.x - 40.0f, 50.0f},
                                        {0.0f, -112.0f}, {0.5f, 1.0f});
    self._levelText->Settings.Bold = true;

    auto& barBack = UiLook::Rect("Bar", card, {0.5f, 1.0f}, {CardSize.x - 48.0f, 56.0f}, {0.0f, -170.0f});
    UiLook::AddPanel(barBack, UiLook::PanelDark, {0.12f, 0.14f, 0.2f, 0.85f}).RaycastTarget = false;
    // Under the fill, the value the bar is running to.
    auto& underRect = UiLook::Fill("Underfill", barBack, 5.0f);
    self._underfill = &underRect.gameObject().AddComponent<Engine::Ui::Image>();
    self._underfill->Color = {1.0f, 1.0f, 1.0f, 0.35f};
    self._underfill->Type = Engine::Ui::ImageType::Filled;
    self._underfill->Fill = Engine::Ui::FillMethod::Horizontal;
    self._underfill->FillAmount = 0.0f;
    self._underfill->RaycastTarget = false;
    auto& fillRect = UiLook::Fill("Fill", barBack, 5.0f);
    self._fill = &fillRect.gameObject().AddComponent<Engine::Ui::Image>();
    self._fill->Color = self._progressGradient.Evaluate(0.0f);
    self._fill->Type = Engine::Ui::ImageType::Filled;
    self._fill->Fill = Engine::Ui::FillMethod::Horizontal;
    self._fill->FillAmount = 0.0f;
    self._fill->RaycastTarget = false;
    constexpr float shineWidth = 36.0f;
    // The bar is 272 wide (320 less 48), and a margin of 5 on each side leaves 262. Taking off the
    // shine's 36 gives it 226 to travel.
    const float barInner = CardSize.x - 48.0f - 10.0f;
    self._shine = &UiLook::Rect("Shine", barBack, {0.0f, 0.5f}, {0.0f, 0.5f}, {shineWidth, 46.0f}, {5.0f, 0.0f});
    auto& shineImage = self._shine->gameObject().AddComponent<Engine::Ui::Image>();
    shineImage.Color = {1.0f, 1.0f, 0.92f, 0.55f};
    shineImage.RaycastTarget = false;
    self._shineTravel = barInner - shineWidth;
    self._shine->gameObject().SetActive(false);
    self._valueText = &UiLook::AddLabel(barBack, "Value", "", UiLook::TextWidget, {CardSize.x - 60.0f, 52.0f});
    self._valueText->Settings.AutoSize = true;
    self._valueText->Settings.MaxSize = 36.0f;

    auto& selection = UiLook::Rect("Selection", card, {0.5f, 0.5f}, CardSize + glm::vec2(14.0f), {0.0f, 0.0f});
    self._selection = &UiLook::AddPanel(selection, UiLook::PanelDark, {1.0f, 0.86f, 0.25f, 0.55f});
    self._selection->RaycastTarget = false;
    selection.gameObject().SetActive(false);

    ButtonSpec price;
    price.Style = UIButton::ButtonStyle::Green;
    price.Size = {CardSize.x - 40.0f, 104.0f};
    price.Anchor = {0.5f, 0.0f};
    price.Position = {0.0f, 20.0f};
    price.Text = "0";
    self._priceButton = &ButtonBuilder::Create(card, "PriceButton", price);
    self._priceButton->IsAllowAutoClick = true;
    ButtonSpec gems;
    gems.Style = UIButton::ButtonStyle::Blue;
    gems.Size = {170.0f, 74.0f};
    gems.Anchor = {0.5f, 1.0f};
    gems.Position = {0.0f, 48.0f};  // its lower edge clear of the name on the ribbon
    gems.Text = std::string(Util::Extensions::SumExtensions::GemSprite) + " 10";
    self._gemsButton = &ButtonBuilder::Create(card, "GemsButton", gems);
    // The gem button stays hidden until SetEnableGems turns it on.
    self._gemsButton->gameObject().SetActive(false);
    self._presses += self._priceButton->PressButtonEvent.Subscribe([&self] { self.OnPressWidgetEvent(); });
    self._presses += self._gemsButton->PressButtonEvent.Subscribe([&self] { self.OnClickBuyByGems(); });
    return self;
}

// Changes the button's style and nothing else here; unlike SetEnableGems, it does not hide the
// button or set its interactable state.
void UpgradeStatsButton::SetEnable(bool enabled) {
    if (!_priceButton) return;
    _priceButton->SetStyle(enabled ? UIButton::ButtonStyle::Green : UIButton::ButtonStyle::Gray);
}

void UpgradeStatsButton::SetEnableGems(bool enabled) {
    if (!_gemsButton) return;
    _gemsButton->gameObject().SetActive(enabled);
    _gemsButton->SetInteractable(enabled);
}

void UpgradeStatsButton::SetName(const std::string& text) {
    if (_nameText) _nameText->SetText(text);
}

void UpgradeStatsButton::SetLevel(const std::string& text) {
    _level = text;
    if (_levelText) _levelText->SetText(text);
}

void UpgradeStatsButton::SetPrice(const std::string& text) {
    // The price is remembered even while the ad offer covers it, so SetActiveAdsState can put the
    // latest one back when the offer ends.
    _price = text;
    if (_priceButton && !_adsActive) _priceButton->SetText(text);
}

void UpgradeStatsButton::SetActiveAdsState(bool active, bool noAdsPass) {
    _adsActive = active;
    if (!_priceButton) return;
    // Holding the button buys again and again with coins, never ad after ad.
    _priceButton->IsAllowAutoClick = !active;
    if (!active) {
        _priceButton->SetText(_price);
        return;
    }
    // With the pass the text carries no ad icon.
    _priceButton->SetText(noAdsPass ? LocKeys::GetFree()
                                    : std::string(Util::Extensions::SumExtensions::AdSprite) + " " + LocKeys::Free());
}

// The bar runs toward a new value at half a bar a second; a value that dropped (a new wagon
// starts empty) jumps there.
void UpgradeStatsButton::SetUpgradeProgress(const Gameplay::UpgradeSystem::UpgradeProgress& progress) {
    // Two values count as equal when they differ by less than a millionth of the larger one, with
    // a floor of about 9.5e-7 for values near zero. The text must match too, so a new text at the
    // same progress still gets through. The stored progress starts at -1, so a first value of 0
    // differs by 1 and is drawn.
    const float larger = std::max(std::abs(progress.Progress), std::abs(_last.Progress));
    if (std::abs(progress.Progress - _last.Progress) < std::max(1e-6f * larger, 8.0f * 1.1920929e-7f) &&
        progress.Text == _last.Text)
        return;
    // A run still under way is stopped, and the new one starts from wherever the fill stands now.
    if (_fillTween) _fillTween->Kill();
    _fillTween = nullptr;
    _last = progress;
    const float target = progress.Progress;
    // The underfill takes the new value straight away, which shows the goal while the fill is
    // still on its way.
    if (_underfill) _underfill->FillAmount = std::clamp(target, 0.0f, 1.0f);
    if (_valueText) _valueText->SetText(progress.Text);
    if (!_fill) return;
    const float from = _fill->FillAmount;
    const bool dropped = from > target;
    if (dropped && !_progressAnimBack) {
        SetProgressValue(target);
        // After a jump no tween will report its end, so the shine of a bar that was full is
        // switched off here.
        CheckProgressAnim();
        return;
    }
    // The fill itself never passes a full bar: a value past 1 (an over-full last wagon) reads full.
    const float end = std::clamp(target, 0.0f, 1.0f);
    // The tween's callbacks hold a handle instead of a bare pointer, so they do nothing once the
    // card is gone.
    Engine::Handle<UpgradeStatsButton> self(this);
    // The time follows from the distance: from 0.2 to 0.7 is 0.5 of the bar, and 0.5 / 0.5 gives
    // one second.
    _fillTween = Engine::Tween::To<float>([self] { return self ? self->_fill->FillAmount : 0.0f; },
                                          [self](float v) {
                                              if (self) self->SetProgressValue(v);
                                          },
                                          end, std::abs(end - from) / 0.5f)
                     ->SetEase(Engine::Ease::Linear)
                     ->SetLink(gameObject());
    // CheckProgressAnim looks at the underfill, which is already at the goal. On a rise it
    // therefore waits for the tween to end, or the shine would start before the fill arrives; on a
    // drop it runs now, so the shine stops at once.
    if (dropped)
        CheckProgressAnim();
    else
        _fillTween->OnComplete([self] {
            if (self) self->CheckProgressAnim();
        });
}

void UpgradeStatsButton::SetProgressValue(float value) {
    if (!_fill) return;
    _fill->FillAmount = std::clamp(value, 0.0f, 1.0f);
    // Above 0.999 the bar counts as full, so a value that rounding left just short of 1 still gets
    // the full colour. CheckProgressAnim uses the same limit.
    _fill->Color = value > 0.999f ? _evolveColor : _progressGradient.Evaluate(std::clamp(value, 0.0f, 1.0f));
}

// Acts when the full state and the shine's visibility disagree. Repeated calls on a full bar
// therefore leave a running shine alone instead of sending it back to the start.
void UpgradeStatsButton::CheckProgressAnim() {
    if (!_shine || !_underfill) return;
    const bool full = _underfill->FillAmount > 0.999f;
    const bool shown = _shine->gameObject().ActiveSelf();
    if (full && !shown) {
        _shine->gameObject().SetActive(true);
        // Each round of the loop restarts from the position the tween began at. A shine stopped
        // halfway earlier must go back to 0 first, or it would cover just the rest of the bar from
        // then on.
        _shine->SetAnchoredPosition({0.0f, _shine->AnchoredPosition().y});
        if (_shineTween) _shineTween->Kill();
        _shineTween = Engine::Ui::UiTweens::AnchorPosX(*_shine, _shineTravel, 5.0f)
                          ->SetEase(Engine::Ease::Linear)
                          ->SetLoops(-1, Engine::LoopType::Restart)
                          ->SetLink(gameObject());
    } else if (!full && shown) {
        if (_shineTween) _shineTween->Kill();
        _shineTween = nullptr;
        _shine->gameObject().SetActive(false);
    }
}

float UpgradeStatsButton::ProgressFill() const { return _fill ? _fill->FillAmount : 0.0f; }
float UpgradeStatsButton::ProgressUnderfill() const { return _underfill ? _underfill->FillAmount : 0.0f; }
glm::vec4 UpgradeStatsButton::ProgressColor() const { return _fill ? _fill->Color : glm::vec4(0.0f); }
// True when the shine is both visible and moving; a visible shine whose tween has ended does not
// count.
bool UpgradeStatsButton::IsProgressShineRunning() const {
    return _shine && _shine->gameObject().ActiveSelf() && _shineTween && _shineTween->IsActive();
}

// The press handlers capture this card by reference, so they are dropped along with the tweens.
void UpgradeStatsButton::OnDestroy() {
    _presses.Clear();
    if (_fillTween) _fillTween->Kill();
    if (_shineTween) _shineTween->Kill();
    if (_selectTween) _selectTween->Kill();
}

void UpgradeStatsButton::VisualSelect() {
    if (!_selection || !gameObject().ActiveInHierarchy()) return;
    // A second call during a flash starts the flashing over, and the new tween takes on the job of
    // hiding the glow at its end.
    if (_selectTween) _selectTween->Kill();
    Engine::Handle<Engine::GameObject> glow(_selection->gameObject());
    _selection->gameObject().SetActive(true);
    _selection->Color.a = 0.0f;
    Engine::Handle<Engine::Ui::Image> image(_selection);
    // Six passes of 0.2 seconds, up and down in turn, make three flashes in 1.2 seconds. The
    // number of passes is even, so the glow ends at zero alpha and can be switched off without a
    // visible jump.
    _selectTween = Engine::Tween::To<float>([image] { return image ? image->Color.a : 0.0f; },
                                            [image](float alpha) {
                                                if (auto* i = image.Get()) i->Color.a = alpha;
                                            },
                                            0.55f, 0.2f)
                       ->SetEase(Engine::Ease::InOutSine)
                       ->SetLoops(6, Engine::LoopType::Yoyo)
                       ->OnComplete([glow] {
                           if (auto* g = glow.Get()) g->SetActive(false);
                       })
                       ->SetLink(gameObject());
}

bool UpgradeStatsButton::IsSelectionFlashing() const { return _selectTween && _selectTween->IsActive(); }

}  // namespace Game::Runtime::UI
