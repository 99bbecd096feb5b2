#pragma once
// An endless ambient football match between a red and a blue team on a stadium of the world:
// footballers chase the ball on the pitch's navigation mesh, pass, shoot, and every goal or the
// end of a match starts a kick-off. Nothing of the game reads it.
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/templates/ObjectTemplate.h"
#include "world/football/FootballTypes.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace Game::Runtime::Gameplay::World::Football {

class FootballBall;
class FootballGoal;
class FootballPlayer;
class ScoreBoardView;

class FootballController final : public Engine::Component {
public:
    static constexpr float GRAVITY = -9.81f;

    FootballBall* _ball = nullptr;
    Engine::ObjectTemplate _playerRedPrefab;
    Engine::ObjectTemplate _playerBluePrefab;
    ScoreBoardView* _board = nullptr;
    std::vector<Engine::Transform*> _playersPositions;
    std::vector<FootballGoal*> _goalsObjects;
    float _matchTime = 300.0f;

    Team BallOwnerTeam() const;
    void GivePass(FootballPlayer& kicker);
    void ShotOnGoal(FootballPlayer& kicker, FootballGoal& goal);
    void ShotOnPosition(FootballPlayer& kicker, const glm::vec3& target, float apexHeight);
    void OwnBall(FootballPlayer& player);
    void Goal(Team team);
    void ResetGame();
    FootballPlayer* GetRandomPlayerFromSameTeam(const FootballPlayer& kicker);
    static glm::vec3 CalculateBallVelocity(const glm::vec3& ball, const glm::vec3& target, float apexHeight);

    const std::vector<FootballPlayer*>& Players() const { return _players; }
    int32_t Goals(Team team) const;
    float LeftMatchTime() const { return _leftMatchTime; }
    FootballPlayer* BallOwner() const { return _ballOwner; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreatePlayers();
    void StartKickOff();
    static Engine::Task<void> NewTime(Engine::Handle<FootballController> self, int generation,
                                      Engine::CancellationToken token);

    std::vector<FootballPlayer*> _players;
    FootballPlayer* _ballOwner = nullptr;
    std::map<Team, int32_t> _goals;
    float _leftMatchTime = 300.0f;
    std::vector<FootballPlayer*> _sameTeamBuffer;
    int _kickOffGeneration = 0;
};

}  // namespace Game::Runtime::Gameplay::World::Football
