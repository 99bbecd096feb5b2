#pragma once
// A light sweep across a button, again and again after a pause.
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

class Glare final : public Engine::Component {
public:
    Engine::Ui::RectTransform* _glare = nullptr;
    float _interval = 1.5f;
    float _duration = 0.7f;
    float Offset() const { return _glareOffsetX; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _glareOffsetX = 0.0f;
    Engine::TweenPtr _glareTween;
};

}  // namespace Game::Runtime::UI
