/*
 * Drives one footballer: each frame it picks a destination or a kick, and the navigation agent
 * does the walking. With the ball it runs at the goal and shoots or passes under pressure; without
 * it, it chases a ball that is near and not held by its own team, or goes home. A kick pauses the
 * footballer until the controller's turn tween calls LoseBall, which sets it playing again. A list
 * shared by the footballers lets the checks for neighbours skip most physics queries.
 */
#include "world/football/FootballPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world/football/FootballBall.h"
#include "world/football/FootballController.h"
#include "world/football/FootballGoal.h"

#include <cmath>

namespace Game::Runtime::Gameplay::World::Football {

FootballPlayer::FootballPlayer() { _allPlayers.push_back(this); }

// Taken out here so that the neighbour checks of the others never follow a dead pointer.
FootballPlayer::~FootballPlayer() { std::erase(_allPlayers, this); }

void FootballPlayer::Awake() {
    _agent = GetComponent<Engine::NavMeshAgent>();
    // The spawn point is the home position that the footballer returns to.
    _startPosition = transform().Position();
    if (_agent) _normalSpeed = _agent->Speed;
    _lastLoseBallTime = static_cast<float>(Engine::Time::TimeSinceStart());
}

void FootballPlayer::Init(FootballController& controller, FootballGoal& goal, FootballBall& ball) {
    _controller = &controller;
    _goal = &goal;
    _ball = &ball;
}

// The agent plans again only when the target has moved: the ball and the goal are asked for
// every frame.
void FootballPlayer::SetDestination(const glm::vec3& point) {
    if (!_agent || !_agent->IsOnNavMesh()) return;
    const glm::vec3 d = point - _destination;
    // The limit is 0.2 squared, measured from the last point asked for, so small moves add up:
    // 0.15 is skipped, and another 0.1 the same way triggers a new plan.
    if (_hasDestination && glm::dot(d, d) < 0.04f) return;
    _destination = point;
    // A refused request leaves the flag false, so the next call tries again even for the same
    // point.
    _hasDestination = _agent->SetDestination(point);
}

void FootballPlayer::SpeedBoost() {
    if (!_agent) return;
    const float since = static_cast<float>(Engine::Time::TimeSinceStart()) - _lastLoseBallTime;
    // Speed grows with the root of the time since the ball was last lost: from 3.2 it is 5.2 after
    // 4 s and 6.2 after 9 s. LoseBall puts it back to normal.
    _agent->Speed = _normalSpeed + std::sqrt(std::max(since, 0.0f));
}

void FootballPlayer::Update() {
    if (_state == State::PAUSED || !_controller || !_goal || !_ball) return;
    const glm::vec3 position = transform().Position();
    if (_ballOwn) {
        SpeedBoost();
        if (CheckOpponentsAreNearby()) {
            if (Engine::Random::Range(0, 100) < 50)
                ShotOnGoal();
            else
                GivePass();
        } else if (glm::distance(position, _goal->transform().Position()) < _goalShotDistance) {
            ShotOnGoal();
        } else {
            SetDestination(_goal->transform().Position());
        }
        return;
    }
    const glm::vec3 ball = _ball->transform().Position();
    // A loose ball belongs to no one, so both teams may go for it. Staying home when teammates
    // crowd around keeps the whole side from chasing at once.
    if (_controller->BallOwnerTeam() == Team || glm::distance(position, ball) >= _attackDistance ||
        CheckTeammatesAreNearby()) {
        SetDestination(_startPosition);
    } else {
        SpeedBoost();
        SetDestination(ball);
    }
}

bool FootballPlayer::CheckOpponentsAreNearby() const {
    const glm::vec3 center = transform().Position();
    // Only a collider of a footballer of the other team can make the answer yes: when none of
    // theirs reaches the sphere, the world need not be asked.
    const Engine::ColliderShape sphere = Engine::ColliderShape::Capsule(center, center, std::abs(_defendDistance));
    bool reaching = false;
    for (const FootballPlayer* player : _allPlayers) {
        if (player->Team == Team) continue;
        // Overlapping bounds do not prove contact, so a hit here only means that the exact query
        // below is worth making.
        for (const Engine::Collider* collider : player->OwnColliders())
            if (collider->Shape().BoundsOverlap(sphere)) reaching = true;
        if (reaching) break;
    }
    if (!reaching) return false;
    const int n = Engine::Physics::OverlapSphereNonAlloc(center, _defendDistance, _checkResults);
    for (int i = 0; i < n; ++i)
        if (auto* other = _checkResults[static_cast<size_t>(i)]->gameObject().GetComponent<FootballPlayer>())
            if (other->Team != Team) return true;
    return false;
}

bool FootballPlayer::CheckTeammatesAreNearby() const {
    constexpr float Radius = 1.5f;
    const glm::vec3 center = transform().Position();
    // The overlap keeps only colliders whose bounds reach the sphere, and counts those of the
    // team's footballers (this one's own among them). When at most two such colliders exist the
    // answer is no, without asking every collider of the world.
    const Engine::ColliderShape sphere = Engine::ColliderShape::Capsule(center, center, Radius);
    int reaching = 0;
    for (const FootballPlayer* player : _allPlayers) {
        if (player->Team != Team) continue;
        for (const Engine::Collider* collider : player->OwnColliders())
            if (collider->Shape().BoundsOverlap(sphere)) ++reaching;
    }
    if (reaching <= 2) return false;
    const int n = Engine::Physics::OverlapSphereNonAlloc(center, Radius, _checkResults);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (auto* other = _checkResults[static_cast<size_t>(i)]->gameObject().GetComponent<FootballPlayer>())
            if (other->Team == Team) ++count;
    // The footballer finds itself too, so with one collider each it takes two teammates within
    // reach to make three and answer yes.
    return count > 2;
}

// Collects the colliders once and rebuilds the list only when the object's component version
// changes, which spares the casts on each check. The reference returned is to the cached list, so
// a later rebuild changes its contents.
const std::vector<const Engine::Collider*>& FootballPlayer::OwnColliders() const {
    const uint32_t version = gameObject().ComponentsVersion();
    if (_ownCollidersVersion == version) return _ownColliders;
    _ownColliders.clear();
    for (const auto& component : gameObject().Components())
        if (const auto* collider = dynamic_cast<const Engine::Collider*>(component.get())) _ownColliders.push_back(collider);
    _ownCollidersVersion = version;
    return _ownColliders;
}

void FootballPlayer::OwnBall() {
    _ballOwn = true;
    if (_ball) _ball->AttachToPlayer(transform());
}

// Also ends the pause of a kick. The time noted here starts both the wait in TryTakeBall and the
// growth of SpeedBoost anew.
void FootballPlayer::LoseBall() {
    _ballOwn = false;
    if (_ball) _ball->DetachFromPlayer();
    _state = State::PLAYING;
    _lastLoseBallTime = static_cast<float>(Engine::Time::TimeSinceStart());
    if (_agent) _agent->Speed = _normalSpeed;
}

// Leaves the ball attached, as the kick-off has already detached it. The pause stops decisions,
// not the agent, so the footballer still walks home.
void FootballPlayer::Reset() {
    _state = State::PAUSED;
    SetDestination(_startPosition);
    _ballOwn = false;
}

void FootballPlayer::ShotOnGoal() {
    if (_state != State::PAUSED && _controller && _goal) {
        _state = State::PAUSED;
        _controller->ShotOnGoal(*this, *_goal);
    }
    SetDestination(_startPosition);
}

void FootballPlayer::GivePass() {
    if (_state != State::PAUSED && _controller) {
        // Paused before the call, because with no teammate the controller calls LoseBall at once;
        // set afterwards, the pause would overwrite the playing state.
        _state = State::PAUSED;
        _controller->GivePass(*this);
    }
    // Stands still while turning to pass, unlike a shot, after which it heads home.
    SetDestination(transform().Position());
}

void FootballPlayer::TryTakeBall(const Engine::Collision& collision) {
    if (_ballOwn || !_ball || !_controller || !collision.Other) return;
    const float since = static_cast<float>(Engine::Time::TimeSinceStart()) - _lastLoseBallTime;
    // Keeps a kicker from picking up the ball it has just released.
    if (since <= _missingBallTime) return;
    // Goes through the controller, which makes the previous owner let go and then calls OwnBall
    // here.
    if (&collision.Other->gameObject() == &_ball->gameObject()) _controller->OwnBall(*this);
}

}  // namespace Game::Runtime::Gameplay::World::Football
