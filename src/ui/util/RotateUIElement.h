/*
 * Declares a spinner whose speed and axis can be set from outside and take effect on the next
 * update.
 */
#pragma once
// Spins its transform every frame.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Engine::Ui {
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::UI::Util {

class RotateUIElement final : public Engine::Component {
public:
    float _rotateSpeed = 60.0f;
    // Not normalised, so its length scales the speed: (0, 0, 2) doubles it.
    glm::vec3 _rotateAxis{0.0f, 0.0f, 1.0f};

protected:
    void Update() override;
};

}  // namespace Game::Runtime::Gameplay::UI::Util
