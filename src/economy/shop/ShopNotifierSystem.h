#pragma once
// Whether the HUD shop button carries its mark: while the daily free gems can be claimed.
#include "platform/core/Event.h"

namespace Game::Runtime::Services::Economy {

class DailyGemsSystem;

class ShopNotifierSystem final {
public:
    explicit ShopNotifierSystem(DailyGemsSystem& dailyGems);

    bool HasNotification() const;
    Engine::Event<> OnUpdateState;

private:
    DailyGemsSystem& _dailyGems;
    Engine::Subscription _subscription;
};

}  // namespace Game::Runtime::Services::Economy
