#pragma once
// The name the player shows in the leaderboard table: a numbered placeholder from the first
// gameplay scene on, then whatever the player chose.
#include "frame/save/data/GameStateData.h"
#include "platform/core/Event.h"

#include <string>

namespace Game::Runtime::Gameplay::Leaderboard {

class PlayerNameSystem final {
public:
    static constexpr int32_t PlaceholderMax = 1000000;

    explicit PlayerNameSystem(Data::GameStateData& data);

    // Gives an unnamed player "Player N"; a name already set stays.
    void EnsureInitialized();
    std::string Name() const { return _data.PlayerName.value_or(std::string{}); }
    // No save of its own: the next save writes it.
    void SetName(const std::string& name);

    Engine::Event<> OnNameChanged;

private:
    Data::GameStateData& _data;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
