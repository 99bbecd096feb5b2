#pragma once
// The tutorial's finger: a click (press and release), a hold (press, a ring swells under the
// finger, release) and a sweeping figure of eight, with a caption beside it.
#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

#include <memory>

#include <glm/glm.hpp>

#include <string>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class TutorialPointer final : public Engine::Component {
public:
    struct Parts {
        Engine::Ui::RectTransform* PointerView = nullptr;  // the finger
        Engine::Ui::Image* CircleImage = nullptr;          // the hold ring
        Engine::GameObject* InfinityPointer = nullptr;     // the figure of eight, with its own loop
        Engine::Ui::RectTransform* InfinityHand = nullptr;  // the hand that sweeps along it
        Engine::Ui::Text* PointerMsg = nullptr;
    };
    void SetParts(const Parts& parts);

    void Show();
    void Hide();
    void PlayClick(float duration, glm::vec3 scale, glm::vec3 rotationDegrees);
    void PlayHold(float duration);
    void PlayInfinityAnimation(glm::vec3 screenPosition);
    void InfinityEnable(bool enable);
    void CircleEnable(bool enable);
    // A point of the overlay canvas (pixels, y up).
    void PointerSetScreenPosition(glm::vec3 position);
    // Relative to the overlay's bottom centre, in canvas units.
    void PointerSetScreenLocalPosition(float x, float y);
    void MoveBetweenPoints(glm::vec3 a, glm::vec3 b, float duration);
    void SetMessage(const std::string& text);
    void ClearMsg() { SetMessage({}); }
    void ResetInvertPointerSprite();

    bool IsShown() const;
    bool IsHolding() const { return _isHold; }
    bool IsInfinityShown() const;
    // Where the fingertip points, in screen pixels (y down).
    glm::vec2 TipScreenPoint() const;
    const std::string& Message() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void KillSequence();

    Parts _parts;
    std::shared_ptr<Engine::Sequence> _sequence;
    Engine::Ui::RectTransform* _rect = nullptr;
    glm::vec3 _clickScale{1.0f};
    bool _isHold = false;
    float _infinityTime = 0.0f;
};

}  // namespace Game::Runtime::UI
