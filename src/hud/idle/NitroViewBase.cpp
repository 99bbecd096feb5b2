/*
 * Holds what both toggles share: the frame, the lock state and the way a press travels. Injection
 * calls Construct, which subscribes to the button and to the availability system. After that each
 * availability change swaps the enabled and lock roots, and a press runs the action given through
 * Init or SetClickAction.
 */
#include "hud/idle/NitroViewBase.h"

#include "flow/start/IdleModeAvailabilitySystem.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "ui/buttons/UIButton.h"
#include "hud/idle/IdleHudLook.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::UI::Nitro {

NitroViewBase::Frame NitroViewBase::BuildFrame(NitroViewBase& view, Engine::GameObject& root,
                                              Runtime::UI::UIButton::ButtonStyle style) {
    using Runtime::UI::UiLook;
    auto& rootRect = IdleHudLook::ToggleRoot(root);
    auto& button = IdleHudLook::ToggleButton(rootRect, style);
    view._button = &button;
    auto& face = *button.gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& enabled = UiLook::Fill("EnableState", face);
    view._enableStateRoot = &enabled.gameObject();
    // Both pointers name the same object in this frame, while Refresh switches it through
    // _enableStateRoot.
    view._activeStateRoot = &enabled.gameObject();
    auto& icon = UiLook::Rect("Icon", enabled, {0.0f, 0.5f}, {96.0f, 96.0f}, {66.0f, 6.0f});
    return {&face, &enabled, &icon};
}

void NitroViewBase::InjectDependencies(Engine::Di::Container& container) {
    Engine::Di::InvokeInjected(container, *this, &NitroViewBase::Construct);
}

void NitroViewBase::Construct(Systems::IdleModeAvailabilitySystem& availability) {
    _idleModeAvailabilitySystem = &availability;
    if (_button) _pressSubscription = _button->PressButtonEvent.Subscribe([this] { PressButton(); });
    _stateSubscription = availability.OnStateChange.Subscribe([this] { Refresh(); });
    Refresh();
    // Runs last, so an override finds the availability system stored and the lock state already
    // applied.
    OnInit();
}

void NitroViewBase::Refresh() {
    // Without an availability system the toggle counts as locked, and the explanation keeps the
    // text it had.
    const bool available = _idleModeAvailabilitySystem && _idleModeAvailabilitySystem->IsAvailable();
    if (_enableStateRoot) _enableStateRoot->SetActive(available);
    if (_lockStateRoot) _lockStateRoot->SetActive(!available);
    if (!available && _lockExplanationText && _idleModeAvailabilitySystem)
        _lockExplanationText->SetText(_idleModeAvailabilitySystem->GetExplanation());
}

void NitroViewBase::PressButton() {
    if (_onClick) _onClick();
}

void NitroViewBase::Reclaim() {
    // Hidden first, so the toggle leaves the screen at once even if the destruction itself comes
    // later.
    gameObject().SetActive(false);
    Engine::GameObject::Destroy(&gameObject());
}

void NitroViewBase::OnDestroy() {
    // Both handlers capture `this`, so they must be dropped before the view goes, or a later event
    // would call into a dead object.
    _stateSubscription = {};
    _pressSubscription = {};
}

}  // namespace Game::Runtime::Gameplay::UI::Nitro
