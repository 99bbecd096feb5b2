#pragma once
// Whether the player is driving (the train-control view) or busy elsewhere (the map overview, the
// locations map), as the autopilot's pause and tap fever read it. Before the player's states
// exist (no train handed over yet) the player counts as driving.
#include "train/input/PlayerController.h"

namespace Game::Runtime::Gameplay::GameMode::Autopilot {

inline bool IsPlayerDriving(const Player::PlayerController& player) {
    return !player.CurrentState() || player.IsIn<Player::FSM::State::TrainControlState>();
}

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot
