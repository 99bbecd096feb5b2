#pragma once
// A bar whose fill is scaled: SetProgress tweens it to the value (clamped to 0..1).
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

}  // namespace Game::Runtime::UI
