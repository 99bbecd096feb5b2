#pragma once
// The player's train as the rest of the game sees it: it owns the locomotive (which owns the
// wagon chain), offers the move/stop interface that input, the driving modes, stations and quests
// use, carries out the autopilot's holds in idle mode, and is ticked once per frame.
#include "frame/config/TrainConfig.h"
#include "frame/constants/SpecialWagonType.h"
#include "frame/remote/AutoModeVariant.h"
#include "frame/types/UpgradeStatsType.h"
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"
#include "platform/spline/SplineTypes.h"
#include "shared/ticks/ITickEntity.h"
#include "train/mode/GameMode.h"
#include "world/rail/PathManager.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class SplineComputer;
}
namespace Game::Runtime::Services::Economy {
class BoosterManager;
}

namespace Game::Runtime::Services::Entities {
class UpdateEntityService;
}
namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}
namespace Game::Runtime::Gameplay::GameMode {
class IGameModeSwitcher;
class IDeliveryModeProvider;
class IAutoModeVariantProvider;
}  // namespace Game::Runtime::Gameplay::GameMode
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::Gameplay::World {
class MapController;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}
namespace Game::Runtime::Gameplay::Customization {
class SkinService;
}

namespace Game::Runtime::Gameplay::Train {

class HeadWagonController;
class IDirectionControl;
class BaseWagonController;
class WagonController;
class SpecialWagonController;
class TrainSeatRegistry;
class TrainWorldInteractor;
class TrainControllerView;
class TrainJunctionChoice;
class TrainNavigator;
class IRailPaths;
namespace Stats {
class TrainStatsService;
}

class TrainController : public Engine::Component, public Services::Entities::ITickEntity {
public:
    struct PathData {
        int32_t Branch = 0;
        int32_t Spline = 0;
        float Percent = 0.0f;
        int32_t Direction = 1;
    };

    void Construct(Services::Entities::UpdateEntityService& updateService, Stats::TrainStatsService& trainStats,
                   Customization::SkinService& skinService, GameMode::IGameModeSwitcher& gameModeSwitcher,
                   Systems::Train::TrainStatsModifierSystem& modifierSystem, ::Game::Runtime::Services::Economy::BoosterManager& boosterManager,
                   Data::Providers::TrainStatsDataProvider& trainStatsData, Engine::Di::Container& container);
    void InjectDependencies(Engine::Di::Container& container) override;

    void Init(const Data::Configs::TrainConfig& config, const IRailPaths& rails);

    // ---- Reads ----
    HeadWagonController& Head() const { return *_head; }
    bool HasHead() const { return _head != nullptr; }
    Engine::Transform* FollowPoint() const;
    Engine::Transform* LookPoint() const;
    float CurrentSizeProgress() const;
    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    std::vector<BaseWagonController*> PassengerWagons() const;
    void AppendPassengerWagons(std::vector<BaseWagonController*>& out) const;
    int32_t PassengerWagonCount() const;
    int32_t AllTypeWagonCount() const;
    Engine::Transform& MyTransform() const { return transform(); }
    bool IsMoving() const;
    float CurrentSpeed() const;
    bool IsBlockedMoving() const { return !_isCanMove; }
    bool IsHasSpecialWagons() const { return PassengerWagonCount() < AllTypeWagonCount(); }
    bool IsIdleMode() const { return _isIdleMode; }
    bool IdlePaused() const { return _idlePaused; }
    Data::AutoModeVariant AutoModeVariant() const;
    bool IsMovementLocked() const { return _movementLocked; }
    int32_t WagonsForStopLineCount() const;
    // Mean position of the passenger wagons; the locomotive's when there are none.
    glm::vec3 TrainCenterPosition() const;
    // Metres the locomotive has run since the train was set up.
    double DistanceTravelled() const { return _distance; }
    // Where the train's front stands on the rails, as the rail queries take it.
    World::TrainRailPlace RailPlace() const;
    // The lines the locomotive has run on since the train was set up, in the order first reached.
    const std::vector<Data::BranchType>& LinesDriven() const { return _linesDriven; }
    TrainJunctionChoice* JunctionChoice() const { return _junctionChoice; }
    TrainNavigator* Navigator() const { return _navigator; }

    // ---- Move and stop ----
    void EnableMove() { _isCanMove = true; }
    void DisableMove() { _isCanMove = false; }
    void Move();
    void ResetMove();
    void SetActiveMoving(bool active);
    void SetMovementLocked(bool locked);
    void FastStopAndDisableMove();
    // Runs the train on its own for `seconds` of game time, deaf to the driver meanwhile.
    void AutoMove(float seconds);
    void SetIdleMode(bool enabled);
    void SetIdlePaused(bool paused);
    void SetIdleCenterStop(std::optional<glm::vec3> point);
    void SetIdleTrafficHold(std::optional<glm::vec3> point, float stopOffset);
    void CancelIdleStationWait();
    // An automatic station stop is running: the autopilot's steering waits for it.
    bool IsIdleStationStopRunning() const { return _idleStationCts != nullptr; }
    // In suction delivery the train stops only where the autopilot is heading for.
    bool IsAutopilotCenterStopAt(const Stations::StationController& station) const;
    bool IsStationServiceComplete(const Stations::StationController& station) const;

    // ---- Wagons ----
    void AddWagon(WagonController& wagon, bool isAnimated);
    void AddSpecialWagon(SpecialWagonController& wagon, bool isAnimated);
    void RemoveSpecialWagonsByType(Data::SpecialWagonType type);
    void RebuildAllSeats();
    // The coupling sound and the building dust where a new car joins the train.
    void ShowSpawnWagonVfx(BaseWagonController& wagon);
    void PumpWagons(Data::UpgradeStatsType type);
    void CheckForAdditionalCapacity();

    // ---- Rails ----
    void SetPath(Engine::SplineComputer* spline);
    void SetPathProgress(float percent);
    void SetPathDirection(Engine::SplineDirection direction);
    PathData CurrentGetPathData() const;
    // The boarding points of the doors facing away from the station's platform, car by car.
    std::vector<glm::vec3> GetOppositeSidePoints(const Stations::StationController& station) const;

    void OnUpdate() override;

    Engine::Event<float, bool> ChangeSizeProgressEvent;   // progress, reversed
    Engine::Event<float, int32_t> ChangeSpeedValueEvent;  // progress, speed
    Engine::Event<> OnChangeWagonCountEvent;

    static constexpr float _idleCenterApproachDistance = 20.0f;
    static constexpr float _idleCenterStopThreshold = 0.3f;
    static constexpr float _idleCenterArrivedDistance = 5.0f;
    static constexpr float _idleStationStopOffset = 0.3f;
    static constexpr float _idleCrossingStopOffset = 6.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeFrontWagon(BaseWagonController* wagon);
    void ReverseToggled(bool reversed);
    void InitJunctionChoice();
    void NoteLine();
    void RunTrafficHold(const glm::vec3& point);
    void RunCenterStop(const glm::vec3& point);
    void OnIdleTrainCentered(Stations::StationController* station);
    static Engine::Task<void> ProcessStationStopAsync(Engine::Handle<TrainController> self,
                                                      Engine::Handle<Stations::StationController> station,
                                                      Engine::CancellationToken token);
    static Engine::Task<void> AutoMoveAsync(Engine::Handle<TrainController> self, float seconds,
                                            Engine::CancellationToken token);
    static Engine::Task<void> BrakeToStationCenterAsync(Engine::Handle<TrainController> self,
                                                        Engine::Handle<Stations::StationController> station,
                                                        Engine::CancellationToken token);

    HeadWagonController* _head = nullptr;
    TrainControllerView* _view = nullptr;
    TrainWorldInteractor* _interactor = nullptr;
    TrainJunctionChoice* _junctionChoice = nullptr;
    World::MapController* _map = nullptr;
    IDirectionControl* _directionControl = nullptr;
    TrainNavigator* _navigator = nullptr;
    const Engine::SplineComputer* _lineSpline = nullptr;
    std::vector<Data::BranchType> _linesDriven;
    TrainSeatRegistry* _seatRegistry = nullptr;
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    Engine::Di::Container* _container = nullptr;
    std::optional<Data::Configs::TrainConfig> _config;
    Services::Entities::UpdateEntityService* _updateService = nullptr;
    Stats::TrainStatsService* _trainStats = nullptr;
    Customization::SkinService* _skinService = nullptr;
    GameMode::IGameModeSwitcher* _gameModeSwitcher = nullptr;
    GameMode::IDeliveryModeProvider* _deliveryModeProvider = nullptr;
    GameMode::IAutoModeVariantProvider* _autoModeVariantProvider = nullptr;
    Systems::Train::TrainStatsModifierSystem* _trainStatsModifierSystem = nullptr;
    ::Game::Runtime::Services::Economy::BoosterManager* _boosterManager = nullptr;
    Data::Providers::TrainStatsDataProvider* _trainStatsData = nullptr;
    const IRailPaths* _pathManager = nullptr;
    bool _isCanMove = false;
    bool _movementLocked = false;
    bool _isIdleMode = false;
    bool _idlePaused = false;
    std::optional<glm::vec3> _idleCenterStopPoint;
    bool _idleBraking = false;
    std::optional<glm::vec3> _idleTrafficHoldPoint;
    bool _idleTrafficBraking = false;
    float _idleTrafficStopOffset = 0.0f;
    std::unique_ptr<Engine::CancellationTokenSource> _idleStationCts;
    Engine::Subscription _centeredSubscription;
    glm::vec3 _lastPosition{0.0f};
    double _distance = 0.0;
    bool _registered = false;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::Train
