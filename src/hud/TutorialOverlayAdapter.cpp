/*
 * Forwards the tutorial's overlay calls to the HUD manager's tutorial screen. Showing the tutorial
 * or the gameplay screen goes to the manager itself, since that concerns which screens are up;
 * nearly everything else goes through Screen(), which looks the tutorial screen up again on each
 * call and throws if there is none. HasScreen is the query that can be asked first without that
 * risk.
 */
#include "hud/TutorialOverlayAdapter.h"

#include "hud/HudManager.h"
#include "hud/TutorialScreen.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

#include <stdexcept>

namespace Game::Runtime::UI {

// Returns a reference so that the forwarding methods need no null check of their own; the missing
// screen is reported here, in one place, as an exception.
TutorialScreen& TutorialOverlayAdapter::Screen() const {
    auto* screen = _hud.Tutorial();
    if (!screen) throw std::runtime_error("the HUD has no tutorial screen");
    return *screen;
}

bool TutorialOverlayAdapter::HasScreen() const { return _hud.Tutorial() != nullptr; }
void TutorialOverlayAdapter::ShowScreen(bool isHideOtherScreens) { _hud.ShowTutorialScreen(isHideOtherScreens); }
// Unlike showing, hiding acts on the tutorial screen directly and so throws when the HUD has none.
void TutorialOverlayAdapter::HideScreen() { Screen().Hide(); }
void TutorialOverlayAdapter::ShowGameplayScreen() { _hud.ShowGameplayScreen(); }

void TutorialOverlayAdapter::ResetAllAnimation() { Screen().ResetAllAnimation(); }

void TutorialOverlayAdapter::ShowClickPointer(glm::vec3 target, bool loop, const std::string& caption, bool isLocalPos,
                                              glm::vec3 scale, glm::vec3 rotation) {
    Screen().ShowClickPointer(target, loop, caption, isLocalPos, scale, rotation);
}
void TutorialOverlayAdapter::ShowHoldPointer(glm::vec3 target, bool loop, const std::string& caption) {
    Screen().ShowHoldPointer(target, loop, caption);
}
void TutorialOverlayAdapter::ShowInfinityPointer(glm::vec3 screenPoint) { Screen().ShowInfinityPointer(screenPoint); }
void TutorialOverlayAdapter::StopPointerAnimation() { Screen().StopPointerAnimation(); }
void TutorialOverlayAdapter::HidePointerOnly() { Screen().HidePointerOnly(); }

void TutorialOverlayAdapter::ShowClickZone(glm::vec3 position, TypeZone type, glm::vec2 size, bool isHidePrevious,
                                           bool isConvertToScreenPoint) {
    Screen().ShowClickZone(position, type, size, isHidePrevious, isConvertToScreenPoint);
}
void TutorialOverlayAdapter::HideClickZone() { Screen().HideClickZone(); }
void TutorialOverlayAdapter::ShowDimBackground() { Screen().ShowDimBackground(); }

// The screen is looked up now, not when the delay ends, so a missing screen throws at the call and
// the fade belongs to the screen that was there then.
void TutorialOverlayAdapter::FadeGrayBackgroundAfter(float delay) {
    auto& screen = Screen();
    // The handle and the link below both guard the wait: the delayed call is tied to the screen's
    // life, and the callback still checks that the screen exists before it fades.
    Engine::Handle<TutorialScreen> overlay(&screen);
    Engine::Tween::DelayedCall(delay, [overlay] {
        if (auto* s = overlay.Get()) s->FadeGrayBackground();
    })->SetLink(screen);
}

void TutorialOverlayAdapter::ShowUIElementOverGrayBackground(Engine::Transform* element) {
    Screen().ShowUIElementOverGrayBackground(element);
}
void TutorialOverlayAdapter::ShowUIElementOverClearBackground(Engine::Transform* element) {
    Screen().ShowUIElementOverClearBackground(element);
}
// Reparenting needs no overlay state, so it uses the screen's static method and works even in a
// HUD without a tutorial screen.
void TutorialOverlayAdapter::Reparent(Engine::Transform& element, Engine::Transform& parent, int siblingIndex) {
    TutorialScreen::Reparent(element, parent, siblingIndex);
}

void TutorialOverlayAdapter::SetMsg(const std::string& text, float bottomScreenPixelOffset) {
    Screen().SetMsg(text, bottomScreenPixelOffset);
}
void TutorialOverlayAdapter::SetHoldMsg(const std::string& text, float bottomScreenPixelOffset) {
    Screen().SetHoldMsg(text, bottomScreenPixelOffset);
}
void TutorialOverlayAdapter::SetHoldProgress(float value) { Screen().SetHoldProgress(value); }
void TutorialOverlayAdapter::ClearMsg() { Screen().ClearMsg(); }
void TutorialOverlayAdapter::ClearHoldMsg() { Screen().ClearHoldMsg(); }

void TutorialOverlayAdapter::ShowDash(glm::vec2 screenPoint) { Screen().ShowDash(screenPoint); }
void TutorialOverlayAdapter::HideDash() { Screen().HideDash(); }

float TutorialOverlayAdapter::Height() const { return Screen().Height(); }
// Turns a point on the canvas into the bottom offset that SetMsg and SetHoldMsg take, so a message
// can be placed relative to another element.
float TutorialOverlayAdapter::BottomOffsetOf(glm::vec3 canvasPoint) const {
    return Screen().BottomOffsetOf(canvasPoint);
}
bool TutorialOverlayAdapter::IsTouchBlocked(glm::vec2 screenPoint) const {
    return Screen().IsTouchBlocked(screenPoint);
}

}  // namespace Game::Runtime::UI
