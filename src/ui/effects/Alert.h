#pragma once
// A squash that calls for attention: every second, two quick squeezes of the content.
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

class Alert final : public Engine::Component {
public:
    Engine::Ui::RectTransform* _content = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Game::Runtime::UI
