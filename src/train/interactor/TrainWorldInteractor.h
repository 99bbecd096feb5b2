#pragma once
// The train's one face to stations and the world: the doors over a platform, the hand-over of
// boarding and unloading passengers, stop and departure reports, blocking of boarding, road
// accidents with their slow motion and camera shake, and the stop-line and crossing bonuses.
#include "train/interactor/IBoardingResourceGrant.h"
#include "frame/config/TrainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "train/stats/UnitTravelCard.h"
#include "world/rail/JunctionSwitchPath.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}
namespace Game::Runtime::Gameplay::Stations {
class StationController;
class UnitPlatform;
}  // namespace Game::Runtime::Gameplay::Stations
namespace Game::Runtime::Gameplay::Units {
class IUnit;
}
namespace Game::Runtime::Gameplay::World {
class ITrafficUnit;
class VirtualCameraController;
}  // namespace Game::Runtime::Gameplay::World
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}
namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::Train {

class BaseWagonController;
class ITrainBody;
class ITrainLedger;
class IStationVisitScoring;
class TrainBoardingSlot;
class TrainJunctionChoice;

class TrainWorldInteractor final : public Engine::Component {
public:
    using StationController = Stations::StationController;
    using InteractorConfig = Data::Configs::TrainConfig::InteractorConfig;

    ~TrainWorldInteractor() override;

    // The resource wallet and the skin modifiers may be missing (tests); then resources go nowhere.
    void Init(ITrainBody& train, const InteractorConfig& config, ITrainLedger& ledger,
              Data::Providers::TrainStatsDataProvider* wallet = nullptr,
              const Systems::Train::TrainStatsModifierSystem* modifiers = nullptr);
    bool IsInitialized() const { return _train && _ledger; }
    // The scene's camera rig (for the accident shake) and object factory (explosion and coin
    // effects); either may be missing, then that part of an accident is left out.
    void Construct(Engine::Di::Container& container);
    void SetCameraController(World::VirtualCameraController* camera) { _cameraController = camera; }
    // The leaderboard's visit score, once per visit of a station; `stationHoldingTrain` answers
    // the station whose trigger holds the train. Without scoring no visit scores.
    void SetVisitScoring(IStationVisitScoring* scoring, std::function<StationController*()> stationHoldingTrain = {});
    // The produced resource of every boarding flies in through it; without one it is credited at once.
    void SetResourceGrant(IBoardingResourceGrant* grant) { _resourceGrant = grant; }

    // ---- The train, read only ----
    bool IsMoving() const;
    bool IsTrainFull() const;
    glm::vec3 Position() const;
    glm::vec3 FrontPosition() const;
    glm::vec3 FrontForward() const;
    int32_t FreeSeats() const;
    int32_t PassengersCount() const;
    // Passenger wagons, or while reversed twice all wagons minus the passenger wagons: how far a
    // station's stop line moves out for this train.
    int32_t WagonCount() const;
    // The mean position of the passenger wagons; the locomotive's without any.
    glm::vec3 GetTrainMiddlePosition() const;
    glm::vec3 TrainCenterPosition() const { return GetTrainMiddlePosition(); }
    const std::vector<TrainBoardingSlot*>& BoardingSlots() const { return _availableBoardingSlots; }
    const std::vector<TrainBoardingSlot*>& OppositeBoardingSlots() const { return _availableOppositeBoardingSlots; }
    ITrainLedger& Ledger() const { return *_ledger; }
    ITrainBody* Body() const { return _train; }

    // ---- Station hand-over ----
    bool UpdateBoardingSlots(const Stations::UnitPlatform& platform);
    void ResetBoardingSlots();
    bool HasAvailableBoardingSlots() const { return !_availableBoardingSlots.empty(); }
    bool TryUploadUnits(int32_t stationId, std::vector<Stats::UnitTravelCard>& cards);
    bool TryUploadOneUnit(int32_t stationId, Stats::UnitTravelCard& card);
    // False, and nothing changes, when the ledger refuses the passenger (the train is full): the
    // passenger stays the station's and no resource is paid.
    bool AddPassenger(Units::IUnit& unit, StationController& station);
    // A passenger that jumped into a seat: its ticket, its produce, and it sits down. False, and
    // the passenger stays the station's, when the ledger refuses it.
    bool AddPassengerAtSeat(Units::IUnit& unit, StationController& station, Engine::Transform& seat,
                            BaseWagonController* wagon);
    void StopOnStation(StationController& station);
    void CenterOnStation(StationController& station);
    void CompletelyLeftStation(StationController& station);
    bool HasPassengersForStation(const StationController& station) const;
    StationController* CurrentStation() const { return _currentStation; }
    // Passengers who jumped into a seat since the train was made.
    int64_t SuctionBoardings() const { return _suctionBoardings; }

    // Where the autopilot heads in idle mode (none: no wish this pass); the junction choice steers by it.
    void SetIdleNavigationTarget(Engine::Transform* target);
    Engine::Transform* IdleNavigationTarget() const { return _idleNavTarget; }

    bool IsBoardingOnTrainBlocked() const { return _isBoardingOnTrainBlocked; }
    void BlockBoarding() { _isBoardingOnTrainBlocked = true; }
    void UnblockBoarding() { _isBoardingOnTrainBlocked = false; }

    // ---- World bonuses and relays ----
    // An accurate stop at a stop line: the accuracy bonus at the train's middle.
    void ApplyStopLineMoneyBonus();
    // A level crossing passed without a stop and without an accident.
    void TryApplyRailwayCrossingLuckyBonus();
    // A place-sync trigger on the rails: the train's place goes into the save.
    void SyncWorldPosition();
    void ActiveQuestNavigation(const glm::vec3& point) { ActiveQuestNavigationEvent(point); }
    void DisableQuestNavigation() { DisableQuestNavigationEvent(); }
    int64_t StopLineBonuses() const { return _stopLineBonuses; }
    int64_t CrossingBonuses() const { return _crossingBonuses; }
    int64_t Accidents() const { return _accidents; }

    // ---- Accidents ----
    // A road vehicle hit the train at the contact point: passengers fall off with a coin
    // penalty, the camera shakes and the world slows down for a moment.
    void ContactWithUnit(World::ITrafficUnit& unit, const glm::vec3& contactPoint);
    // Drops a share of the ordinary passengers with their penalty; true only when someone was
    // dropped.
    bool TryDropUnits(float share, const glm::vec3& position, std::vector<Stats::UnitTravelCard>& dropped);
    // Slow motion with the camera shake; a running one is stopped first.
    void PlayDamageEffect();
    // Ends the running slow motion at once, time scale back to 1 (location change, teardown).
    void StopDamageVfx();
    bool IsDamageEffectRunning() const { return _damageVfxCts != nullptr; }
    void NotifyBeforeCapacityWagonRemoved() { OnBeforeCapacityWagonRemoved(); }
    // One falling figure per passenger put off the train, over the train.
    void DropUnitProcess(const std::vector<Stats::UnitTravelCard>& dropped);
    // Makes a figure at a place and throws it away from the blast point; none: passengers put off
    // leave no figure.
    std::function<void(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& blast)> DropCharacterFactory;

    Engine::Event<glm::vec3> ActiveQuestNavigationEvent;
    Engine::Event<> DisableQuestNavigationEvent;
    // ---- Junctions ----
    // The way at a junction is picked by the train's junction choice (on the panel by hand, by
    // itself in idle driving); without one the switch keeps its setting.
    void SetJunctionChoice(TrainJunctionChoice* choice);
    TrainJunctionChoice* JunctionChoice() const;
    void SetAutoSelectPath(bool isAuto);
    Engine::Task<std::optional<World::JunctionSwitchPath::Bridge>> OnSelectPathAsync(
        std::vector<World::JunctionSwitchPath::Bridge> bridges);
    Engine::Event<> TrainStartSelectPathEvent;
    Engine::Event<StationController*> TrainSelectPathCompletedEvent;

    Engine::Event<> AccidentEvent;
    Engine::Event<StationController*> TrainStopAtStationEvent;
    Engine::Event<StationController*> TrainCenteredAtStationEvent;
    Engine::Event<StationController*> TrainLeftStationEvent;
    Engine::Event<> PassengersUnloadedEvent;
    Engine::Event<> OnBeforeCapacityWagonRemoved;
    Engine::Event<> LostQuestPassengersEvent;

protected:
    void OnDestroy() override;

private:
    static Engine::Task<void> PlayDamageVfxAsync(Engine::Handle<TrainWorldInteractor> self, InteractorConfig::ContactConfig contact,
                                                 Engine::CancellationToken token, int generation);
    void EndDamageEffect(int generation);
    void SetShake(bool on);
    StationController* ResolveStation(int32_t stationId) const;
    void TryRegisterEventScore(StationController* station);
    void GrantProducedResource(StationController& station, const glm::vec3& point);

    ITrainBody* _train = nullptr;
    ITrainLedger* _ledger = nullptr;
    InteractorConfig _interactorConfig;
    Data::Providers::TrainStatsDataProvider* _wallet = nullptr;
    const Systems::Train::TrainStatsModifierSystem* _modifierSystem = nullptr;
    std::vector<TrainBoardingSlot*> _availableBoardingSlots;
    std::vector<TrainBoardingSlot*> _availableOppositeBoardingSlots;
    StationController* _currentStation = nullptr;
    IStationVisitScoring* _visitScoring = nullptr;
    IBoardingResourceGrant* _resourceGrant = nullptr;
    std::function<StationController*()> _stationHoldingTrain;
    std::optional<int32_t> _scoredStationId;
    bool _leftSinceScored = false;
    bool _isBoardingOnTrainBlocked = false;
    int64_t _suctionBoardings = 0;
    int64_t _stopLineBonuses = 0;
    int64_t _crossingBonuses = 0;
    int64_t _accidents = 0;
    World::VirtualCameraController* _cameraController = nullptr;
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    Engine::Handle<TrainJunctionChoice> _junctionChoice;
    Engine::Transform* _idleNavTarget = nullptr;
    std::unique_ptr<Engine::CancellationTokenSource> _damageVfxCts;
    int _damageGeneration = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
