#pragma once
// A tapping hand: it presses, holds a moment, lifts, and taps again.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <array>

namespace Engine {
struct Sprite;
}
namespace Engine::Ui {
class Image;
class RawImage;
class RectTransform;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class HandHint final : public Engine::Component {
public:
    // A hand tapping at `offset` from the middle of `parent`, drawn over it; starts hidden.
    static HandHint& Build(Engine::Ui::RectTransform& parent, glm::vec2 offset);

    void Show();
    void Hide();
    bool IsShown() const;

    Engine::Ui::Image* _cursorImage = nullptr;
    std::array<const Engine::Sprite*, 2> _cursorSprites{};  // 0 open hand, 1 pressing

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Game::Runtime::UI
