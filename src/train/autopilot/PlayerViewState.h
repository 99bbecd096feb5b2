#pragma once
// Whether the player is driving (the train-control view) or busy elsewhere, as the autopilot's
// pause and tap fever read it. Driving is the player's one view until the map overview and the
// locations map join the player state machine; then this reads its current state.
namespace Game::Runtime::Gameplay::Player {
class PlayerController;
}

namespace Game::Runtime::Gameplay::GameMode::Autopilot {

inline bool IsPlayerDriving(const Player::PlayerController&) { return true; }

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot
