#pragma once
// What the train-upgrade quests need of the HUD's upgrade row beyond what a depot drives: one
// button picked out for the player, and the idle row raised while the autopilot waits at a depot
// for the quest. The HUD implements and binds it.
#include <cstddef>

namespace Game::Runtime::Gameplay::Quests {

class IUpgradeRowGuide {
public:
    virtual ~IUpgradeRowGuide() = default;
    // Speed, seats, income.
    virtual void SelectButton(size_t index) = 0;
    virtual void ShowIdleAtStation() = 0;
    virtual void HideIdleAtStation() = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
