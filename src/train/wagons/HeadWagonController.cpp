/*
 * Drives a chain of wagons as one train. OnUpdate moves a velocity between 0 and 1, scales the
 * final speed by it for the spline follower, and passes the results to listeners and to every
 * wagon's view. Init has to run before any coupling, because it puts the locomotive at index 0 of
 * both wagon lists and the chain code counts on finding it there. A change of the chain recouples
 * the tracers, refreshes them, then lets RefreshAllTrain settle gaps, leading wagon and trails.
 * Reversing keeps the list order: _reverse only decides which end leads.
 */
#include "train/wagons/HeadWagonController.h"

#include "train/audio/TrainAudioHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SameBits.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsService.h"
#include "train/wagons/SpecialWagonController.h"
#include "train/wagons/WagonController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void HeadWagonController::Awake() {
    BaseWagonController::Awake();
    ++_wagonsRevision;
    _follower = GetComponent<Engine::SplineFollower>();
    _trainJunctionInteractor = gameObject().GetComponentInChildren<TrainJunctionInteractor>(true);
    _isAlive = true;
}

void HeadWagonController::Init(TrainId trainID, const Data::Configs::TrainConfig::EngineConfig& config,
                               TrainController* train, Stats::TrainStatsService* trainStats) {
    _trainID = trainID;
    _config = config;
    _train = train;
    _trainStats = trainStats;
    _trainAudioHandler = GetComponent<TrainAudioHandler>();
    _interactor = GetComponent<TrainWorldInteractor>();
    if (_wagon) {
        _wagon->isEngine = true;
        _wagon->SetTracer(_follower);
    }
    _allWagons.clear();
    _passengerWagons.clear();
    _allWagons.push_back(this);
    ++_wagonsRevision;
    _passengerWagons.push_back(this);
    SetSkin(trainID);
    if (_wagon) _wagon->WagonsOffset = config.WagonsOffset;
    ChangeView(TrainViewType::DOUBLE_CAB, -1);
    UpdateFrontWagon();
}

// ---- Driving ----

void HeadWagonController::FastStop() {
    _isAccelerate = false;
    // Dropping to 0.3 instead of 0 leaves OnUpdate a short ramp to finish: with a
    // DecreaseAcceleration of 0.6 the train rolls for another half second. A standing train stays
    // at zero.
    if (_trainVelocity > 0.0f) _trainVelocity = 0.3f;
}

void HeadWagonController::OnUpdate() {
    const float dt = Engine::Time::DeltaTime();
    // Both rates are changes of velocity per second: an IncreaseAcceleration of 0.5 takes a train
    // from rest to full velocity in two seconds.
    const float rate = _isAccelerate ? _config.IncreaseAcceleration : -_config.DecreaseAcceleration;
    const float v = std::clamp(_trainVelocity + rate * dt, 0.0f, 1.0f);
    _trainVelocity = v;

    const float finalSpeed = CalculateFinalSpeed();
    if (_follower) {
        if (v > 0.0f) {
            const float speed = finalSpeed * v;
            // The follower wants a signed speed, negative when it runs backward along the spline;
            // CurrentWorldSpeed takes the sign off again.
            _follower->SetFollowSpeed(_follower->Direction() == Engine::SplineDirection::Backward ? -speed : speed);
        } else {
            _follower->SetFollowSpeed(0.0f);
        }
    }

    // The follower already has its speed for this frame, so a step of the boost made here reaches
    // it on the next one, while the event and the views below get it at once.
    const float progressBefore = _addictiveSpeedProgress;
    CalculateAddictiveSpeedProgress(dt);
    // The final speed moves with the boost progress alone within a frame: mostly the progress
    // rests at either end, and the speed worked out above still holds.
    const float running = (Engine::SameBits(progressBefore, _addictiveSpeedProgress) ? finalSpeed : CalculateFinalSpeed()) * v;
    // A running speed of 6 against a threshold of 8 gives 0.75. A threshold of zero gives 0
    // instead of a division by zero.
    const float progress = _config.MaxSpeedThreshold > 0.0f ? std::clamp(running / _config.MaxSpeedThreshold, 0.0f, 1.0f) : 0.0f;
    ChangeSpeedValueEvent(progress, Services::Calculations::GameStatsCalculator::RoundHalfEven(running));

    for (size_t i = 0; i < _allWagons.size(); ++i) {
        _allWagons[i]->SetViewVelocity(v, static_cast<int32_t>(i));
        _allWagons[i]->SetViewSpeed(running);
    }
    if (_trainAudioHandler) _trainAudioHandler->OnUpdate();
}

void HeadWagonController::CalculateAddictiveSpeedProgress(float deltaTime) {
    // The boost builds up only at full velocity, which the clamp in OnUpdate makes exactly 1. With
    // an AddictiveSpeedTime of 4 it fills in four seconds, and a time of zero fills it in one
    // frame. Below full velocity it drains by 1 per second, so a full boost is gone after one
    // second.
    if (_trainVelocity >= 1.0f)
        _addictiveSpeedProgress += _config.AddictiveSpeedTime > 0.0f ? deltaTime / _config.AddictiveSpeedTime : 1.0f;
    else
        _addictiveSpeedProgress -= deltaTime;
    _addictiveSpeedProgress = std::clamp(_addictiveSpeedProgress, 0.0f, 1.0f);
}

// Without a stats service the configured base speed stands unchanged and counts as not boosted.
float HeadWagonController::CalculateFinalSpeed() const {
    float s = _config.BaseSpeed;
    bool boosted = false;
    if (_trainStats) {
        const auto [speed, speedBoosted] =
            _trainStats->GetTrainSpeed(_config.BaseSpeed, _config.MaxSpeedThreshold, _addictiveSpeedProgress);
        s = speed;
        boosted = speedBoosted;
    }
    // The idle multiplier applies only while no boost is reported, so the two never stack. For
    // variant B a speed of 5 becomes 6; variant A leaves it at 5.
    if (_train && _train->IsIdleMode() && !boosted)
        s *= _train->AutoModeVariant() == Data::AutoModeVariant::A ? IDLE_SPEED_MULTIPLIER_A : IDLE_SPEED_MULTIPLIER_B;
    return s;
}

float HeadWagonController::CurrentWorldSpeed() const { return _follower ? std::abs(_follower->FollowSpeed()) : 0.0f; }

// ---- Rails ----

void HeadWagonController::SetPath(Engine::SplineComputer* spline) {
    if (!_follower) return;
    // A closed spline lets the train run round without end; an open one, or none at all, stops it
    // at the ends.
    _follower->WrapMode = spline && spline->IsClosed() ? Engine::FollowerWrapMode::Loop : Engine::FollowerWrapMode::Clamp;
    _follower->SetSpline(spline);
}

void HeadWagonController::SetPathProgress(float percent) {
    if (!_follower) return;
    _follower->RebuildImmediate();
    _follower->SetPercent(percent);
}

void HeadWagonController::SetDirection(Engine::SplineDirection direction) {
    if (_follower) _follower->SetDirection(direction);
}

// ---- Chain ----

void HeadWagonController::AddWagon(BaseWagonController& wagon) {
    // k is the index of the wagon the new one is coupled behind. With locomotive, car and special
    // wagon in the list, a new car finds k = 1, lands at index 2 and pushes the special wagon to
    // 3. A special wagon without passengers goes behind the last one whatever that is.
    size_t k = 0;
    if (wagon.IsSpecialWagon() && !wagon.IsCanInteractWithPassengers()) {
        k = _allWagons.size() - 1;
    } else {
        for (size_t i = _allWagons.size(); i-- > 0;)
            if (!_allWagons[i]->IsSpecialWagon()) {
                k = i;
                break;
            }
    }
    if (!_interactor) _interactor = GetComponent<TrainWorldInteractor>();
    if (auto* car = dynamic_cast<WagonController*>(&wagon)) car->SetInteractor(_interactor);
    wagon.SetSkin(_trainID);
    // The new tracer takes the train's current direction before it is coupled, so a car added to a
    // reversed train does not run against the others.
    if (wagon.MyWagon()) wagon.MyWagon()->set_reverse(_reverse);
    _allWagons[k]->AddToBack(wagon.MyWagon());
    // When the wagon lands in the middle, the one that used to follow k is hung behind it. This
    // reads index k + 1 and so has to come before the insert shifts the list.
    if (k + 1 < _allWagons.size()) {
        wagon.AddToBack(_allWagons[k + 1]->MyWagon());
        _allWagons.insert(_allWagons.begin() + static_cast<std::ptrdiff_t>(k + 1), &wagon);
    } else {
        _allWagons.push_back(&wagon);
    }
    ++_wagonsRevision;
    if (_wagon) _wagon->Refresh();
    wagon.UpdateEffects();
}

void HeadWagonController::AddPassengerWagonToTail(WagonController& wagon, bool isAnimated) {
    _passengerWagons.push_back(&wagon);
    AddWagon(wagon);
    // The cab looks change before RefreshAllTrain, whose tail offsets are read from the views.
    RefreshPassengerViewWagons();
    RefreshAllTrain(isAnimated);
}

void HeadWagonController::AddSpecialWagon(SpecialWagonController& wagon, bool isAnimated) {
    AddWagon(wagon);
    RefreshAllTrain(isAnimated);
}

void HeadWagonController::TryRemoveSpecialWagonsByType(Data::SpecialWagonType type) {
    // Taking the trails off clears both flags, so their state is kept here and restored once the
    // chain is whole again.
    const bool speed = _speedVfx;
    const bool autopilot = _autopilotVfx;
    for (size_t i = 0; i < _allWagons.size(); ++i) {
        auto* special = dynamic_cast<SpecialWagonController*>(_allWagons[i]);
        if (!special || special->GetSpecialWagonType() != type) continue;
        // The trails may hang on the wagon that goes: back to the locomotive first.
        if (_speedVfx) SetActiveSpeedVfx(false);
        if (_autopilotVfx) SetActiveAutopilotSpeedVfx(false);
        _allWagons.erase(_allWagons.begin() + static_cast<std::ptrdiff_t>(i));
        ++_wagonsRevision;
        // The next wagon has moved into this slot; stepping back lets the loop look at it, so two
        // neighbours of the same type both go. The index cannot drop below zero, as the locomotive
        // at 0 is not a special wagon.
        --i;
        Engine::GameObject::Destroy(&special->gameObject());
    }
    // The whole chain is coupled again from the list: with B gone from A, B, C, A now leads C. The
    // last wagon gets a null successor so that it does not keep a destroyed one.
    for (size_t i = 1; i < _allWagons.size(); ++i) _allWagons[i - 1]->AddToBack(_allWagons[i]->MyWagon());
    if (!_allWagons.empty()) _allWagons.back()->AddToBack(nullptr);
    // The wagons behind a removed one close up now, not at the next motion step: a train
    // standing at a platform would otherwise keep the hole.
    if (_wagon) _wagon->Refresh();
    RefreshAllTrain(false);
    if (speed) SetActiveSpeedVfx(true);
    if (autopilot) SetActiveAutopilotSpeedVfx(true);
}

void HeadWagonController::RefreshAllTrain(bool isAnimated) {
    if (isAnimated)
        for (auto* wagon : _allWagons) PlayRefreshVfx(*wagon);
    // Gaps come before the front wagon, because UpdateFrontWagon places the junction interactor at
    // the train's front point, and a changed gap can move the wagons.
    RefreshTailOffsets();
    UpdateFrontWagon();
    // The trails hang at the train's back, which a new wagon has just moved.
    if (_speedVfx) SeatTrail(_speedParticles, true);
    if (_autopilotVfx) SeatTrail(_autopilotSpeedParticles, true);
    if (_tapFeverActive)
        for (auto* wagon : _allWagons) wagon->SetViewTapFeverVfx(true);
}

void HeadWagonController::PlayRefreshVfx(BaseWagonController& wagon) {
    Engine::Transform& t = wagon.transform();
    // A tween still running on the wagon is ended first, so that two of them do not pull at one
    // scale. The two loops go up to 1.2 and back, 0.3 seconds in all.
    Engine::Tween::KillTarget(&t, true);
    Engine::TweenShortcuts::Scale(t, 1.2f, 0.15f)->SetLoops(2, Engine::LoopType::Yoyo)->SetLink(wagon.gameObject());
}

void HeadWagonController::RefreshTailOffsets() {
    bool changed = false;
    // The last wagon is left out, since nothing is coupled behind it to be pushed away by its
    // tail.
    for (size_t i = 0; i + 1 < _allWagons.size(); ++i) {
        TrainWagon* tracer = _allWagons[i]->MyWagon();
        if (!tracer) continue;
        const float wanted = _allWagons[i]->HasVisibleTail() ? TailExtraOffset : 0.0f;
        // Tracers are refreshed only when some offset really changed, so calling this again on an
        // unchanged train costs a comparison per wagon.
        if (std::abs(tracer->ExtraBackOffset - wanted) > 1e-5f) {
            tracer->ExtraBackOffset = wanted;
            changed = true;
        }
    }
    if (changed && _wagon) _wagon->Refresh();
}

void HeadWagonController::RefreshPassengerViewWagons() {
    const size_t n = _passengerWagons.size();
    // One wagon alone gets a cab at both ends; three get a front cab, a simple body and a back
    // cab. Special wagons are not in this list and keep their look.
    for (size_t i = 0; i < n; ++i) {
        TrainViewType type = TrainViewType::SIMPLE;
        if (i == 0)
            type = n > 1 ? TrainViewType::FRONT_CAB : TrainViewType::DOUBLE_CAB;
        else if (i == n - 1)
            type = TrainViewType::BACK_CAB;
        _passengerWagons[i]->ChangeView(type, static_cast<int32_t>(i));
    }
}

// _frontWagon is a kept copy, so this has to follow every change of the chain or of _reverse.
// Listeners are told on each call, even if the same wagon still leads.
void HeadWagonController::UpdateFrontWagon() {
    if (_allWagons.empty()) return;
    _frontWagon = _reverse ? _allWagons.back() : _allWagons.front();
    PlaceJunctionInteractor();
    OnChangeFrontWagon(_frontWagon);
}

void HeadWagonController::PlaceJunctionInteractor() {
    if (!_trainJunctionInteractor || !_frontWagon) return;
    TrainWagon* tracer = _frontWagon->MyWagon();
    Engine::SplineComputer* spline = tracer && tracer->Tracer() ? tracer->Tracer()->Spline() : nullptr;
    _trainJunctionInteractor->Place(FrontPoint(), FrontForward(), spline);
}

void HeadWagonController::ToggleDirection() {
    _reverse = !_reverse;
    for (size_t i = _allWagons.size(); i-- > 0;)
        if (TrainWagon* tracer = _allWagons[i]->MyWagon()) tracer->set_reverse(_reverse);
    // Listeners of this event see the new direction but still the former FrontWagon; the new
    // leader is announced by the call below.
    DirectionToggled(_reverse);
    UpdateFrontWagon();
}

// ---- Looks ----

void HeadWagonController::ApplySkin(TrainId id) {
    // Wearing the skin already set is a no-op. Otherwise cab looks and tail offsets are worked out
    // again, as both belong to the views that just changed.
    if (id == _trainID) return;
    _trainID = id;
    for (auto* wagon : _allWagons) wagon->SetSkin(id);
    RefreshPassengerViewWagons();
    RefreshTailOffsets();
}

void HeadWagonController::SwitchNextSkin() {
    int32_t nextIndex = static_cast<int32_t>(_trainID) + 1;
    // The cycle runs from 0 to 8, so 8 goes back to 0, and so does a skin beyond the cycle.
    if (nextIndex >= MAX_SKIN_COUNT) nextIndex = 0;
    const auto next = static_cast<TrainId>(nextIndex);
    _trainID = next;
    for (auto* wagon : _passengerWagons) wagon->SetSkin(next);
    RefreshPassengerViewWagons();
    Engine::Log::Info("change skin train id {}", nextIndex);
}

void HeadWagonController::PumpAllWagonView() {
    for (auto* wagon : _allWagons) wagon->PumpWagonView();
}

void HeadWagonController::SetActiveTapFeverVfx(bool active) {
    // The flag outlives this call: RefreshAllTrain reads it to light the sparks on wagons coupled
    // later.
    _tapFeverActive = active;
    if (_tapFeverParticles) {
        if (active)
            _tapFeverParticles->Play(true);
        else
            _tapFeverParticles->Stop(true);
    }
    for (auto* wagon : _allWagons) wagon->SetViewTapFeverVfx(active);
}

void HeadWagonController::SetActiveSpeedVfx(bool active) {
    _speedVfx = active;
    SeatTrail(_speedParticles, active);
}

void HeadWagonController::SetActiveAutopilotSpeedVfx(bool active) {
    _autopilotVfx = active;
    SeatTrail(_autopilotSpeedParticles, active);
}

// A running trail hangs at the train's back end; a stopped one waits on the locomotive.
void HeadWagonController::SeatTrail(Engine::ParticleSystem* trail, bool active) {
    if (!trail) return;
    Engine::GameObject& object = trail->gameObject();
    Engine::Transform& t = object.transform();
    BaseWagonController* back = active ? BackWagon() : nullptr;
    // With an empty chain there is no back wagon, and even an active trail then stays on the
    // locomotive.
    if (back) {
        t.SetParent(&back->transform(), true);
        t.SetPosition(BackPoint() + back->transform().Up() * 0.45f);
        t.SetRotation(back->transform().Rotation());
    } else {
        t.SetParent(&transform(), true);
        t.SetLocalPosition({0.0f, 0.45f, 0.0f});
    }
    // A ribbon drawn from where the trail hung before would cut across the train.
    for (auto* ribbon : object.GetComponentsInChildren<Engine::TrailRenderer>(true)) ribbon->Clear();
    object.SetActive(active);
    if (active)
        trail->Play(true);
    else
        trail->Stop(true, true);
}

// ---- Reads ----

BaseWagonController* HeadWagonController::BackWagon() const {
    if (_allWagons.empty()) return nullptr;
    return _reverse ? _allWagons.front() : _allWagons.back();
}

glm::vec3 HeadWagonController::FrontPoint() const {
    if (!_frontWagon) return glm::vec3(0.0f);
    // When reversed, the leading wagon runs back end first, so its back point is the train's
    // front. The call goes through a base pointer to a method that is not virtual, so it reads the
    // wagon's own point even when the locomotive leads; made virtual, it would call itself without
    // end.
    return _reverse ? _frontWagon->BackPoint() : _frontWagon->FrontPoint();
}

glm::vec3 HeadWagonController::FrontForward() const {
    if (!_frontWagon) return glm::vec3(0.0f);
    // The rails' own heading under the leading wagon: right whichever cab look it shows.
    return _frontWagon->MyWagon() ? _frontWagon->MyWagon()->TravelForward() : _frontWagon->FrontForward();
}

glm::vec3 HeadWagonController::BackPoint() const {
    BaseWagonController* backWagon = BackWagon();
    if (!backWagon) return glm::vec3(0.0f);
    return _reverse ? backWagon->FrontPoint() : backWagon->BackPoint();
}

glm::vec3 HeadWagonController::GetFrontPointInDirection(const glm::vec3& direction) const {
    // For a train heading along +X, a direction of -X gives a dot product of -1 and so the back
    // point. A direction square to the train gives 0 and picks the front.
    return glm::dot(direction, FrontForward()) < 0.0f ? BackPoint() : FrontPoint();
}

std::vector<BaseWagonController*> HeadWagonController::PassengerWagons() const {
    std::vector<BaseWagonController*> out;
    AppendPassengerWagons(out);
    return out;
}

void HeadWagonController::AppendPassengerWagons(std::vector<BaseWagonController*>& out) const {
    // The locomotive comes first, then the cars in the order they were coupled, then the special
    // wagons that carry passengers. What `out` already holds is kept.
    out.insert(out.end(), _passengerWagons.begin(), _passengerWagons.end());
    for (auto* wagon : _allWagons)
        if (wagon->IsSpecialWagon() && wagon->IsCanInteractWithPassengers()) out.push_back(wagon);
}

}  // namespace Game::Runtime::Gameplay::Train
