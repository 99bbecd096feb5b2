/*
 * Runs one floating text from its placement to its end. Init scatters it from its current position
 * and arms it, so the owner must position it first; each Update then feeds Step, which changes the
 * velocity, moves the text, counts down the delay and fades the alpha. Once the alpha runs out,
 * Reclaim stops the stepping and gives the object back.
 */
#include "ui/floating/PopupText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Game::Runtime::UI {

void PopupText::Awake() { _startScale = transform().LocalScale(); }

void PopupText::Init(const std::string& text, const glm::vec4& color, PopupSpredMode mode, float fadeDelay, bool upwards) {
    const glm::vec3 spread = mode == PopupSpredMode::Middle ? _config.MiddleSpread
                             : mode == PopupSpredMode::Min  ? _config.MinSpread
                                                            : _config.BigSpread;
    const float dx = Engine::Random::Range(0.0f, spread.x);
    const float dy = Engine::Random::Range(0.0f, spread.y);
    transform().SetPosition(transform().Position() + glm::vec3(dx, dy, 0.0f));
    if (_content) _content->Color = {color.r, color.g, color.b, 1.0f};
    // Skips SetText when a reused popup shows the same string again; the count check still lets
    // the very first text through, whatever the cache starts with.
    if (text != cachedText || _textSetCount == 0) {
        cachedText = text;
        if (_content) _content->SetText(text);
        ++_textSetCount;
    }
    _startColor = {color.r, color.g, color.b, 1.0f};
    _timer = fadeDelay > 0.0f ? fadeDelay : _config.TimeBeforeFadeStart;
    _textAlpha = 1.0f;
    _currentVelocity = (upwards ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0)) * _config.StartVelocity;
    _alive = true;
}

void PopupText::Update() { Step(Engine::Time::DeltaTime()); }

void PopupText::Step(float deltaTime) {
    if (!_alive) return;
    _currentVelocity.y -= deltaTime * _config.VelocityDecayRate;
    transform().Translate(_currentVelocity * deltaTime, Engine::Space::World);
    _timer -= deltaTime;
    // Fading starts in the very step that uses up the delay: with a FadeSpeed of 2 and steps of
    // 0.1 s, each step takes 0.2 off the alpha.
    if (_timer <= 0.0f) {
        _textAlpha -= deltaTime * _config.FadeSpeed;
        if (_content) _content->Color = {_startColor.r, _startColor.g, _startColor.b, std::max(_textAlpha, 0.0f)};
    }
    if (_textAlpha <= 0.0f) Reclaim();
}

void PopupText::Reclaim() {
    _alive = false;
    if (_pool)
        _pool->Reclaim(*this);
    else
        gameObject().SetActive(false);
}

}  // namespace Game::Runtime::UI
