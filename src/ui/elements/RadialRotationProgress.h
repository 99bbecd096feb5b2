/*
 * Declares a gauge whose owner sets the angle range, supplies the parts, then pushes progress and
 * text separately.
 */
#pragma once
// A needle turned between two angles, with a value text.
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

class RadialRotationProgress final : public Game::Runtime::UI::BaseUIItem {
public:
    // The angle at progress 0. It may exceed the maximum, which reverses the turn: 90 to -90 gives
    // 0 at half progress.
    float _minRotationAngle = 0.0f;
    float _maxRotationAngle = 180.0f;
    // The pointers are borrowed and may be null; the matching setter then does nothing.
    void SetParts(Engine::Transform* rotationElement, Engine::Ui::Text* textValue);
    void SetText(const std::string& text);
    void SetProgressSmooth(float progress);
    float RecalculateRelativeProgress(float progress) const;

private:
    Engine::Transform* _rotationElement = nullptr;
    Engine::Ui::Text* _textValue = nullptr;
};

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements
