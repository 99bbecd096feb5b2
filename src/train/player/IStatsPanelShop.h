#pragma once
// The shop as the stats panel's buy buttons open it: shown for the coins or the gems and
// scrolled to that section once it is open.
#include "platform/async/Task.h"

#include <string>

namespace Game::Runtime::Gameplay::Player::View {

class IStatsPanelShop {
public:
    enum class Section { Coins, Gems };

    virtual ~IStatsPanelShop() = default;
    // Finishes once the shop is open.
    virtual Engine::Task<void> ShowFor(Section section) = 0;
    virtual void ScrollTo(Section section) = 0;
};

}  // namespace Game::Runtime::Gameplay::Player::View
