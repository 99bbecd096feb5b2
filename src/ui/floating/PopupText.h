/*
 * Declares the popup and the state it carries from one use to the next. PreInit restores the scale
 * for a new run and Init starts that run; the frame loop then drives it until the alpha is gone
 * and the pool set through SetPool takes it back.
 */
#pragma once
// A short coloured text that rises (or falls), slows, fades and goes back to its pool.
#include "frame/config/PopupTextConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "shared/pools/IPoolableItem.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

enum class PopupType : int32_t { WORLD = 0, UI = 1 };
enum class PopupSpredMode : int32_t { Min = 0, Middle = 1, Big = 2 };

class IPopupText {
public:
    virtual ~IPopupText() = default;
    virtual void Init(const std::string& text, const glm::vec4& color, PopupSpredMode mode, float fadeDelay, bool upwards) = 0;
};

class PopupText final : public Engine::Component,
                        public IPopupText,
                        public Services::ObjectPool::IPoolableItem<PopupText> {
public:
    Data::Configs::PopupTextConfig _config;
    Engine::Ui::Text* _content = nullptr;  // the rich-text label

    void Init(const std::string& text, const glm::vec4& color, PopupSpredMode mode, float fadeDelay, bool upwards) override;
    // Keeps a bare pointer, so the pool must outlive the popup; with no pool set, the popup
    // deactivates its own object instead.
    void SetPool(Services::ObjectPool::IPool<PopupText>& pool) override { _pool = &pool; }
    // Awake records the scale restored here; before Awake it is 1 on each axis.
    void PreInit() { transform().SetLocalScale(_startScale); }
    // One frame of motion and fading; the frame loop calls it through Update.
    void Step(float deltaTime);

    const std::string& Text() const { return cachedText; }
    glm::vec4 Color() const { return {_startColor.r, _startColor.g, _startColor.b, _textAlpha}; }
    // Can end slightly below zero, because only the colour given to the label is clamped.
    float Alpha() const { return _textAlpha; }
    glm::vec3 Velocity() const { return _currentVelocity; }
    int32_t TextSetCount() const { return _textSetCount; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Reclaim();

    Services::ObjectPool::IPool<PopupText>* _pool = nullptr;
    glm::vec3 _currentVelocity{0.0f};
    glm::vec4 _startColor{1.0f};
    float _timer = 0.0f;
    float _textAlpha = 0.0f;
    glm::vec3 _startScale{1.0f};
    std::string cachedText;
    // Rises only when Init brings a new text, so reuse with the same string leaves it unchanged.
    int32_t _textSetCount = 0;
    bool _alive = false;
};

}  // namespace Game::Runtime::UI
