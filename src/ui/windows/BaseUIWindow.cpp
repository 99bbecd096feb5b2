/*
 * Drives the open and close cycle of a pop-up window. Init looks up the shared services and
 * subscribes to taps and the close button; Show and the private Hide then animate the panel's
 * position and the canvas group's alpha. Both flip _isOpened at once, before the tween has run, so
 * a repeated call during the animation only reaches the mediator. They share the single _tween
 * slot, and each stops the tween before it. Hiding only deactivates the object, so the
 * subscriptions last until OnDestroy.
 */
#include "ui/windows/BaseUIWindow.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "shared/input/InputHandler.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/UIButton.h"
#include "ui/windows/HudEventMediator.h"
#include "ui/windows/IUiSounds.h"

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

void BaseUIWindow::SetParts(Engine::Ui::RectTransform& container, UIButton* closeButton) {
    _container = &container;
    _closeButton = closeButton;
}

void BaseUIWindow::Init(Engine::Di::Container& container) {
    _canvasGroup = gameObject().GetComponent<Engine::Ui::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    _diContainer = &container;
    _hudMenuEventReceiver = container.TryResolve<HudEventMediator>();
    _sounds = container.TryResolve<IUiSounds>();
    if (auto* input = container.TryResolve<Game::Inputs::InputHandler>()) {
        _inputHandler = input;
        // This subscription stays while the window is hidden, which is why OnTapScreen checks
        // _isOpened before it closes.
        _tapSubscription = input->OnClick.Subscribe([this](const glm::vec3& position) { OnTapScreen(position); });
    }
    if (_closeButton) _closeSubscription = _closeButton->PressButtonEvent.Subscribe([this] { PressClose(); });
    OnInit();
}

void BaseUIWindow::OnTapScreen(const glm::vec3&) {
    if (_isOpened) Close(true);
}

void BaseUIWindow::Show() {
    // Told even when the window is open already: the mediator keeps one entry but raises
    // OpenMenuEvent again.
    if (_hudMenuEventReceiver) _hudMenuEventReceiver->OpenMenu(this);
    if (_isOpened) return;
    _isOpened = true;
    if (_sounds) {
        _sounds->SetEffectsLevel(IUiSounds::EffectsLevel::Lower);
        _sounds->PlayOpenWindowSound();
    }
    // A close tween still running must stop here, since its completion would deactivate the window
    // just reopened.
    UIExtensions::KillActive(_tween);
    gameObject().SetActive(true);
    // Every opening starts from the same pose, 100 units low and transparent, even when it
    // interrupts a closing.
    if (_container) _container->SetAnchoredPosition({0.0f, TweenPosY});
    if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
    auto sequence = Engine::Tween::NewSequence();
    if (_container)
        sequence->Append(Engine::Ui::UiTweens::AnchorPosY(*_container, 0.0f, OpenDuration)->SetEase(Engine::Ease::OutBack));
    if (_canvasGroup) sequence->Join(Engine::Ui::UiTweens::Fade(*_canvasGroup, 1.0f, OpenDuration));
    sequence->SetUnscaled(true);
    _tween = sequence;
}

void BaseUIWindow::Close(bool withAnimation) {
    // Listeners run before Hide, so they still see IsOpened as true, and they are called even if
    // the window was closed already.
    OnCloseEvent.Invoke(*this);
    Hide(withAnimation);
}

void BaseUIWindow::Hide(bool withAnimation) {
    if (_hudMenuEventReceiver) _hudMenuEventReceiver->HideMenu(this, CloseDuration);
    if (!_isOpened) return;
    _isOpened = false;
    if (_sounds) {
        _sounds->SetEffectsLevel(IUiSounds::EffectsLevel::Normal);
        _sounds->PlayCloseWindowSound();
    }
    UIExtensions::KillActive(_tween);
    if (!withAnimation) {
        gameObject().SetActive(false);
        return;
    }
    // Snaps to the fully open pose, so a window closed halfway through its opening still slides
    // the whole way from 0 to -100.
    if (_container) _container->SetAnchoredPosition({0.0f, 0.0f});
    if (_canvasGroup) _canvasGroup->Alpha = 1.0f;
    auto sequence = Engine::Tween::NewSequence();
    if (_container)
        sequence->Append(Engine::Ui::UiTweens::AnchorPosY(*_container, TweenPosY, CloseDuration)->SetEase(Engine::Ease::InSine));
    if (_canvasGroup) sequence->Join(Engine::Ui::UiTweens::Fade(*_canvasGroup, 0.0f, CloseDuration));
    // The callback holds a handle instead of a raw pointer, and does nothing when the handle no
    // longer yields a window.
    Engine::Handle<BaseUIWindow> self(this);
    sequence->OnComplete([self] {
        if (auto* window = self.Get()) window->Deactivate();
    });
    sequence->SetUnscaled(true);
    _tween = sequence;
}

void BaseUIWindow::Deactivate() { gameObject().SetActive(false); }

void BaseUIWindow::OnDestroy() {
    _closeSubscription.Reset();
    // Safe also when the input handler went first: the subscription only holds its event weakly.
    _tapSubscription.Reset();
    if (_tween && _tween->IsActive()) _tween->Kill();
    OnDestroyed();
}

}  // namespace Game::Runtime::UI
