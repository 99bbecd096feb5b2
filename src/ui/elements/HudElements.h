#pragma once
// Small HUD view components driven by their owners through a few calls: the level-up banner, a
// needle gauge, one counter of the HUD's resource list, and an image with two states.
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

// The banner of a level-up or a newly opened rail line: four elements pop in one after another.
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

// A needle turned between two angles, with a value text.
class RadialRotationProgress final : public Game::Runtime::UI::BaseUIItem {
public:
    float _minRotationAngle = 0.0f;
    float _maxRotationAngle = 180.0f;
    void SetParts(Engine::Transform* rotationElement, Engine::Ui::Text* textValue);
    void SetText(const std::string& text);
    void SetProgressSmooth(float progress);
    float RecalculateRelativeProgress(float progress) const;

private:
    Engine::Transform* _rotationElement = nullptr;
    Engine::Ui::Text* _textValue = nullptr;
};

// One counter of the HUD's resource list; reward icons fly to its icon.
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

// An image that shows sprite 0 when active, sprite 1 when not.
class StateImage final : public Engine::Component {
public:
    void SetParts(Engine::Ui::Image* image, std::array<const Engine::Sprite*, 2> sprites);
    void SetState(bool active);

private:
    Engine::Ui::Image* _image = nullptr;
    std::array<const Engine::Sprite*, 2> _sprites{};
};

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements
