#pragma once
// Small reusable UI components: an attention pulse, a ping-pong fade, a spinner, a showable item
// with the column that keeps such items from overlapping, and the two fading tooltips.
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

// An endless pulse of its own scale while enabled; several start at different phases.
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

// Fades a graphic smoothly between two alphas, every frame in game time.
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

// Spins its transform every frame.
class RotateUIElement final : public Engine::Component {
public:
    float _rotateSpeed = 60.0f;
    glm::vec3 _rotateAxis{0.0f, 0.0f, 1.0f};

protected:
    void Update() override;
};

class IShowable {
public:
    virtual ~IShowable() = default;
    virtual bool IsActive() const = 0;
    Engine::Event<IShowable&> OnShow;
};

// Announces that it became visible.
class ShowableItem final : public Engine::Component, public IShowable {
public:
    bool IsActive() const override;

protected:
    void OnEnable() override { OnShow.Invoke(*this); }
};

// Keeps a column of showable children from overlapping when one of them shows again: the
// visible children after it are pushed down, never pulled up.
class StaticVerticalLayout final : public Engine::Component {
public:
    float spacing = 10.0f;
    void SubscribeToChildren();
    void UnsubscribeFromChildren();
    void UpdateLayout(IShowable& shown);

protected:
    void OnEnable() override { SubscribeToChildren(); }
    void OnDisable() override { UnsubscribeFromChildren(); }

private:
    std::vector<std::pair<Engine::Ui::RectTransform*, IShowable*>> children;
    Engine::SubscriptionBag _subscriptions;
};

// A text tooltip that fades and rises into place, then fades away after its lifetime.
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

// The same tooltip with a container of resource items, emptied when it hides.
class UIResourcesTooltip final : public UITooltip {
public:
    void SetContainer(Engine::Ui::RectTransform* container) { _container = container; }
    Engine::Ui::RectTransform* Container() const { return _container; }
    void SetHeight(float height);
    void ClearContainer();

protected:
    void OnHidden() override { ClearContainer(); }

private:
    Engine::Ui::RectTransform* _container = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Util
