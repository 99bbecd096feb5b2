#pragma once
// An endless pulse of its own scale while enabled; several start at different phases.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Engine::Ui {
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::UI::Util {

class AlertAnim final : public Engine::Component {
public:
    float _duration = 1.0f;
    void StartAnimation();
    const Engine::TweenPtr& Tween() const { return _tween; }

protected:
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Game::Runtime::Gameplay::UI::Util
