#pragma once
// A bouncing arrow at the bottom of the screen that points at the route buttons.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace Engine::Ui {
class RectTransform;
}

namespace Game::Runtime::UI {

class SelectPathTutorArrow final : public Engine::Component {
public:
    void SetParts(Engine::Ui::RectTransform& arrowRoot, Engine::Ui::RectTransform& arrow);
    // `bottomOffset` in canvas units above the bottom centre; 0 or less: a quarter of the screen.
    void Show(float bottomOffset = 0.0f);
    void Hide();
    bool IsShown() const;

protected:
    void OnDestroy() override;

private:
    Engine::Ui::RectTransform* _arrowRoot = nullptr;
    Engine::Ui::RectTransform* _arrow = nullptr;  // what the animator moves
    Engine::TweenPtr _animator;
};

}  // namespace Game::Runtime::UI
