#pragma once
// The one place gameplay reads the touch screen: a touch that begins away from the UI raises
// OnClick, its movement OnMove or OnStationary, its end OnPointerUp (also when it vanishes, when
// input is switched off or the app changes focus), and a two-finger pinch TouchScrollEvent.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/input/Input.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>

namespace Game::Inputs {

class InputHandler : public Engine::Component {
public:
    bool IsPressed = false;
    Engine::Event<glm::vec3> OnClick;
    Engine::Event<glm::vec3> OnMove;
    Engine::Event<glm::vec3> OnPointerUp;
    Engine::Event<glm::vec3> OnStationary;
    Engine::Event<float> TouchScrollEvent;

    // Whether a screen point is over the UI; the UI's event system unless a test sets another.
    std::function<bool(glm::vec2)> OverUiTest;

    bool IsPressedDown() const { return _pressedDown; }
    void CheckInput() { MobileInput(); }
    void SetFinishedClick(const glm::vec3&) { _isClickStarted = false; }
    bool IsPointerOverUIObject(const glm::vec3& screenPosition) const;
    void Enable() { SetEnabled(true); }
    void Disable();
    void OnChangeApplicationFocus(bool focus);
    void MobileInput();
    // The mouse variant of the touch step, for a desktop pointer with a primary button and a
    // wheel; the frame update runs the touch step, not this.
    void EditorInput();

protected:
    void Start() override;
    void Update() override { MobileInput(); }

private:
    glm::vec3 _previousPosition{0.0f};
    bool _isClickStarted = false;
    bool _pressedDown = false;
    bool _isClickedOnUI = false;
    std::array<Engine::Touch, 2> _touchCache{};
    Engine::Subscription _finishedClick;
};

}  // namespace Game::Inputs
