#pragma once
// One counter of the HUD's resource list; reward icons fly to its icon.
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

class ResourcesUIItem final : public Engine::Component {
public:
    void SetParts(Engine::Ui::Text* text, Engine::Ui::Image* icon);
    glm::vec3 ResourcePosition() const;
    void SetAmount(int amount, int preferredSiblingIndex);
    void SetIcon(const Engine::Sprite* sprite);
    void BobAnim();

private:
    Engine::Ui::Text* _text = nullptr;
    Engine::Ui::Image* _icon = nullptr;
    Engine::TweenPtr _tween;
};

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements
