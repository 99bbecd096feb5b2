#pragma once
// The gem marker shown beside station rewards while the remote flag gives gems for stations.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Game::Runtime::UI {

class GemsAddView final : public Engine::Component {
public:
    Engine::GameObject* _container = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    Engine::Subscription _remoteSubscription;
};

}  // namespace Game::Runtime::UI
