/*
 * Joins the train to the world around it: stations, passengers, road vehicles, bonuses and
 * junctions. Stations report stops and departures and pass boarding units in, and the ledger
 * decides whether a passenger is taken. Accepted boardings then lead to the resource grant, the
 * wagon's reaction and the event score. A collision drops passengers and runs a slow-motion effect
 * that shares the global time scale. Init must supply the train and ledger first; until then most
 * queries fall back to the component's own transform or to zero.
 */
#include "train/interactor/TrainWorldInteractor.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "stations/StationController.h"
#include "stations/StationUnitSpawner.h"
#include "stations/platform/UnitPlatform.h"
#include "stations/units/IUnit.h"
#include "train/interactor/ITrainBody.h"
#include "train/interactor/ITrainLedger.h"
#include "train/interactor/IStationVisitScoring.h"
#include "train/interactor/TrainBoardingSlot.h"
#include "train/junction/TrainJunctionChoice.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/wagons/BaseWagonController.h"
#include "train/wagons/WagonView.h"
#include "stations/view/StationView.h"
#include "platform/di/Container.h"
#include "platform/physics/BoxCollider.h"
#include "shared/factories/ItemGenerator.h"
#include "world/audio/AudioManager.h"
#include "world/camera/VirtualCameraController.h"
#include "world/crossings/RailwayCrossingController.h"
#include "platform/host/RunReport.h"
#include "world/vehicles/ITrafficUnit.h"

namespace Game::Runtime::Gameplay::Train {

TrainWorldInteractor::~TrainWorldInteractor() = default;

void TrainWorldInteractor::Init(ITrainBody& train, const InteractorConfig& config, ITrainLedger& ledger,
                                Data::Providers::TrainStatsDataProvider* wallet,
                                const Systems::Train::TrainStatsModifierSystem* modifiers) {
    _train = &train;
    _interactorConfig = config;
    _ledger = &ledger;
    _wallet = wallet;
    _modifierSystem = modifiers;
    // The locomotive's body that road vehicles run into near a level crossing.
    if (!GetComponent<Engine::BoxCollider>()) {
        auto& body = gameObject().AddComponent<Engine::BoxCollider>();
        // As long as the locomotive: its front point lies half a length ahead of its centre.
        const float half = glm::length(train.FrontPosition() - train.LocomotivePosition());
        // A front point 5 units from the centre gives a length of 10. At 0.5 or less the distance
        // is not used and the length is 4.
        body.Size = {2.6f, 3.0f, 2.0f * (half > 0.5f ? half : 2.0f)};
        body.Center = {0.0f, 1.5f, 0.0f};
        body.IsTrigger = true;
    }
}

void TrainWorldInteractor::Construct(Engine::Di::Container& container) {
    _cameraController = container.TryResolve<World::VirtualCameraController>();
    _itemGenerator = container.TryResolve<Services::Items::ItemGenerator>();
    // The report callbacks hold a handle instead of a plain pointer, so they return 0 once the
    // interactor is gone.
    Engine::Handle<TrainWorldInteractor> self(this);
    Engine::RunReport::Add("stop_line_bonuses", [self]() -> Engine::Json::Value { return self ? self->_stopLineBonuses : 0; });
    Engine::RunReport::Add("accidents", [self]() -> Engine::Json::Value { return self ? self->_accidents : 0; });
    Engine::RunReport::Add("crossings_passed",
                           []() -> Engine::Json::Value { return World::RailwayCrossingController::PassedCount(); });
}

void TrainWorldInteractor::SetVisitScoring(IStationVisitScoring* scoring,
                                           std::function<StationController*()> stationHoldingTrain) {
    _visitScoring = scoring;
    _stationHoldingTrain = std::move(stationHoldingTrain);
}

bool TrainWorldInteractor::IsMoving() const { return _train && _train->IsMoving(); }
// Boarding can be blocked while seats are still free, so this answer may differ from FreeSeats.
bool TrainWorldInteractor::IsTrainFull() const { return _isBoardingOnTrainBlocked || (_ledger && _ledger->IsMaxCount()); }
glm::vec3 TrainWorldInteractor::Position() const { return _train ? _train->LocomotivePosition() : transform().Position(); }
glm::vec3 TrainWorldInteractor::FrontPosition() const { return _train ? _train->FrontPosition() : transform().Position(); }
glm::vec3 TrainWorldInteractor::FrontForward() const { return _train ? _train->FrontForward() : transform().Forward(); }
int32_t TrainWorldInteractor::FreeSeats() const { return _ledger ? _ledger->FreeSeats() : 0; }
int32_t TrainWorldInteractor::PassengersCount() const { return _ledger ? _ledger->PassengersCount() : 0; }
int32_t TrainWorldInteractor::WagonCount() const { return _train ? _train->WagonsForStopLineCount() : 0; }

void TrainWorldInteractor::ApplyStopLineMoneyBonus() {
    if (!_ledger) return;
    _ledger->ApplyStopLineMoneyBonus(GetTrainMiddlePosition());
    // Counts applied bonuses whatever the amount paid, since the returned coins are not looked at.
    ++_stopLineBonuses;
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayLuckyBonusSound();
}

void TrainWorldInteractor::TryApplyRailwayCrossingLuckyBonus() {
    if (!_ledger) return;
    _ledger->ApplyRailwayCrossingMoneyBonus(GetTrainMiddlePosition());
    ++_crossingBonuses;
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayLuckyBonusSound();
}

void TrainWorldInteractor::SyncWorldPosition() {
    if (_ledger) _ledger->SyncPosition();
}

void TrainWorldInteractor::ContactWithUnit(World::ITrafficUnit& unit, const glm::vec3& contactPoint) {
    AccidentEvent();
    ++_accidents;
    const Engine::Transform& car = unit.MyTransform();
    if (_itemGenerator)
        if (auto* blast = _itemGenerator->GetVFX(Data::VFXType::Explosion, car.Position(), car.Rotation())) blast->Play();
    const float share =
        Engine::Random::Range(_interactorConfig.MinDropUnitPercentage, _interactorConfig.MaxDropUnitPercentage);
    std::vector<Stats::UnitTravelCard> dropped;
    // The coins effect plays only when passengers really left; the explosion, the damage effect
    // and the hit sound do not depend on it.
    if (TryDropUnits(share, Position(), dropped) && _itemGenerator) {
        const glm::vec3 at = contactPoint + glm::vec3(0.0f, _interactorConfig.DropUnitHeight, 0.0f);
        if (auto* coins = _itemGenerator->GetVFX(Data::VFXType::Money, at, transform().Rotation())) coins->Play();
    }
    PlayDamageEffect();
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayCarHitSound();
}

bool TrainWorldInteractor::TryDropUnits(float share, const glm::vec3& position, std::vector<Stats::UnitTravelCard>& dropped) {
    // The ledger removes the passengers first; DropUnitProcess then only shows the ones it
    // returned.
    if (!_ledger || !_ledger->TryDropUnits(share, position, dropped)) return false;
    DropUnitProcess(dropped);
    return true;
}

glm::vec3 TrainWorldInteractor::GetTrainMiddlePosition() const {
    if (!_train) return transform().Position();
    const auto wagons = _train->PassengerWagons();
    if (wagons.empty()) return _train->LocomotivePosition();
    glm::vec3 sum(0.0f);
    for (auto* wagon : wagons) sum += wagon->transform().Position();
    // The average of the wagon positions: wagons at z 0, 10 and 20 give 10. The early return for
    // no wagons prevents a division by zero.
    return sum / static_cast<float>(wagons.size());
}

bool TrainWorldInteractor::UpdateBoardingSlots(const Stations::UnitPlatform& platform) {
    ResetBoardingSlots();
    if (!_train) return false;
    const glm::vec3 platformForward = platform.Forward();
    for (auto* wagon : _train->PassengerWagons()) {
        for (auto* slot : wagon->GetComponentsInChildren<TrainBoardingSlot>()) {
            const glm::vec3 point = slot->BoardingPoint().Position();
            // A door on the platform's side faces against the platform's forward: (0, 0, -1) with
            // (0, 0, 1) gives -1. Such a door counts only if its point lies on the platform, and
            // otherwise joins neither list.
            if (glm::dot(slot->BoardingPointDirection(), platformForward) < 0.0f) {
                if (platform.ContainsPoint(point)) _availableBoardingSlots.push_back(slot);
            } else if (Engine::NavMesh::SamplePosition(point, 0.5f)) {
                _availableOppositeBoardingSlots.push_back(slot);
            }
        }
    }
    // Doors on the opposite side alone do not make boarding possible.
    return !_availableBoardingSlots.empty();
}

void TrainWorldInteractor::ResetBoardingSlots() {
    _availableBoardingSlots.clear();
    _availableOppositeBoardingSlots.clear();
}

bool TrainWorldInteractor::TryUploadUnits(int32_t stationId, std::vector<Stats::UnitTravelCard>& cards) {
    // This takes the cards off the ledger, so the caller becomes responsible for them and a second
    // call for the station finds none of them.
    cards = _ledger ? _ledger->GetUnitsByStationID(stationId) : std::vector<Stats::UnitTravelCard>{};
    if (cards.empty()) return false;
    PassengersUnloadedEvent();
    TryRegisterEventScore(ResolveStation(stationId));
    return true;
}

bool TrainWorldInteractor::TryUploadOneUnit(int32_t stationId, Stats::UnitTravelCard& card) {
    // Unlike TryUploadUnits, unloading one passenger does not raise PassengersUnloadedEvent.
    if (!_ledger || !_ledger->TryUploadOneUnit(stationId, card)) return false;
    TryRegisterEventScore(ResolveStation(stationId));
    return true;
}

bool TrainWorldInteractor::AddPassenger(Units::IUnit& unit, StationController& station) {
    auto* slot = unit.MyBoardingSlot();
    const glm::vec3 point = slot ? slot->BoardingPoint().Position() : unit.MyTransform().Position();
    // The ledger is asked before anything else changes, so a refused unit stays with its spawner
    // and no resource is granted.
    if (!_ledger || !_ledger->AddUit(unit, point, station)) return false;

    GrantProducedResource(station, point);

    station.Spawner().RemoveUnit(unit);
    unit.TakeUnitOnTrain();
    if (slot) {
        // The unit must stay alive until the slide into the door ends, because the callback uses
        // this pointer.
        Units::IUnit* boarded = &unit;
        slot->ReceiveUnit(unit.MyTransform(), [boarded] { boarded->OnBoard(); });
        if (auto* wagon = slot->Wagon()) {
            // A wagon controller takes precedence; the plain view is pumped only when there is no
            // controller.
            if (auto* controller = wagon->GetComponent<BaseWagonController>()) controller->PumpWagon();
            else if (auto* view = wagon->GetComponent<WagonView>()) view->PumpWagon();
        }
    } else {
        unit.OnBoard();
    }
    TryRegisterEventScore(&station);
    return true;
}

bool TrainWorldInteractor::AddPassengerAtSeat(Units::IUnit& unit, StationController& station, Engine::Transform& seat,
                                              BaseWagonController* wagon) {
    // Works like AddPassenger, but the seat gives the boarding position and the unit sits down at
    // once, with no slide through a door.
    if (!_ledger || !_ledger->AddUit(unit, seat.Position(), station)) return false;

    GrantProducedResource(station, seat.Position());

    station.Spawner().RemoveUnit(unit);
    unit.SitAtSeat(seat);
    if (wagon) wagon->PumpWagon();
    ++_suctionBoardings;
    TryRegisterEventScore(&station);
    return true;
}

void TrainWorldInteractor::StopOnStation(StationController& station) {
    _currentStation = &station;
    // The scored mark is lifted at the first stop after a complete departure. Stopping again at
    // the same station without leaving keeps it, so that stop earns no second score.
    if (_leftSinceScored) {
        _scoredStationId.reset();
        _leftSinceScored = false;
    }
    TrainStopAtStationEvent(&station);
    // A stop with passengers to let out scores right away; otherwise the first boarding or
    // unloading can still score the visit.
    if (HasPassengersForStation(station) && !station.IsBoardingLocked()) TryRegisterEventScore(&station);
}

void TrainWorldInteractor::SetJunctionChoice(TrainJunctionChoice* choice) {
    _junctionChoice = Engine::Handle<TrainJunctionChoice>(choice);
    // The target may have been set before the choice existed, so it is handed over again here.
    SetIdleNavigationTarget(_idleNavTarget);
}

void TrainWorldInteractor::SetIdleNavigationTarget(Engine::Transform* target) {
    _idleNavTarget = target;
    auto* choice = _junctionChoice.Get();
    if (!choice) return;
    // The choice looks for the way to a scene object: the target's own, or the nearest one above it
    // that has one (a station's platform point is a bare child of the station).
    const Engine::Component* object = nullptr;
    // Climbs from the target through its parents and stops at the first object with a component;
    // if none has one, the choice receives null.
    for (auto* t = target; t && !object; t = t->Parent()) object = t->gameObject().GetComponent<Engine::Component>();
    choice->SetIdleNavTarget(object);
}
TrainJunctionChoice* TrainWorldInteractor::JunctionChoice() const { return _junctionChoice.Get(); }

void TrainWorldInteractor::SetAutoSelectPath(bool isAuto) {
    if (auto* choice = _junctionChoice.Get()) choice->SetAutoSelectPath(isAuto);
}

Engine::Task<std::optional<World::JunctionSwitchPath::Bridge>> TrainWorldInteractor::OnSelectPathAsync(
    std::vector<World::JunctionSwitchPath::Bridge> bridges) {
    if (auto* choice = _junctionChoice.Get()) return choice->OnSelectPathAsync(std::move(bridges));
    // Without a choice the task is already complete and holds no bridge, so the caller does not
    // wait.
    return Engine::Async::FromResult(std::optional<World::JunctionSwitchPath::Bridge>());
}

void TrainWorldInteractor::CenterOnStation(StationController& station) { TrainCenteredAtStationEvent(&station); }

void TrainWorldInteractor::CompletelyLeftStation(StationController& station) {
    _currentStation = nullptr;
    // Only notes the departure; StopOnStation clears the scored station later, so late calls for
    // the station just left cannot score it again.
    _leftSinceScored = true;
    TrainLeftStationEvent(&station);
}

bool TrainWorldInteractor::HasPassengersForStation(const StationController& station) const {
    return _ledger && _ledger->GetUnitsForStation(station.ID()) > 0;
}

TrainWorldInteractor::StationController* TrainWorldInteractor::ResolveStation(int32_t stationId) const {
    // A matching ID wins, first at the current station and then at the one holding the train. If
    // neither matches, the current station is used before the holding one, and the result may be
    // null.
    if (_currentStation && _currentStation->ID() == stationId) return _currentStation;
    StationController* holding = _stationHoldingTrain ? _stationHoldingTrain() : nullptr;
    if (holding && holding->ID() == stationId) return holding;
    return _currentStation ? _currentStation : holding;
}

// One score per visit of a station: a second one needs a complete departure in between.
void TrainWorldInteractor::TryRegisterEventScore(StationController* station) {
    if (!station || !_visitScoring) return;
    // After station 7 has scored, further passengers there end here, while station 8 would pass.
    if (_scoredStationId && *_scoredStationId == station->ID()) return;
    if (!_visitScoring->IsEventAvailable()) return;
    // Asked only after the checks above, because every call counts as a visit. A result below 1
    // leaves the station unmarked, so a later passenger tries again.
    const int32_t amount = _visitScoring->PeekVisitScore();
    if (amount < 1) return;
    const int32_t eventId = _visitScoring->CurrentEventId();
    _scoredStationId = station->ID();
    _leftSinceScored = false;
    // The score rises from the station's widget point and lands beside the far side of the train.
    const auto* view = station->View();
    const glm::vec3 origin =
        view && view->WidgetOrigin ? view->WidgetOrigin->Position() : station->transform().Position();
    std::vector<glm::vec3> landing = _train ? _train->GetOppositeSidePoints(*station) : std::vector<glm::vec3>{};
    // The flight always gets at least one landing point, if need be the one it started from.
    if (landing.empty()) landing.push_back(origin);
    _visitScoring->FlyScore(eventId, amount, origin, landing, GetTrainMiddlePosition());
}

void TrainWorldInteractor::GrantProducedResource(StationController& station, const glm::vec3& point) {
    Data::Configs::ResourceCost produce = station.ResourcesProduce();
    // Modifiers apply before the zero test, so an income they reduce to zero grants nothing.
    if (_modifierSystem) produce = _modifierSystem->GetModifiedResourcesIncome(produce);
    if (produce.Amount == 0) return;
    // The grant and the wallet are alternatives; using both would pay the resource twice.
    if (_resourceGrant) _resourceGrant->GiveResource(produce, point);
    else if (_wallet) _wallet->AddResource(produce);
}

void TrainWorldInteractor::DropUnitProcess(const std::vector<Stats::UnitTravelCard>& dropped) {
    // Without a factory the passengers are still off the ledger, but no falling figures appear.
    if (!DropCharacterFactory) return;
    const glm::vec3 push = Position() + glm::vec3(0.0f, _interactorConfig.DropUnitHeight, 0.0f);
    for (size_t i = 0; i < dropped.size(); ++i) {
        // A small random offset of up to 0.1 on each axis keeps the figures from starting at the
        // same point, while all share one push origin.
        const glm::vec3 jitter{Engine::Random::Range(-0.1f, 0.1f), Engine::Random::Range(-0.1f, 0.1f),
                               Engine::Random::Range(-0.1f, 0.1f)};
        DropCharacterFactory(push + jitter, transform().Rotation(), push);
    }
}

void TrainWorldInteractor::PlayDamageEffect() {
    // Stopping the old effect first brings the time scale back to 1, so the new one does not take
    // a slowed value as its target.
    StopDamageVfx();
    _damageVfxCts = std::make_unique<Engine::CancellationTokenSource>();
    // The number tells this run apart from earlier ones when it reports its end.
    const int generation = ++_damageGeneration;
    PlayDamageVfxAsync(Engine::Handle<TrainWorldInteractor>(this), _interactorConfig.Contact, _damageVfxCts->Token(),
                       generation)
        .Forget();
}

void TrainWorldInteractor::StopDamageVfx() {
    // With no effect running, the time scale is left alone, so a slowdown set elsewhere survives.
    if (!_damageVfxCts) return;
    _damageVfxCts->Cancel();
    _damageVfxCts.reset();
    // Whoever stops the effect owns the clock again: it never stays slowed down.
    Engine::Time::SetTimeScale(1.0f);
    SetShake(false);
}

void TrainWorldInteractor::SetShake(bool on) {
    if (!_cameraController) return;
    if (on)
        _cameraController->PlayShakeVFX();
    else
        _cameraController->StopShakeVFX();
}

void TrainWorldInteractor::EndDamageEffect(int generation) {
    // An older run that ends late must not remove the token source of a newer one or end its slow
    // motion.
    if (generation != _damageGeneration) return;
    Engine::Time::SetTimeScale(1.0f);
    SetShake(false);
    _damageVfxCts.reset();
}

Engine::Task<void> TrainWorldInteractor::PlayDamageVfxAsync(Engine::Handle<TrainWorldInteractor> self,
                                                            InteractorConfig::ContactConfig contact,
                                                            Engine::CancellationToken token, int generation) {
    if (auto* me = self.Get()) me->SetShake(true);
    const float restoreTo = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(contact.MinScale);
    try {
        co_await Engine::Async::Delay(contact.Delay, token);
        // From 0.2 with a step of 0.1 towards 1, the scale recovers in about eight frames. The
        // step must be positive, or the loop runs until it is cancelled.
        while (Engine::Time::TimeScale() < restoreTo) {
            Engine::Time::SetTimeScale(Engine::Time::TimeScale() + contact.RestoreTimeScaleValue);
            co_await Engine::Async::NextFrame(token);
        }
    } catch (const Engine::OperationCanceled&) {
        // Stopped from outside: StopDamageVfx already put the time scale back to 1.
        co_return;
    }
    // If the interactor is gone, the clock still has to be restored here, since the time scale is
    // global.
    if (auto* me = self.Get())
        me->EndDamageEffect(generation);
    else
        Engine::Time::SetTimeScale(1.0f);
}

// Destroying the train in the middle of an effect would otherwise leave the game slowed and the
// camera shaking.
void TrainWorldInteractor::OnDestroy() { StopDamageVfx(); }

}  // namespace Game::Runtime::Gameplay::Train
