/*
 * Builds the fuel gauge and turns the fuel calls into its look. SetValue moves the bar and the
 * number, and swaps the icon and text colours when the fuel crosses between present and empty. The
 * refill flash and the empty warning are overlays on the face that start inactive, fade by tween
 * and switch themselves off at the end. The sparks follow SetActiveState and SetActiveParticles,
 * not the amount.
 */
#include "hud/idle/NitroView.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiTweens.h"
#include "shared/localization/LocKeys.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/buttons/UIButton.h"
#include "hud/idle/IdleHudLook.h"
#include "hud/idle/NitroParticles.h"
#include "ui/look/UiLook.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::Runtime::Gameplay::UI::Nitro {

using Engine::Ui::RectTransform;
using Runtime::UI::UiLook;

void NitroView::BuildTemplate(Engine::GameObject& root) {
    auto& view = root.AddComponent<NitroView>();
    const Frame frame = BuildFrame(view, root, Runtime::UI::UIButton::ButtonStyle::Purple);
    auto& face = *frame.Face;
    auto& enabled = *frame.Enabled;
    auto& iconRect = *frame.Icon;
    view._icon = &UiLook::AddIcon(iconRect, IdleHudLook::NitroIcon);
    view._iconState = {std::string(IdleHudLook::NitroIcon), std::string(IdleHudLook::NitroEmptyIcon)};
    view._nitroParticles = &IdleHudLook::Sparks(iconRect).gameObject().AddComponent<NitroParticles>();
    // NitroParticles plays nothing without this pointer, so it is taken from the object that
    // Sparks has just built.
    view._nitroParticles->_particles = view._nitroParticles->gameObject().GetComponent<Engine::ParticleSystem>();

    auto& track = UiLook::Rect("Track", enabled, {0.0f, 0.5f}, {0.0f, 0.5f}, {196.0f, 34.0f}, {124.0f, -22.0f});
    UiLook::AddPanel(track, UiLook::PanelDark);
    auto& fillRect = UiLook::Fill("Fill", track, 5.0f);
    auto& fill = UiLook::AddPanel(fillRect, UiLook::PanelInset, IdleHudLook::FuelColor);
    // With the filled type the panel is cropped from the side by FillAmount, so SetValue can move
    // the bar without resizing its rect.
    fill.Type = Engine::Ui::ImageType::Filled;
    fill.Fill = Engine::Ui::FillMethod::Horizontal;
    fill.RaycastTarget = false;
    view._fill = &fill;
    view._amountText = &UiLook::AddLabel(enabled, "Amount", "", UiLook::TextHudValue, {196.0f, 56.0f}, {222.0f, 26.0f},
                                         {0.0f, 0.5f});
    view._fontPreset = {glm::vec4(0.16f, 0.05f, 0.3f, 1.0f), glm::vec4(0.35f, 0.05f, 0.05f, 1.0f)};
    view._fontColor = {glm::vec4(1.0f), glm::vec4(1.0f, 0.55f, 0.5f, 1.0f)};

    auto& refill = UiLook::Fill("RefillEffect", face, 4.0f);
    // The overlay starts fully transparent. It ignores raycasts because it covers the button's
    // face and would otherwise take the presses.
    view._refillEffect = &UiLook::AddPanel(refill, UiLook::PanelInset, glm::vec4(1.0f, 1.0f, 0.85f, 0.0f));
    view._refillEffect->RaycastTarget = false;
    refill.gameObject().SetActive(false);
    auto& empty = UiLook::Fill("EmptyView", face, 4.0f);
    view._emptyView = &UiLook::AddPanel(empty, UiLook::PanelInset, glm::vec4(1.0f, 0.2f, 0.15f, 0.0f));
    view._emptyView->RaycastTarget = false;
    empty.gameObject().SetActive(false);

    IdleHudLook::LockState(face, view);
}

// Refresh updates the lock, then the sparks follow the mode. SetActiveParticles can change the
// sparks later without touching the lock.
void NitroView::SetActiveState(bool on) {
    Refresh();
    if (_nitroParticles) _nitroParticles->SetActive(on);
}

void NitroView::SetActiveParticles(bool active) {
    if (_nitroParticles) _nitroParticles->SetActive(active);
}

void NitroView::SetValue(float current, float max) {
    // A tiny float remainder counts as empty: 0.0005 gives state 1, 0.5 gives state 0.
    const int state = current > 0.001f ? 0 : 1;
    // _lastState starts at -1, which matches neither state, so the first call applies a look in
    // full. Later calls leave the sprite and colours alone until the state flips.
    if (state != _lastState) {
        _lastState = state;
        if (_amountText) {
            _amountText->OutlineColor = _fontPreset[state];
            _amountText->Color = _fontColor[state];
        }
        if (_icon) _icon->SetSprite(UiLook::Sprite(_iconState[state]));
    }
    // A max of zero or less gives an empty bar instead of a division by zero. Otherwise 30 of 120
    // fills 0.25, and 150 of 120 is held at 1.
    if (_fill) _fill->FillAmount = max > 0.0f ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f;
    // The amount is first rounded to one decimal, then placed in the localized pattern. The
    // pattern is known only at run time, hence fmt::runtime.
    if (_amountText) _amountText->SetText(fmt::format(fmt::runtime(LocKeys::L()), fmt::format("{:.1f}", current)));
}

// Fades in over 0.1 s, holds for 0.7 s and fades out over 0.2 s, one second in all. A second
// refill during that time kills the running sequence and starts again from transparent, so two
// sequences do not fight over the alpha.
void NitroView::PlayRefillVfx() {
    if (!_refillEffect) return;
    ::Game::Runtime::Util::Extensions::UIExtensions::KillActive(_tween);
    Engine::Ui::Image* effect = _refillEffect;
    effect->gameObject().SetActive(true);
    effect->SetAlpha(0.0f);
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::Fade(*effect, 1.0f, 0.1f));
    sequence->AppendInterval(0.7f);
    sequence->Append(Engine::Ui::UiTweens::Fade(*effect, 0.0f, 0.2f));
    sequence->OnComplete([effect] { effect->gameObject().SetActive(false); });
    sequence->SetLink(gameObject());
    _tween = sequence;
}

void NitroView::PlayEmptyVfx() {
    if (!_emptyView) return;
    ::Game::Runtime::Util::Extensions::UIExtensions::KillActive(_emptyTween);
    Engine::Ui::Image* view = _emptyView;
    view->SetAlpha(0.0f);
    view->gameObject().SetActive(true);
    // Six yoyo loops of 0.3 s make three blinks in 1.8 s. The count must stay even: the last loop
    // then ends at alpha 0, and switching the overlay off does not show as a jump.
    _emptyTween = Engine::Ui::UiTweens::Fade(*view, 0.75f, 0.3f)
                      ->SetEase(Engine::Ease::Linear)
                      ->SetLoops(6, Engine::LoopType::Yoyo)
                      ->SetLink(gameObject())
                      ->OnComplete([view] { view->gameObject().SetActive(false); });
}

}  // namespace Game::Runtime::Gameplay::UI::Nitro
