#pragma once
// A filled bar with a value text (location progress, build timers, the loading screen).
#include "platform/tween/Tween.h"
#include "ui/elements/BaseUIItem.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class Transform;
}
namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIProgressBarWithPercentage final : public BaseUIItem {
public:
    // The filled image (made horizontal-filled here) and the value text (may be null).
    void SetParts(Engine::Ui::Image& fill, Engine::Ui::Text* valueText = nullptr);
    void SetFillImage(Engine::Ui::Image& fill) { SetParts(fill, _valueText); }

    void SetProgress(float value);             // as given
    void SetProgressImmediately(float value);  // clamped to 0..1
    float FillProgress() const;
    void SetFillColor(const glm::vec4& color);
    void SetText(const std::string& text);

private:
    Engine::Ui::Image* _fill = nullptr;
    Engine::Ui::Text* _valueText = nullptr;
    float _progress = 0.0f;
};

}  // namespace Game::Runtime::UI
