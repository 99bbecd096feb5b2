#pragma once
// A text tooltip that fades and rises into place, then fades away after its lifetime.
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

class UITooltip : public Engine::Component {
public:
    static constexpr float FadeDuration = 0.2f;
    float _defaultLifetime = 1.5f;
    float _moveOffset = 20.0f;

    void SetParts(Engine::Ui::Text* text) { _text = text; }
    void SetText(const std::string& text);
    // Negative: the default lifetime; 0: until Hide.
    void Show(float lifetime = -1.0f);
    void Show(const std::string& text, float lifetime);
    void Hide(bool instant = false);
    bool IsShown() const { return _isShown; }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnHidden() {}

private:
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;
    Engine::Ui::Text* _text = nullptr;
    Engine::Ui::RectTransform* _rect = nullptr;
    Engine::TweenPtr _sequence;
    bool _isShown = false;
};

}  // namespace Game::Runtime::Gameplay::UI::Util
