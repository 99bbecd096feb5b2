#pragma once
// What every development panel shares: it is a scene component of the development screen with
// the subscriptions of its controls, dropped with it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "hud/development/IDevPanel.h"

namespace Game::Runtime::Gameplay::UI::Development {

class DevPanelBase : public Engine::Component, public IDevPanel {
protected:
    void OnDestroy() override { _bindings.Clear(); }
    Engine::SubscriptionBag _bindings;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
