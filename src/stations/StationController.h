#pragma once
// One station of the location: its waiting passengers and their spawning, the train standing at
// its platform, unloading of the passengers bound for it, door boarding, the waiting-time income
// multiplier, and the counts the HUD and the quests read.
#include "frame/config/StationConfig.h"
#include "frame/constants/QuestPassengerType.h"
#include "frame/config/UpgradeStationConfig.h"
#include "frame/save/data/ProgressionData.h"
#include "frame/types/BranchType.h"
#include "frame/types/StationID.h"
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/templates/ObjectTemplate.h"
#include "shared/ticks/ITickEntity.h"
#include "train/stats/IStationInfo.h"
#include "train/stats/UnitTravelCard.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}
namespace Game::Runtime::Services::Entities {
class UpdateEntityService;
}
namespace Game::Runtime::Gameplay::Units {
class IUnit;
class CharacterFactory;
}  // namespace Game::Runtime::Gameplay::Units
namespace Game::Runtime::Gameplay::Train {
class BaseWagonController;
class TrainBoardingSlot;
class TrainSeatRegistry;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train
namespace Game::Runtime::Gameplay::World {
class BaseStopLineController;
}
namespace Game::Runtime::Gameplay::GameMode {
class IDeliveryModeProvider;
}
namespace Game::Runtime::Gameplay::World {
class BuildingPlotController;
class Building;
class MapController;
class TrainTrigger;
}
namespace Game::Runtime::Gameplay::Train {
class TrainController;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}
namespace Game::Runtime::Services::Economy {
class AdsManager;
class BoosterManager;
}  // namespace Game::Runtime::Services::Economy
namespace Game::Runtime::Gameplay::Stations {

class IStationInfoText;
class BoardingPassengersProvider;
class IStationMenu;
class PassengerBallisticDispatcher;
class ProgressionManager;
class StationUpgradeProvider;
class StationView;
class StationTimeProvider;
class SuctionDeliveryProvider;
class SuctionUnloadProvider;
class StationUnitSpawner;
class UnitPlatform;

class StationController final : public Engine::Component,
                                public Services::Entities::ITickEntity,
                                public Train::Stats::IStationInfo {
public:
    // What the scene gives every station.
    struct Dependencies {
        ::Game::Runtime::Services::Entities::UpdateEntityService* UpdateService = nullptr;
        Services::Items::ItemGenerator* ItemGenerator = nullptr;  // the passengers
        Train::TrainWorldInteractor* TrainInteractor = nullptr;
        Data::Providers::LocationDataProvider* LocationData = nullptr;  // none: delivered counts stay local
        std::function<float()> BoardingBonus;                            // tap fever; none gives 0
        // Suction delivery; without all three the station boards through the doors only.
        GameMode::IDeliveryModeProvider* DeliveryMode = nullptr;
        PassengerBallisticDispatcher* BallisticDispatcher = nullptr;
        Train::TrainSeatRegistry* SeatRegistry = nullptr;
        // Levels through timed builds; without it the station keeps its saved level.
        ProgressionManager* Progression = nullptr;
        Train::TrainController* Train = nullptr;           // wagons coupled during a stop
        IStationMenu* Menu = nullptr;                       // the HUD's upgrade menu
        Services::Items::ItemGenerator* Effects = nullptr;  // the purchase effect
        std::function<int32_t(float multiplier, int32_t ticket)> IncomePerPassenger;
        std::function<Data::Configs::ResourceCost(Data::Configs::ResourceCost)> ModifiedProduce;
        std::function<void()> Save;  // a forced save; none in small worlds
        // Upgrade prices follow the discount booster and the ads of upgrades.
        Services::Economy::BoosterManager* Boosters = nullptr;
        Services::Economy::AdsManager* Ads = nullptr;
        // Where a blocked station explains itself; none: it stays silent.
        IStationInfoText* InfoText = nullptr;
        // A gem for every completed build (a remote switch); from a point of the screen.
        std::function<void(int32_t gems, glm::vec3 from, std::string name)> GiveGems;
        // The main camera's screen point of a world point; none: the world point itself.
        std::function<glm::vec3(glm::vec3)> ToScreen;
    };

    enum class SuctionPhase { None = 0, Unloading = 1, Boarding = 2 };

    // ---- Designer values ----
    bool IsActiveByDefault = false;
    Data::StationID _stationID = Data::StationID::Airport;
    Data::Configs::StationConfig _config;
    Data::Configs::UpgradeStationConfig _upgrades;  // row k is level k + 1
    std::vector<Engine::ObjectTemplate> PlatformPrefabs;
    Engine::Transform* PlatformSpawnPosition = nullptr;
    Engine::Transform* _spawnPoint = nullptr;
    Engine::Transform* _exitPoint = nullptr;
    // The stop line in front of the station; it shows once the station is bought.
    World::BaseStopLineController* _stopLine = nullptr;
    World::TrainTrigger* _trainTrigger = nullptr;  // reports the train's arrival and departure
    World::BuildingPlotController* _buildingPlot = nullptr;  // where delivered passengers go, if any
    StationView* _view = nullptr;

    StationController();
    ~StationController() override;

    void Construct(Dependencies services);
    // Made from a world template: the services and this station's level rows come from the scope.
    void InjectDependencies(Engine::Di::Container& container) override;
    void Init(Data::BranchType branch, std::vector<StationController*> allStations, int32_t number);
    // As the location world calls it.
    void Init(Data::BranchType branch, const std::vector<StationController*>& allStations, World::MapController& map,
              int32_t number);
    void StopAllProcess();

    // ---- Per frame and train ----
    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    void OnUpdate() override;
    // The station's train trigger reports the train here (tests may call them directly).
    void OnTrainEnter();
    void OnTrainExit();

    // ---- Buying and levels ----
    void Activate();
    void Deactivate();
    void ShowOnBranch();
    // The tutorial keeps a station quiet (no emotions) or its buy button back while it teaches.
    void SetCanShowEmotion(bool canShow) { _isCanShowEmotion = canShow; }
    void SetCanShowBuyButton(bool canShow) { _isCanShowBuyButton = canShow; }
    bool IsCanShowBuyButton() const { return _isCanShowBuyButton; }
    void BuyStation();
    void UpgradeStation();
    bool IsShown() const { return _isShown; }
    bool HasBuildingPlot() const { return _buildingPlot != nullptr; }
    World::BuildingPlotController* BuildingPlot() const { return _buildingPlot; }
    int32_t CompletedBuildings() const;
    void TryShowOrHideWidgetButtons(bool isShowStationMenuWidget);
    void ShowBuyWidget() { ShowBuyWidgetEvent(this); }
    void HideBuyWidget() { HideBuyWidgetEvent(); }
    void OpenStationMenuPopup(bool showHint);
    void OnUpdateStationElementPrice() { UpdatePriceEvent(); }
    StationUpgradeProvider* UpgradeViewModel() const { return _upgradeStationProvider.get(); }
    StationView* View() const { return _view; }
    // Where the build widget and the menu widget hover.
    glm::vec3 BuyWidgetPosition() const;

    // ---- Passengers ----
    Units::IUnit* SpawnUnit();
    Units::IUnit* SpawnQuestUnit(Data::QuestPassengerType type, Data::StationID destination);
    void RegisterPassengerOnStation(Units::IUnit& unit);
    int32_t GetRandomStationID() const;
    void LockLoadingAndUnloadingPassengers(std::string text);
    void UnlockLoadingAndUnloadingPassengers();
    // The explanation goes; the block stays (the quest's incident speaks for itself now).
    void ResetLockLoadingAndUnloadingPassengersExplanation();
    // Quest passengers still waiting here become ordinary ones (an order that ended).
    void TryResetSpecialUnits();
    void RefreshBoardingProcess();
    // The boarding queues hand a passenger that reached its door; false when the train refused it.
    bool OnUnitBoarded(Units::IUnit& unit);
    // A passenger that jumped into a seat; false when the train refused it.
    bool OnUnitBoardedAtSeat(Units::IUnit& unit, Train::BaseWagonController* wagon, Engine::Transform& seat);

    // ---- Suction delivery ----
    // A card ejected from its seat becomes a passenger that jumps onto the platform.
    void EjectSuctionUnit(const Train::Stats::UnitTravelCard& card, Engine::Transform* seat);
    bool TryDrainSuctionFlights();
    void ResetSuction();
    SuctionPhase CurrentSuctionPhase() const { return _suctionPhase; }
    SuctionDeliveryProvider& SuctionDelivery() const { return *_suctionDeliveryProvider; }
    bool HasSuction() const { return _suctionDeliveryProvider != nullptr; }

    // ---- IStationInfo ----
    int32_t ID() const override { return static_cast<int32_t>(_stationID); }
    bool IsActive() const override { return _isActive; }
    bool IsTrainExists() const override { return _interactor != nullptr; }
    glm::vec3 Position() const override;
    float IncomeTimeMultiplier() const override;
    int32_t TicketPriceOnStation() const override;

    // ---- Properties ----
    Data::StationID StationID() const { return _stationID; }
    // The localised display name; DisplayName marks a station not bought yet with a star.
    std::string Name() const;
    std::string DisplayName() const;
    Data::BranchType MyBranch() const { return _myBranch; }
    int32_t Number() const { return _number; }
    int32_t InCount() const;
    int32_t OutCount() const { return static_cast<int32_t>(_unitsOnStation.size()); }
    bool IsTrainStayNearStation() const;
    bool IsBoardingLocked() const { return _isBlockedLoadUnloadProcess; }
    const std::string& LockBoardingExplanationText() const { return _lockBoardingExplanationText; }
    int32_t Level() const { return Progression().Level; }
    int32_t MaxSpawnUnitsOnStation() const;
    bool IsCanSpawnUnit() const { return OutCount() < MaxSpawnUnitsOnStation(); }
    float UnitSpawnDelay() const { return _config.SpawnDelay; }
    Data::Configs::ResourceCost ResourcesProduce() const;
    int32_t DeliveryPassengers() const { return _deliveredPassengers; }
    bool IsStationWork() const { return _isStationWork; }
    bool IsInitialized() const { return _isInitialized; }
    Stations::UnitPlatform* UnitPlatform() const;
    Engine::Transform& SpawnPoint() const;
    StationUnitSpawner& Spawner() const { return *_spawner; }
    const std::vector<Units::IUnit*>& UnitsOnStation() const { return _unitsOnStation; }
    BoardingPassengersProvider& BoardingProvider() const { return *_boardingPassengersProvider; }
    StationTimeProvider& TimeProvider() const { return *_timeProvider; }
    // The train this station serves, whether or not it stands here.
    Train::TrainWorldInteractor* ServedTrain() const { return _services.TrainInteractor; }

    Engine::Event<int32_t, int32_t> ChangeUnitsCountEvent;
    Engine::Event<StationController*> BuyStationEvent;
    Engine::Event<Units::IUnit*> OnReceivePassengerEvent;
    Engine::Event<> OnLevelChanged;
    Engine::Event<StationController*> AddUnitToBuildingPlotEvent;
    Engine::Event<StationController*> ShowBuyWidgetEvent;
    Engine::Event<> HideBuyWidgetEvent;
    Engine::Event<> OnShowStationWidgetEvent;
    Engine::Event<> OnHideStationWidgetEvent;
    Engine::Event<> UpdatePriceEvent;

protected:
    void OnDestroy() override;

private:
    static Engine::Task<void> FirstBatchRoutine(StationController* station, Engine::CancellationToken token);
    static Engine::Task<void> SteadyFlowRoutine(StationController* station, Engine::CancellationToken token);

    Data::Configs::StationUpgrade CurrentRow() const;
    Data::ProgressionData& Progression() const;
    void UpdateStationInfo();
    void CheckTrainCentered();
    bool IsTrainBeforeCenter() const;
    void CheckStopMoveTrain();
    void TrainStopNearTheStation();
    void TrainMoveNearTheStation();
    void TryUploadUnits();
    bool TryUpdateSuction(bool isSuction);
    void IdleSuctionUpdate();
    void SettleSuctionFlights();
    void StartBoardingProcess();
    void StopBoardingProcess();
    // The door an unloaded passenger lands by (none: at the station itself) and the plot building it walks to.
    Train::TrainBoardingSlot* ResolveUnloadLandingSlot(const Train::Stats::UnitTravelCard& card, World::Building*& building) const;
    // Where an unloaded passenger lands: its door's boarding point, or the station itself when no
    // door serves it.
    glm::vec3 UnloadLandingPoint(const Train::TrainBoardingSlot* slot) const;
    // A passenger the train took, at a door or by a jump into a seat: it leaves the platform and
    // the ones still waiting show their mood.
    void OnUnitTookSeat(Units::IUnit& unit, Train::TrainWorldInteractor& interactor);
    void RouteUnloadedUnit(Units::IUnit& unit, World::Building* building = nullptr);
    void SetPlatformShown(bool shown);
    void DeliverPassenger(Units::IUnit& unit);
    void TryShowPassengersUnhappyEmotions();
    void TryShowPassengerHappyEmotions(Units::IUnit& unit);
    void ChangeUnitPlatform();
    void StartSpawning();
    void TryShowBlockBoardingExplanation();
    void HideBlockBoardingExplanation();

    Dependencies _services;
    Train::TrainWorldInteractor* _interactor = nullptr;
    std::vector<Units::IUnit*> _unitsOnStation;
    std::vector<StationController*> _allStations;
    Data::BranchType _myBranch = Data::BranchType::A;
    int32_t _number = 0;
    mutable Data::ProgressionData _ownProgression;
    bool _usesSavedProgression = false;
    std::unique_ptr<StationTimeProvider> _timeProvider;
    std::unique_ptr<StationUnitSpawner> _spawner;
    std::unique_ptr<BoardingPassengersProvider> _boardingPassengersProvider;
    std::unique_ptr<SuctionDeliveryProvider> _suctionDeliveryProvider;
    std::unique_ptr<SuctionUnloadProvider> _suctionUnloadProvider;
    std::unique_ptr<StationUpgradeProvider> _upgradeStationProvider;
    std::map<Units::IUnit*, World::Building*> _unitsOnWayToBuilding;
    Engine::Subscription _wagonCountSubscription;
    SuctionPhase _suctionPhase = SuctionPhase::None;
    bool _lastWasSuction = false;
    bool _idleQuestStopNotified = false;
    Engine::Subscription _capacityWagonSubscription;
    std::unique_ptr<Engine::CancellationTokenSource> _routines;
    Engine::Handle<Engine::GameObject> _platform;
    Engine::SubscriptionBag _subscriptions;
    Engine::Handle<IStationInfoText> _infoText;
    std::string _lockBoardingExplanationText;
    bool _isActive = false;
    bool _isShown = false;
    bool _isCanShowBuyButton = true;
    bool _isInitialized = false;
    bool _isRunningGenerateUnitProcess = false;
    bool _isWasPlayingAngryEmotions = false;
    bool _isTrainStay = false;
    bool _isBlockedLoadUnloadProcess = false;
    bool _isStationWork = false;
    bool _isCanShowEmotion = true;
    int32_t _deliveredPassengers = 0;
    int32_t _currentPlatformIndex = -1;
    float _centerBrakeDistance = 0.5f;
    bool _hasFiredCentered = false;
    bool _wasTrainBeforeCenter = false;
};

}  // namespace Game::Runtime::Gameplay::Stations
