/*
 * Shows a button as enabled or locked, depending on whether the idle mode is available, and
 * forwards its presses. Construct, run through injection, subscribes to both events, sets the
 * first state and then calls OnInit; later state changes come back through Refresh.
 */
#include "ui/hud/idle/NitroViewBase.h"

#include "flow/standins/IdleModeAvailabilitySystem.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "ui/buttons/UIButton.h"

namespace Game::Runtime::Gameplay::UI::Nitro {

void NitroViewBase::InjectDependencies(Engine::Di::Container& container) {
    Engine::Di::InvokeInjected(container, *this, &NitroViewBase::Construct);
}

void NitroViewBase::Construct(Systems::IdleModeAvailabilitySystem& availability) {
    _idleModeAvailabilitySystem = &availability;
    if (_button) _pressSubscription = _button->PressButtonEvent.Subscribe([this] { PressButton(); });
    _stateSubscription = availability.OnStateChange.Subscribe([this] { Refresh(); });
    // Sets the starting state without waiting for a state change, and does so before OnInit, which
    // therefore finds the roots already switched.
    Refresh();
    OnInit();
}

void NitroViewBase::Refresh() {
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
    gameObject().SetActive(false);
    Engine::GameObject::Destroy(&gameObject());
}

void NitroViewBase::OnDestroy() {
    // Both callbacks capture this, so the subscriptions are replaced with empty ones when the view
    // goes away.
    _stateSubscription = {};
    _pressSubscription = {};
}

}  // namespace Game::Runtime::Gameplay::UI::Nitro
