/*
 * Slides a panel between its resting place below the edge and Y 0, reporting each opening and
 * closing to the HUD mediator and the sounds. Show and Hide each stop the other's tween before
 * starting their own, since both move the same Y. The root is active from the start of the opening
 * slide to the end of the closing one.
 */
#include "ui/effects/BottomSlidePanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "ui/windows/HudEventMediator.h"
#include "ui/windows/IUiSounds.h"

namespace Game::Runtime::UI {

void BottomSlidePanel::Awake() {
    if (!_panelRoot) return;
    // One panel height down: a 600-unit panel rests at -600 and opens to 0.
    _panelRoot->SetAnchoredY(-_panelRoot->Size().y);
    _isCanAutoClosePanel = true;
    _panelRoot->gameObject().SetActive(false);
}

void BottomSlidePanel::Init(HudEventMediator& mediator, Game::Inputs::InputHandler& inputHandler, IUiSounds* sounds) {
    _hudMenuEventReceiver = &mediator;
    _sounds = sounds;
    _inputHandler = &inputHandler;
}

void BottomSlidePanel::Show() {
    if (_hudMenuEventReceiver) _hudMenuEventReceiver->OpenMenu(this);
    if (_sounds) _sounds->PlayOpenWindowSound();
    // Set as the slide starts, while IsOpenProcessCompleted waits for its end. A tap during the
    // opening can therefore already close the panel.
    IsOpened = true;
    if (_closeTween && _closeTween->IsActive()) _closeTween->Kill();
    if (!_panelRoot) return;
    _panelRoot->gameObject().SetActive(true);
    Engine::Handle<BottomSlidePanel> self(this);
    _openTween = Engine::Ui::UiTweens::AnchorPosY(*_panelRoot, 0.0f, OpenDuration)->OnComplete([self] {
        if (auto* panel = self.Get()) panel->IsOpenProcessCompleted = true;
    });
}

void BottomSlidePanel::Hide() {
    if (_hudMenuEventReceiver) _hudMenuEventReceiver->HideMenu(this, 0.0f);
    if (_sounds) _sounds->PlayCloseWindowSound();
    IsOpened = false;
    IsOpenProcessCompleted = false;
    if (_openTween && _openTween->IsActive()) _openTween->Kill();
    if (!_panelRoot) return;
    Engine::Handle<Engine::GameObject> root(_panelRoot->gameObject());
    _closeTween = Engine::Ui::UiTweens::AnchorPosY(*_panelRoot, -_panelRoot->Size().y, CloseDuration)->OnComplete([root] {
        // The root is switched off after the slide, because doing it earlier would hide the
        // motion.
        if (auto* r = root.Get()) r->SetActive(false);
    });
}

void BottomSlidePanel::OnTapScreen(const glm::vec3&) {
    if (!IsOpened || !_isCanAutoClosePanel) return;
    // Hide runs before the event, so listeners find IsOpened already false. The tap's position
    // plays no part.
    Hide();
    OnAutoCloseEvent.Invoke(*this);
}

}  // namespace Game::Runtime::UI
