#pragma once
// Full-screen windows (the shop, the depot, the leaderboard's unlocked window) live outside the
// window queue; the container brings each one in front of the others when it opens.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "ui/windows/IFullscreenWindow.h"

#include <vector>

namespace Game::Runtime::UI {

class FullscreenWindowsContainer final : public Engine::Component {
public:
    size_t WindowCount() const { return _windows.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<IFullscreenWindow*> _windows;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::UI
