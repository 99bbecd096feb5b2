/*
 * Runs a level crossing as a train passes: the trigger's enter event lowers the barriers and
 * starts watching for an accident, and the exit event judges the pass, may grant a bonus and
 * raises the barriers again. Both moves are tween sequences kept in one shared field, so an old
 * sequence is killed before a new one takes its place. The state and the lamps switch when a move
 * begins, not when it ends. The train held from entry to exit marks a pass as under way.
 */
#include "world/crossings/RailwayCrossingController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/audio/AudioManager.h"
#include "world/stoplines/BaseStopLineController.h"
#include "world/triggers/TrainTrigger.h"

namespace Game::Runtime::Gameplay::World {

namespace {

float ZAngle(const Engine::Transform& t) { return t.LocalEulerAngles().z; }

// The barrier's shaped mesh, on its object or below it.
Engine::SkinnedMeshRenderer* ShapeOf(Engine::GameObject& barrier) {
    return barrier.GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
}

}  // namespace

void RailwayCrossingController::Awake() {
    // A trigger assigned beforehand wins over the search. With neither, nothing is subscribed and
    // no train moves the barriers.
    if (!_entityTrigger) _entityTrigger = gameObject().GetComponentInChildren<TrainTrigger>(true);
    if (_entityTrigger) {
        _triggerSubscriptions += _entityTrigger->OnTrainEnterEvent.Subscribe([this](Train::ITrainWagon*) { TrainEnter(); });
        _triggerSubscriptions += _entityTrigger->OnTrainExitEvent.Subscribe([this](Train::ITrainWagon*) { TrainExit(); });
    }
}

// Puts barriers, lamps and state into agreement before the first train. The builder leaves an
// arm's pivot unrotated, which is the closed pose of 0 degrees, and this turns it to 82.
void RailwayCrossingController::Start() { UpBarrierImmediately(); }

void RailwayCrossingController::OnDestroy() {
    // The event callbacks capture this object directly, so their subscriptions are dropped here
    // along with any running move.
    KillAllBarrierProcess();
    _accidentSubscription.Reset();
    _triggerSubscriptions.Clear();
    _interactor = nullptr;
}

void RailwayCrossingController::Activate() {
    _isActive = true;
    if (_stopLineController) _stopLineController->IsOpened = true;
}

bool RailwayCrossingController::IsTrainExist() const { return _entityTrigger && _entityTrigger->Train(); }

const std::string& RailwayCrossingController::CrossingID() const { return gameObject().Name(); }

void RailwayCrossingController::SetState(RailwayCrossingState state) {
    _state = state;
    // Green while the barriers are down, red while they are up.
    if (_greenLights) _greenLights->SetActive(state == RailwayCrossingState::CLOSE);
    if (_redLights) _redLights->SetActive(state == RailwayCrossingState::OPEN);
}

void RailwayCrossingController::UpBarrierImmediately() {
    SetState(RailwayCrossingState::OPEN);
    for (auto& barrier : _barriers) {
        if (!barrier.Barrier) continue;
        // The open and close values are degrees for an angle barrier but a shape weight for a
        // skirt: the builder gives 82 and 0 to the arm, 0 and 1 to its skirt.
        if (barrier.MovementType == BarrierMovementType::Angle)
            barrier.Barrier->transform().SetLocalEulerAngles({0.0f, 0.0f, barrier.OpenAngleZ});
        else if (barrier.MovementType == BarrierMovementType::BlendShape)
            if (auto* shape = ShapeOf(*barrier.Barrier)) shape->SetBlendShapeWeight(0, barrier.OpenAngleZ);
    }
}

void RailwayCrossingController::TrainEnter() {
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayTrainHornSound();
    // The horn above sounds on each enter event, but a pass already under way is not started
    // again, so its accident flag survives.
    if (_interactor || !_entityTrigger || !_entityTrigger->Train()) return;
    _interactor = _entityTrigger->Train();
    _accidentSubscription = _interactor->AccidentEvent.Subscribe([this] { _isAccident = true; });
    // Each pass starts with a clean record, whatever happened to the train before.
    _isAccident = false;
    Engine::Log::Debug("[RailwayCrossingController] {} closes for the train at {:.1f} s", CrossingID(), Engine::Time::TimeSinceStart());
    // Lowering does not stop an earlier move itself, so one still raising the barriers has to be
    // killed first.
    KillAllBarrierProcess();
    DownBarrierProcess();
}

void RailwayCrossingController::TrainExit() {
    // Judged before the interactor is cleared below, because the bonus is applied through it.
    const auto result = CheckRailwayCrossingPassedResult();
    if (result == RailwayCrossingPassedResult::SuccessLucky && _isLuckyBonusEnabled && _interactor)
        _interactor->TryApplyRailwayCrossingLuckyBonus();
    UpBarrierProcess();
    _accidentSubscription.Reset();
    _interactor = nullptr;
}

RailwayCrossingPassedResult RailwayCrossingController::CheckRailwayCrossingPassedResult() {
    const bool stopped = _entityTrigger && _entityTrigger->IsTrainStopped();
    const bool lucky = !_isAccident && !stopped;
    // An accident outranks a stop: a train that stopped and also had an accident gets
    // FailAccident. Only a pass with neither counts as lucky.
    _lastResult = _isAccident ? RailwayCrossingPassedResult::FailAccident
                  : lucky     ? RailwayCrossingPassedResult::SuccessLucky
                              : RailwayCrossingPassedResult::SuccessStopped;
    // Each call counts a pass and reports it to analytics, so call this once per exit and not
    // merely to read the result.
    ++s_passed;
    Services::Analytics::GameAnalyticsService::Instance().OnRailwayCrossingPassed(CrossingID(), _lastResult);
    return _lastResult;
}

void RailwayCrossingController::KillAllBarrierProcess() {
    if (_barriersSequence) _barriersSequence->Kill(false);
    _barriersSequence.reset();
}

// Needs a sequence already created by the caller. A barrier without a shaped mesh is skipped and
// the others still move.
void RailwayCrossingController::JoinShapeTween(Engine::GameObject& barrier, float from, float to) {
    auto* shape = ShapeOf(barrier);
    if (!shape) return;
    Engine::Handle<Engine::SkinnedMeshRenderer> handle(shape);
    _barriersSequence->Join(Engine::Tween::To<float>(
                                [from] { return from; },
                                [handle](float w) {
                                    // The handle is looked up on each step, so a renderer that has
                                    // gone is passed over.
                                    if (auto* s = handle.Get()) s->SetBlendShapeWeight(0, w);
                                },
                                to, _moveDuration)
                                ->SetLink(barrier));
}

// Every barrier moves at once, from where it stands now.
void RailwayCrossingController::DownBarrierProcess() {
    SetState(RailwayCrossingState::CLOSE);
    _barriersSequence = Engine::Tween::NewSequence();
    for (auto& barrier : _barriers) {
        if (!barrier.Barrier) continue;
        if (barrier.MovementType == BarrierMovementType::BlendShape) {
            // A shaped barrier always starts its way down from its raised shape.
            JoinShapeTween(*barrier.Barrier, 0.0f, barrier.CloseAngleZ);
            continue;
        }
        if (barrier.MovementType != BarrierMovementType::Angle) continue;
        auto& t = barrier.Barrier->transform();
        // The start angle is read once, before the move. An arm caught at 40 degrees goes from 40
        // to 0 over the same full duration as one starting at 82.
        const float from = ZAngle(t);
        const float to = barrier.CloseAngleZ;
        _barriersSequence->Join(Engine::Tween::To<float>(
            [from] { return from; }, [&t](float a) { t.SetLocalEulerAngles({0.0f, 0.0f, a}); }, to, _moveDuration)
                                    ->SetLink(*barrier.Barrier));
    }
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayBarrierSound(MyPosition());
}

void RailwayCrossingController::UpBarrierProcess() {
    KillAllBarrierProcess();
    SetState(RailwayCrossingState::OPEN);
    _barriersSequence = Engine::Tween::NewSequence();
    for (auto& barrier : _barriers) {
        if (!barrier.Barrier) continue;
        if (barrier.MovementType == BarrierMovementType::BlendShape) {
            // ...and its way up from the full shape, wherever its way down had got to.
            JoinShapeTween(*barrier.Barrier, 1.0f, barrier.OpenAngleZ);
            continue;
        }
        if (barrier.MovementType != BarrierMovementType::Angle) continue;
        auto& t = barrier.Barrier->transform();
        const float from = ZAngle(t);
        _barriersSequence->Join(Engine::Tween::To<float>(
            [from] { return from; }, [&t](float a) { t.SetLocalEulerAngles({0.0f, 0.0f, a}); }, barrier.OpenAngleZ,
            _moveDuration)->SetLink(*barrier.Barrier));
    }
    Engine::Handle<RailwayCrossingController> self(this);
    // Listeners hear of the opening only through this raised sequence; the immediate opening at
    // start does not raise the event.
    _barriersSequence->OnComplete([self] {
        if (auto* me = self.Get()) me->OpenCompletedEvent();
    });
    if (auto* audio = Audio::AudioManager::Instance) audio->StopPlayBarrierSound();
}

}  // namespace Game::Runtime::Gameplay::World
