/*
 * Runs the match: it creates the teams, keeps the score, the clock and the ball's owner, and
 * carries out the kicks that the footballers ask for. Goals and the end of the clock both lead to
 * a kick-off, which hides the ball, sends everyone home and resumes play after a pause.
 * Footballers decide what to do in their own Update and call back here, so the owner kept here and
 * each footballer's own flag have to change together.
 */
#include "world/football/FootballController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/templates/Templates.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"
#include "world/football/FootballBall.h"
#include "world/football/FootballGoal.h"
#include "world/football/FootballPlayer.h"
#include "world/football/ScoreBoardView.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>
#include <string>

namespace Game::Runtime::Gameplay::World::Football {

// Footballers must exist before the goals are walked, since each goal is handed to the players of
// the other team as their target. Without a ball no one is initialised, and their Update then does
// nothing.
void FootballController::Start() {
    _sameTeamBuffer.reserve(32);
    CreatePlayers();
    for (auto* goal : _goalsObjects) {
        if (!goal || !_ball) continue;
        for (auto* player : _players)
            if (player->Team != goal->Team) player->Init(*this, *goal, *_ball);
        goal->Init(*this, _ball->transform());
        _goals[goal->Team] = 0;
    }
    _leftMatchTime = _matchTime;
}

void FootballController::CreatePlayers() {
    // Half the places go to each team; with an odd count the last place stays empty, so 7 places
    // give 3 against 3.
    const size_t n = _playersPositions.size() / 2;
    if (_playersPositions.size() < 2) return;
    auto* parent = transform().Parent();
    auto create = [&](const Engine::ObjectTemplate& prefab, size_t place) {
        const glm::vec3 at = _playersPositions[place]->Position();
        auto& object = Engine::Templates::InstantiateAt(prefab, at, glm::quat(1, 0, 0, 0), parent);
        if (auto* player = object.GetComponent<FootballPlayer>()) _players.push_back(player);
    };
    for (size_t i = 0; i < n; ++i) create(_playerBluePrefab, i);
    for (size_t i = n; i < 2 * n; ++i) create(_playerRedPrefab, i);
}

// The kick tweens are linked to their footballers and end with them.
void FootballController::OnDestroy() {
    _players.clear();
    _ballOwner = nullptr;
}

Team FootballController::BallOwnerTeam() const { return _ballOwner ? _ballOwner->Team : Team::NO_ONE; }

int32_t FootballController::Goals(Team team) const {
    auto it = _goals.find(team);
    return it == _goals.end() ? 0 : it->second;
}

void FootballController::Update() {
    _leftMatchTime -= Engine::Time::DeltaTime();
    if (_leftMatchTime <= 0.0f) ResetGame();
}

void FootballController::ResetGame() {
    // Only the counts are zeroed; the new score reaches the board through the kick-off.
    for (auto& [team, count] : _goals) count = 0;
    _leftMatchTime = _matchTime;
    StartKickOff();
}

void FootballController::Goal(Team team) {
    ++_goals[team];
    StartKickOff();
}

// A later kick-off takes over from one still waiting.
void FootballController::StartKickOff() {
    // The number is raised before the call, so the new kick-off carries the latest one and a
    // waiting one no longer matches.
    NewTime(Engine::Handle<FootballController>(this), ++_kickOffGeneration, Engine::Async::LifetimeToken(*this)).Forget();
}

// Static and working through a handle, because the controller may be destroyed during the wait and
// must be looked up again after it.
Engine::Task<void> FootballController::NewTime(Engine::Handle<FootballController> self, int generation,
                                               Engine::CancellationToken token) {
    auto* me = self.Get();
    if (!me) co_return;
    if (me->_board)
        me->_board->SetScore(me->Goals(Team::RED), me->Goals(Team::BLUE));
    me->_ballOwner = nullptr;
    if (me->_ball) {
        // Detached before it is hidden, so the ball is back under its home parent and the local
        // position set after the pause means the middle of the pitch.
        me->_ball->DetachFromPlayer();
        me->_ball->gameObject().SetActive(false);
    }
    for (auto* player : me->_players) player->Reset();
    co_await Engine::Async::Delay(3.0f, token);
    me = self.Get();
    // If a goal started kick-off 4 and the clock ran out a second later, number 4 wakes, finds 5
    // and leaves the restart to it.
    if (!me || me->_kickOffGeneration != generation) co_return;
    if (me->_ball) {
        me->_ball->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        if (me->_ball->_rigidbody) me->_ball->_rigidbody->Velocity = glm::vec3(0.0f);
        me->_ball->gameObject().SetActive(true);
    }
    for (auto* player : me->_players) player->Play();
}

// Returns null when the kicker has no teammate. The buffer is a member so that its storage is
// reused from pass to pass.
FootballPlayer* FootballController::GetRandomPlayerFromSameTeam(const FootballPlayer& kicker) {
    _sameTeamBuffer.clear();
    for (auto* player : _players)
        if (player != &kicker && player->Team == kicker.Team) _sameTeamBuffer.push_back(player);
    if (_sameTeamBuffer.empty()) return nullptr;
    return _sameTeamBuffer[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_sameTeamBuffer.size())))];
}

void FootballController::GivePass(FootballPlayer& kicker) {
    if (auto* mate = GetRandomPlayerFromSameTeam(kicker))
        ShotOnPosition(kicker, mate->transform().Position(), 3.0f);
    else
        kicker.LoseBall();
}

void FootballController::ShotOnGoal(FootballPlayer& kicker, FootballGoal& goal) {
    ShotOnPosition(kicker, goal.transform().Position(), 1.0f);
}

// Turns the kicker towards the target over 0.2 s and kicks only when the turn is complete; until
// then the ball stays attached. The target is copied, so a pass goes to where the mate stood when
// it was asked for.
void FootballController::ShotOnPosition(FootballPlayer& kicker, const glm::vec3& target, float apexHeight) {
    auto& t = kicker.transform();
    glm::vec3 d = target - t.Position();
    // Closer than 0.1 the direction is too short to normalise reliably, so the kicker shoots
    // straight ahead.
    if (glm::dot(d, d) < 0.01f) d = t.Forward();
    const glm::quat from = t.Rotation();
    const glm::quat to = glm::rotation(glm::normalize(t.Forward()), glm::normalize(d)) * from;
    Engine::Handle<FootballController> self(this);
    Engine::Handle<FootballPlayer> who(&kicker);
    Engine::Tween::To<glm::quat>([from] { return from; },
                                 [&t](glm::quat q) { t.SetRotation(q); }, to, 0.2f)
        ->SetTarget(&t)
        ->SetLink(kicker)
        ->OnComplete([self, who, target, apexHeight] {
            auto* me = self.Get();
            auto* player = who.Get();
            if (!me || !player) return;
            me->_ballOwner = nullptr;
            // Letting go comes before the velocity: it makes the body simulated again, whereas a
            // carried ball is kinematic.
            player->LoseBall();
            if (me->_ball && me->_ball->_rigidbody)
                me->_ball->_rigidbody->Velocity =
                    CalculateBallVelocity(me->_ball->transform().Position(), target, apexHeight);
        });
}

// Adds the time to rise h above the ball and the time to fall from there to the target's height,
// then spreads the horizontal distance over it. For h 1 and a target level with the ball, each
// part is about 0.45 s, so 9 m away needs about 10 m/s along the ground and 4.43 m/s upwards;
// 19.62 is twice 9.81. h must be positive and not below the height difference, or the roots are
// not real.
glm::vec3 FootballController::CalculateBallVelocity(const glm::vec3& ball, const glm::vec3& target, float h) {
    const float dy = target.y - ball.y;
    const float t = std::sqrt(-2.0f * h / GRAVITY) + std::sqrt(2.0f * (dy - h) / GRAVITY);
    return {(target.x - ball.x) / t, std::sqrt(19.62f * h), (target.z - ball.z) / t};
}

void FootballController::OwnBall(FootballPlayer& player) {
    if (_ballOwner == &player) return;
    // The old owner lets go first, because LoseBall detaches the ball; done afterwards, it would
    // take the ball from the new owner.
    if (_ballOwner) _ballOwner->LoseBall();
    _ballOwner = &player;
    player.OwnBall();
}

}  // namespace Game::Runtime::Gameplay::World::Football
