#pragma once
// The banner of a level-up or a newly opened rail line: four elements pop in one after another.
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

class LevelUpPanel final : public Engine::Component {
public:
    void SetParts(std::array<Engine::Transform*, 4> showElements, Engine::Ui::Text* levelText, Engine::Ui::Text* title);
    // Binds itself as the scope's level-up panel, hides, and sets its title.
    void Construct(Engine::Di::Container& container);
    void InjectDependencies(Engine::Di::Container& container) override { Construct(container); }
    void SetLevel(int level);
    void Show();
    void Hide();

private:
    std::array<Engine::Transform*, 4> _showElements{};
    Engine::Ui::Text* _levelText = nullptr;
    Engine::Ui::Text* _levelUpPanel = nullptr;
    Engine::TweenPtr _tween;
};

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements
