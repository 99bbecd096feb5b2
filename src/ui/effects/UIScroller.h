#pragma once
// A tiled background that drifts in real time, its tiling following its size.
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

class UIScroller final : public Engine::Component {
public:
    float _scale = 1.0f;
    glm::vec2 _speed{0.01f, 0.01f};
    Engine::Ui::RawImage* _image = nullptr;
    void UpdateScroll(float deltaTime);
    glm::vec2 Tiles() const { return {_tilesX, _tilesY}; }

protected:
    void Update() override;

private:
    glm::vec2 _offset{0.0f};
    float _tilesX = 1.0f;
    float _tilesY = 1.0f;
};

}  // namespace Game::Runtime::UI
