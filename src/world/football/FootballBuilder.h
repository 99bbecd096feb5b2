#pragma once
// The match on a stadium prop of a world template: the pitch's walkable ground, the ball, the two
// goals, the footballers' places and templates, and the scoreboard.
#include "world/build/WorldLayout.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World::Football {

class FootballController;

class FootballBuilder {
public:
    static constexpr int PlayersPerTeam = 3;

    static FootballController& Build(Engine::GameObject& parent, const WorldLayout::Prop& stadium, bool withMeshes);
};

}  // namespace Game::Runtime::Gameplay::World::Football
