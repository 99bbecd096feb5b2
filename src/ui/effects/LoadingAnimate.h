#pragma once
// Stripes drifting across a loading bar.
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

class LoadingAnimate final : public Engine::Component {
public:
    Engine::Ui::RawImage* _stripes = nullptr;
    float _speed = 0.2f;

protected:
    void Update() override;
};

}  // namespace Game::Runtime::UI
