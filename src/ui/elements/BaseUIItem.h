#pragma once
// Base of the HUD's show-and-hide items (bars, gauges, the ad and time-warp buttons): Show and
// Hide switch the object; the async forms play the standard pop-in and pop-out.
#include "platform/async/Async.h"
#include "platform/core/Component.h"

#include <functional>

namespace Game::Runtime::UI {

class BaseUIItem : public Engine::Component {
public:
    void Show();
    void Hide();
    // The duration is not used: the standard animation takes 0.25 s.
    Engine::Task<void> ShowAsync(float duration = 0.25f);
    Engine::Task<void> HideAsync(float duration = 0.25f, std::function<void()> onComplete = {});
};

}  // namespace Game::Runtime::UI
