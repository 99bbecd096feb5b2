/*
 * Keeps the player's name in the saved game state and raises OnNameChanged when it is replaced.
 */
#include "leaderboard/PlayerNameSystem.h"

#include "platform/core/Random.h"

#include <fmt/format.h>

namespace Game::Runtime::Gameplay::Leaderboard {

// Nobody can have subscribed yet during construction, so a placeholder given here is seen only by
// reading Name().
PlayerNameSystem::PlayerNameSystem(Data::GameStateData& data) : _data(data) { EnsureInitialized(); }

void PlayerNameSystem::EnsureInitialized() {
    if (_data.PlayerName && !_data.PlayerName->empty()) return;
    _data.PlayerName = fmt::format("Player {}", Engine::Random::Range(1, PlaceholderMax + 1));
    OnNameChanged();
}

void PlayerNameSystem::SetName(const std::string& name) {
    if (_data.PlayerName && *_data.PlayerName == name) return;
    _data.PlayerName = name;
    OnNameChanged();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
