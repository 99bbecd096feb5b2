#pragma once
// An image that shows sprite 0 when active, sprite 1 when not.
#include "platform/tween/Tween.h"
#include "ui/elements/BaseUIItem.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
class Transform;
namespace Di {
class Container;
}
}  // namespace Engine
namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements {

class StateImage final : public Engine::Component {
public:
    void SetParts(Engine::Ui::Image* image, std::array<const Engine::Sprite*, 2> sprites);
    void SetState(bool active);

private:
    Engine::Ui::Image* _image = nullptr;
    std::array<const Engine::Sprite*, 2> _sprites{};
};

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements
