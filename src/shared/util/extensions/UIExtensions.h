#pragma once
// Helpers for UI elements: the standard show, hide and pop animations of HUD items and the way
// every view stops a running tween before it starts the next one.
#include "platform/core/Screen.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace Engine {
class Transform;
}

namespace Game::Runtime::Util::Extensions {

class UIExtensions {
public:
    static constexpr float ShowHideDuration = 0.25f;

    // The height of the unsafe strip at the top of the screen (a notch); true when there is one.
    static bool IsDeviceHasBangs(float& topPixels) {
        // The engine's safe area has its origin at the top left, so the strip is its top edge.
        topPixels = Engine::Screen::SafeArea().y;
        return topPixels > 0.0f;
    }

    // A still running tween jumps to its end (its completion runs) and is then killed, so the
    // object is left as that tween would have left it.
    static void KillActive(const Engine::TweenPtr& tween);
    // Activates the element and scales it from 0 to 1 with out-back.
    static Engine::TweenPtr Show(Engine::Transform& element);
    // Scales the element to 0 with in-back, then calls `onComplete` and deactivates it.
    static Engine::TweenPtr Hide(Engine::Transform& element, std::function<void()> onComplete = {});
    // A squash to (a, scale, a), a = max(1 / scale, 0.8), and back in 0.2 s.
    static Engine::TweenPtr Pop(Engine::Transform& element, float scale = 1.1f, bool keep = false);
};

}  // namespace Game::Runtime::Util::Extensions
