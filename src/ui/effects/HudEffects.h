#pragma once
// Small looping HUD effects that run by themselves while their object is enabled and stop when it
// is disabled: a periodic shake, a cursor following the finger, drifting loading stripes, an alert
// squash, a glare sweep over a button, a tapping hand and a scrolling tiled background.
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

class ShakeUIElement final : public Engine::Component {
public:
    float _animationTime = 1.5f;
    float _shakeTimeout = 2.0f;
    bool IsShaking() const { return _sec && _sec->IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenPtr _sec;
    glm::vec3 _originPosition{0.0f};
};

class ClickPointer final : public Engine::Component {
protected:
    void Update() override;

private:
    Engine::TweenPtr _tween;
};

class LoadingAnimate final : public Engine::Component {
public:
    Engine::Ui::RawImage* _stripes = nullptr;
    float _speed = 0.2f;

protected:
    void Update() override;
};

class Alert final : public Engine::Component {
public:
    Engine::Ui::RectTransform* _content = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenPtr _tween;
};

class Glare final : public Engine::Component {
public:
    Engine::Ui::RectTransform* _glare = nullptr;
    float _interval = 1.5f;
    float _duration = 0.7f;
    float Offset() const { return _glareOffsetX; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _glareOffsetX = 0.0f;
    Engine::TweenPtr _glareTween;
};

class HandHint final : public Engine::Component {
public:
    Engine::Ui::Image* _cursorImage = nullptr;
    std::array<const Engine::Sprite*, 2> _cursorSprites{};  // 0 open hand, 1 pressing

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenPtr _tween;
};

class UIScroller final : public Engine::Component {
public:
    float _scale = 1.0f;
    glm::vec2 _speed{0.01f, 0.01f};
    Engine::Ui::RawImage* _image = nullptr;
    void UpdateScroll(float deltaTime);
    glm::vec2 Tiles() const { return {_tilesX, _tilesY}; }

protected:
    void Update() override;

private:
    glm::vec2 _offset{0.0f};
    float _tilesX = 1.0f;
    float _tilesY = 1.0f;
};

}  // namespace Game::Runtime::UI
