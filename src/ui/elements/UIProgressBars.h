#pragma once
// The HUD's progress bars and gauge: a bar whose fill is scaled (tweened), a filled bar with a
// value text (location progress, build timers, the loading screen), and a half-radial gauge.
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

class UIProgressBar final : public BaseUIItem {
public:
    void SetFill(Engine::Transform& fill) { _fill = &fill; }
    // Tweens the fill's horizontal scale to the value (clamped to 0..1) over the duration.
    void SetProgress(float value, float duration);
    void StopFillProcess();

protected:
    void OnDestroy() override;

private:
    Engine::Transform* _fill = nullptr;
    Engine::TweenPtr _fillTweenSec;
    bool _isKilled = false;
};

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

class HalfRadialProgress final : public BaseUIItem {
public:
    void SetParts(Engine::Ui::Image* fill, Engine::Ui::Image* fillBG, Engine::Ui::Text* textValue);
    // The value is not used: the gauge's top end is always full scale.
    void SetMaxRangeScale(float value);
    void SetMinRangeScale(float value);
    float MinScale() const { return _minScaleprogress; }
    float MaxScale() const { return _maxScaleprogress; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _minScaleprogress = 0.75f;
    float _maxScaleprogress = 1.0f;
    Engine::Ui::Image* _fill = nullptr;
    Engine::Ui::Image* _fillBG = nullptr;
    Engine::Ui::Text* _textValue = nullptr;
    Engine::TweenPtr _sec;
};

}  // namespace Game::Runtime::UI
