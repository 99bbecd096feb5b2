#pragma once
// Fades a graphic smoothly between two alphas, every frame in game time.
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

class ImageAlphaPingPong final : public Engine::Component {
public:
    Engine::Ui::Graphic* _canvasRenderer = nullptr;
    float _minAlpha = 0.2f;
    float _maxAlpha = 0.8f;
    float _speed = 1.0f;
    static float AlphaAt(double gameTime, float minAlpha, float maxAlpha, float speed);

protected:
    void Update() override;
};

}  // namespace Game::Runtime::Gameplay::UI::Util
