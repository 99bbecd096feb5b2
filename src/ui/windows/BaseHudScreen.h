#pragma once
// A HUD screen: the gameplay screen, the tutorial overlay, the location map, the win screen.
// Show and Hide switch its scene object; a hidden screen and everything under it get no updates.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Game::Runtime::UI {

class BaseHudScreen : public Engine::Component {
public:
    virtual void Init() {}
    virtual void Clear() {}
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    bool IsActive() const { return gameObject().ActiveInHierarchy(); }
};

}  // namespace Game::Runtime::UI
