#pragma once
// A cursor that follows the finger and squeezes while it is down.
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

class ClickPointer final : public Engine::Component {
protected:
    void Update() override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Game::Runtime::UI
