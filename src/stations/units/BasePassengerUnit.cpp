/*
 * Drives one passenger from pool to pool through a small state machine. PreInit must come first:
 * it registers the unit for per-frame updates and makes it alive. MoveTo starts a walk in the
 * UnitEngine, and OnUpdate turns the figure and reports arrival through the stored callback. A
 * unit leaves play by Reclaim, which glides it out of sight, by SitAtSeat followed later by
 * DespawnSeated, or by a cancelled jump with nowhere to stand; these end in Hide and ReturnToPool.
 */
#include "stations/units/BasePassengerUnit.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/ticks/UpdateEntityService.h"
#include "stations/ballistic/BallisticTrailEffect.h"
#include "stations/units/UnitEngine.h"
#include "stations/units/views/PassengerUnitView.h"
#include "train/interactor/TrainBoardingSlot.h"

namespace Game::Runtime::Gameplay::Units {

void BasePassengerUnit::Awake() {
    _engine = &gameObject().GetOrAddComponent<UnitEngine>();
    _view = gameObject().GetComponent<PassengerUnitView>();
    _engine->Init(_config.Engine);
    _engine->Disable();
    _trailEffect = &gameObject().GetOrAddComponent<Stations::BallisticTrailEffect>();
    _myCard = UnitTravelCard{};
}

void BasePassengerUnit::SetConfig(const Data::Configs::UnitConfig& config) {
    _config = config;
    if (_engine) _engine->Init(_config.Engine);
}

void BasePassengerUnit::OnDisable() { Engine::Tween::KillTarget(&transform()); }

void BasePassengerUnit::OnDestroy() { Unregister(); }

void BasePassengerUnit::PreInit(Services::Entities::UpdateEntityService& updateService) {
    Show();
    _updateService = &updateService;
    // The flag keeps a unit prepared twice from being added twice; Unregister clears it.
    if (!_isRegistered) {
        _updateService->AddUpdate(*this);
        _isRegistered = true;
    }
    // Hide leaves the scale at zero, so a reused unit would stay invisible without this.
    transform().SetLocalScale(glm::vec3(1.0f));
    _engine->Prepare();
    _playingUnhappyEmotion = false;
    _shownEmotion = Emotion::None;
    _aliveTimeAfterHide = 0.0f;
    _myBoardingSlot.Reset();
    _onMove = nullptr;
    SetState(State::Wait);
    _isAlive = true;
}

float BasePassengerUnit::StopDistance() const { return _engine ? _engine->StopDistance() : _config.Engine.StopDistance; }

void BasePassengerUnit::MoveTo(const glm::vec3& position, std::function<void(IUnit&)> onMove) {
    // A unit in flight ignores walking orders, and the callback passed with them is dropped.
    if (_curState == State::Ballistic) return;
    _onMove = std::move(onMove);
    const auto result = _engine->MoveTo(position);
    _curState = State::Move;
    OnMotionChanged(true);
    if (result == UnitEngine::MoveResult::NoMesh) {
        // Nowhere to walk: arrive at once rather than stand in Move for ever.
        _engine->Disable();
        transform().SetPosition(position);
        SetState(State::Wait);
        if (_onMove) {
            // Called through a copy because the callback may call MoveTo, which would replace
            // _onMove while it runs.
            auto callback = _onMove;
            callback(*this);
        }
    }
}

void BasePassengerUnit::SetLookDirection(const glm::vec3& direction) {
    glm::vec3 flat{direction.x, 0.0f, direction.z};
    // A purely vertical direction such as (0, 3, 0) flattens to zero length and cannot be
    // normalized, so the facing stays as it is.
    if (glm::dot(flat, flat) < 1e-10f) return;
    transform().SetRotation(Engine::LookRotation(glm::normalize(flat)));
}

void BasePassengerUnit::Wait() {
    _myBoardingSlot.Reset();
    SetState(State::Wait);
    _engine->Stop();
}

void BasePassengerUnit::SetState(State state) {
    _curState = state;
    OnMotionChanged(state == State::Move);
    if (state == State::Wait && _engine) _engine->SetNormalPriority();
}

void BasePassengerUnit::OnUpdate() {
    if (!_isAlive || _curState != State::Move) return;
    const glm::vec3 v = _engine->Velocity();
    // The speed is squared, so the figure turns only above 0.1 units per second and does not
    // twitch while nearly still.
    if (glm::dot(v, v) > 0.01f) SetLookDirection(v);
    if (_engine->IsDestination()) {
        // The state changes before the callback, so a new move started inside it is not
        // overwritten.
        SetState(State::Wait);
        _engine->Stop();
        if (_onMove) {
            auto callback = _onMove;
            callback(*this);
        }
    }
}

void BasePassengerUnit::HopOnTrain(Train::TrainBoardingSlot& slot) {
    _myBoardingSlot = &slot;
    // One direction vector back from the slot: a slot at (10, 0, 4) with direction (0, 0, 1) gives
    // (10, 0, 3).
    _completeMovePosition = slot.transform().Position() - slot.BoardingPointDirection();
    _engine->SetHightPriority();
    MoveTo(slot.BoardingPoint().Position(), nullptr);
}

void BasePassengerUnit::TakeUnitOnTrain() {
    _engine->Disable();
    SetState(State::Wait);
    ReplaceUnhappyEmotion();
}

void BasePassengerUnit::OnBoard() {
    // Worked out again from the slot's present position, as the slot may have moved since
    // HopOnTrain.
    if (auto* slot = _myBoardingSlot.Get()) _completeMovePosition = slot->transform().Position() - slot->BoardingPointDirection();
    Reclaim();
    _myBoardingSlot.Reset();
}

void BasePassengerUnit::Unregister() {
    if (_isRegistered && _updateService) _updateService->RemoveUpdate(*this);
    _isRegistered = false;
}

void BasePassengerUnit::Reclaim() {
    if (!_isAlive) return;
    _isAlive = false;
    // Read before the engine is disabled, since the glide goes on at the walking speed.
    const float speed = _engine->CurrentSpeed();
    _engine->Disable();
    Unregister();
    // Brought into the parent's space to be compared with LocalPosition: under an unturned,
    // unscaled parent at (5, 0, 0), a target of (7, 0, 0) becomes (2, 0, 0).
    if (auto* parent = transform().Parent()) _completeMovePosition = parent->InverseTransformPoint(_completeMovePosition);
    const glm::vec3 offset = _completeMovePosition - transform().LocalPosition();
    // Already there, or without the speed to ever arrive: hidden without a glide.
    if (glm::dot(offset, offset) < 1e-8f || speed <= 0.0f) {
        Hide();
        return;
    }
    Engine::Handle<BasePassengerUnit> self(this);
    Engine::TweenShortcuts::MoveAtSpeed(transform(), _completeMovePosition, speed, true)
        ->SetEase(Engine::Ease::Linear)
        ->OnComplete([self] {
            if (auto* unit = self.Get()) unit->Hide();
        });
}

void BasePassengerUnit::SitAtSeat(Engine::Transform& seat) {
    if (!_isAlive) return;
    _isAlive = false;
    _engine->Disable();
    ReplaceUnhappyEmotion();
    Unregister();
    transform().SetParent(&seat, true);
    transform().SetLocalPosition(glm::vec3(0.0f));
}

void BasePassengerUnit::BeginBallisticFlight() {
    _engine->Disable();
    _curState = State::Ballistic;
    if (_trailEffect) _trailEffect->Begin();
}

void BasePassengerUnit::ApplyBallisticPosition(const glm::vec3& position) { transform().SetPosition(position); }

void BasePassengerUnit::OnBallisticLanded() {
    if (_trailEffect) _trailEffect->End();
    _curState = State::Wait;
}

void BasePassengerUnit::OnBallisticCancelled(const glm::vec3& origin) {
    if (_trailEffect) _trailEffect->End();
    _engine->Enable();
    _engine->MoveToImmediately(origin);
    if (_engine->IsOnNavMesh()) {
        Wait();
        return;
    }
    // Nowhere to stand: out of play rather than hanging in the air.
    _isAlive = false;
    _engine->Disable();
    Unregister();
    DespawnSeated();
}

void BasePassengerUnit::DespawnSeated() {
    // Tweens go first, so a running glide cannot finish later and call Hide again.
    Engine::Tween::KillTarget(&transform());
    Hide();
}

void BasePassengerUnit::Hide() {
    // Out of sight at once; an emotion over it still shows for a while before the pool takes it.
    transform().SetLocalScale(glm::vec3(0.0f));
    if (_aliveTimeAfterHide > 0.0f) {
        Engine::Handle<BasePassengerUnit> self(this);
        // Runs on unscaled time, so a paused or slowed game does not lengthen the wait. The handle
        // covers a unit destroyed meanwhile.
        Engine::Tween::DelayedCall(_aliveTimeAfterHide, [self] {
            if (auto* unit = self.Get()) {
                unit->_aliveTimeAfterHide = 0.0f;
                unit->ReturnToPool();
            }
        })->SetUnscaled(true);
        return;
    }
    ReturnToPool();
}

void BasePassengerUnit::SetStationDestination(int32_t stationId) {
    _myCard.DestinationStationId = stationId;
    UpdateView();
}

void BasePassengerUnit::SetNewTravelCard(const UnitTravelCard& card) {
    _myCard = card;
    UpdateView();
}

void BasePassengerUnit::PlayUnhappyEmotion() {
    _shownEmotion = Emotion::Unhappy;
    _aliveTimeAfterHide = 2.5f;
    _playingUnhappyEmotion = true;
    if (_view) _view->PlayUnhappyEmotion();
}

void BasePassengerUnit::PlayHappyEmotion() {
    _shownEmotion = Emotion::Happy;
    _aliveTimeAfterHide = 2.5f;
    if (_view) _view->PlayHappyEmotion();
}

void BasePassengerUnit::ReplaceUnhappyEmotion() {
    // Does nothing unless an unhappy emotion was played; the 2.5 seconds it set for Hide stay in
    // force.
    if (!_playingUnhappyEmotion) return;
    _shownEmotion = Emotion::Happy;
    _playingUnhappyEmotion = false;
    if (_view) _view->TryReplaceToHappyEmotion();
}

}  // namespace Game::Runtime::Gameplay::Units
