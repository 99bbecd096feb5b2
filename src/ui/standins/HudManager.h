#pragma once
// Stand-in for the HUD until the real one exists: no screens, only the full-screen fade cover's
// opacity and its 1 s fades, so the gameplay start and the location change keep their timing.
#include "platform/async/Async.h"
#include "platform/core/Component.h"

namespace Game::Runtime::UI {

class HudManager final : public Engine::Component {
public:
    static constexpr float FadeDuration = 1.0f;

    void Init() { _isInitialized = true; }
    void ShowGameplayScreen() { _isGameplayScreenShown = true; }
    void Clear() {}
    void FadeDownImmediately() { _fadeAlpha = 1.0f; }
    // Opaque to clear over 1 s of game time; ends with the HUD if it is destroyed meanwhile.
    Engine::Task<void> FadeUpAsync() { return Fade(1.0f, 0.0f); }
    // Clear to opaque over 1 s of game time.
    Engine::Task<void> FadeDownAsync() { return Fade(0.0f, 1.0f); }

    bool IsInitialized() const { return _isInitialized; }
    bool IsGameplayScreenShown() const { return _isGameplayScreenShown; }
    float FadeAlpha() const { return _fadeAlpha; }

private:
    Engine::Task<void> Fade(float from, float to) {
        _fadeAlpha = from;
        co_await Engine::Async::Delay(FadeDuration, Engine::Async::LifetimeToken(*this));
        _fadeAlpha = to;
    }

    bool _isInitialized = false;
    bool _isGameplayScreenShown = false;
    float _fadeAlpha = 0.0f;
};

}  // namespace Game::Runtime::UI
