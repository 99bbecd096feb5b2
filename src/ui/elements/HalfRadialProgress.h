#pragma once
// A half-radial gauge; its top end always stands at full scale.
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
