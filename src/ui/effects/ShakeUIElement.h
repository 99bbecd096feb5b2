#pragma once
// Draws attention to an element: while enabled it swells, shakes sideways and settles, then
// rests, for ever (1.5 s of shake every 3.5 s by default).
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <array>

namespace Engine {
struct Sprite;
}
namespace Engine::Ui {
class Image;
class RawImage;
class RectTransform;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class ShakeUIElement final : public Engine::Component {
public:
    float _animationTime = 1.5f;
    float _shakeTimeout = 2.0f;
    bool IsShaking() const { return _sec && _sec->IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenPtr _sec;
    glm::vec3 _originPosition{0.0f};
};

}  // namespace Game::Runtime::UI
