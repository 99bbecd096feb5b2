/*
 * Reads the pointer state once per update and turns it into events for its listeners. The touch
 * step compares the new touches with what the last step left in the flags, so it expects to run
 * once a frame. Each way a touch can end goes through OnPointerUp, with a zero position when no
 * touch is left to give one.
 */
#include "shared/input/InputHandler.h"

#include "platform/ui/EventSystem.h"

#include <cmath>

namespace Game::Inputs {

namespace {
glm::vec3 Screen(glm::vec2 p) { return {p.x, p.y, 0.0f}; }
bool IsOver(Engine::TouchPhase phase) { return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled; }
}  // namespace

void InputHandler::Start() {
    // Ties the started flag to the event, so it is cleared whoever raises OnPointerUp.
    _finishedClick = OnPointerUp.Subscribe([this](glm::vec3 p) { SetFinishedClick(p); });
}

bool InputHandler::IsPointerOverUIObject(const glm::vec3& screenPosition) const {
    const glm::vec2 p(screenPosition.x, screenPosition.y);
    return OverUiTest ? OverUiTest(p) : Engine::Ui::EventSystem::IsPointerOverUI(p);
}

// Raises the release before switching off, since no later update would tell listeners that the
// touch is over.
void InputHandler::Disable() {
    const auto& touches = Engine::Input::Touches();
    OnPointerUp(touches.empty() ? glm::vec3(0.0f) : Screen(touches.front().Position));
    _isClickStarted = false;
    SetEnabled(false);
}

// Gaining and losing focus are treated alike: either one ends the current touch.
void InputHandler::OnChangeApplicationFocus(bool) {
    OnPointerUp(glm::vec3(0.0f));
    _isClickStarted = false;
}

void InputHandler::EditorInput() {
    const auto& pointer = Engine::Input::Pointer();
    const glm::vec3 p(pointer.Position.x, pointer.Position.y, 0.0f);
    IsPressed = pointer.Held;
    // A press on the UI is remembered until release, so dragging off a button does not become a
    // move in the world.
    if (pointer.WentDown && IsPointerOverUIObject(p)) {
        _isClickedOnUI = true;
    } else if (pointer.WentDown) {
        _previousPosition = p;
        OnClick(p);
    } else if (pointer.Held && !_isClickedOnUI) {
        const glm::vec3 d = p - _previousPosition;
        // Compares the squared distance, so the pointer counts as still below 0.00001 units of
        // movement.
        if (glm::dot(d, d) < 1e-10f) OnStationary(p);
        else OnMove(p);
        _previousPosition = p;
    } else if (pointer.WentUp) {
        OnPointerUp(p);
    }
    // Cleared after the chain above, so the flag covers the whole press up to its release.
    if (pointer.WentUp) _isClickedOnUI = false;
    if (pointer.WheelY != 0.0f) TouchScrollEvent(-pointer.WheelY);
}

void InputHandler::MobileInput() {
    const auto& touches = Engine::Input::Touches();
    // Must come before IsPressed is overwritten, because it needs the last step's value. A second
    // call in the same frame would turn it false again.
    _pressedDown = !IsPressed && !touches.empty() && touches.front().Phase == Engine::TouchPhase::Began;
    IsPressed = !touches.empty();
    if (touches.empty()) {
        // The touch vanished without an end phase, so the release is raised here, once.
        if (_isClickStarted) {
            OnPointerUp(glm::vec3(0.0f));
            _isClickStarted = false;
        }
        return;
    }
    if (touches.size() == 1) {
        const Engine::Touch& touch = touches.front();
        const glm::vec3 p = Screen(touch.Position);
        // Handled before the UI test, so that a finger lifted over the UI still ends the touch.
        if (IsOver(touch.Phase)) {
            OnPointerUp(p);
            _isClickStarted = false;
        }
        if (IsPointerOverUIObject(p)) return;
        switch (touch.Phase) {
            case Engine::TouchPhase::Began:
                _isClickStarted = true;
                _previousPosition = p;
                OnClick(p);
                break;
            case Engine::TouchPhase::Moved:
                OnMove(p);
                break;
            case Engine::TouchPhase::Stationary:
                OnStationary(p);
                break;
            default:
                break;
        }
        return;
    }
    if (touches.size() == 2) {
        _touchCache = {touches[0], touches[1]};
        if (IsOver(_touchCache[0].Phase) || IsOver(_touchCache[1].Phase)) return;
        const glm::vec2 between = _touchCache[1].Position - _touchCache[0].Position;
        const float length = glm::length(between);
        // Fingers at almost the same point have no direction; the zero vector avoids a division by
        // zero and gives no scroll.
        const glm::vec2 n = length > 0.00001f ? between / length : glm::vec2(0.0f);
        // Only movement along the line between the fingers counts. Fingers at x 100 and 300 moving
        // by -5 and +5 give -5 - 5 = -10, so spreading is negative and closing positive; both
        // moving by +5 cancel to 0.
        const float amount = glm::dot(_touchCache[0].DeltaPosition, n) - glm::dot(_touchCache[1].DeltaPosition, n);
        if (std::abs(amount) > 1.0f) TouchScrollEvent(amount);
    }
}

}  // namespace Game::Inputs
