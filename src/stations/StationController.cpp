/*
 * Runs one station: its waiting passengers, its level and platform, and everything that happens
 * while the train is beside it. Services are supplied first, then Init builds the helpers on them
 * and starts spawning, and OnDestroy takes this down. The train trigger sets and clears
 * `_interactor`, without which the tick does nothing. At a stop, passengers get off before door
 * boarding starts, while suction mode empties and fills seats by its own path. The boarding
 * helpers read `_unitsOnStation` by reference, so a passenger joins it when registered and leaves
 * it when seated.
 */
#include "stations/StationController.h"
#include "stations/UnloadLandingRule.h"

#include "platform/core/GameObject.h"
#include "world/stoplines/BaseStopLineController.h"

#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "platform/di/Container.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/templates/Templates.h"
#include "shared/ticks/UpdateEntityService.h"
#include "stations/BoardingPassengersProvider.h"
#include "stations/StationTimeProvider.h"
#include "stations/StationUnitSpawner.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/IStationMenu.h"
#include "stations/progression/ProgressionManager.h"
#include "stations/view/StationView.h"
#include "frame/save/SaveLoadManager.h"
#include "frame/settings/GameSettings.h"
#include "platform/app/Haptics.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/texts/LocalizationExtension.h"
#include "train/TrainController.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "world/audio/AudioManager.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"
#include "stations/ballistic/IBallisticFlightUnit.h"
#include "stations/ballistic/PassengerBallisticDispatcher.h"
#include "stations/suction/SuctionDeliveryProvider.h"
#include "stations/suction/SuctionUnloadProvider.h"
#include "stations/platform/UnitPlatform.h"
#include "stations/units/IUnit.h"
#include "stations/units/CharacterFactory.h"
#include "train/interactor/ITrainLedger.h"
#include "train/interactor/TrainBoardingSlot.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/IDeliveryModeProvider.h"
#include "train/tapfever/TapFeverBonusProvider.h"
#include "train/wagons/TrainSeatRegistry.h"
#include "economy/ads/AdsManager.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/rewards/RewardSystem.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "stations/view/StationSignView.h"
#include "stations/IStationInfoText.h"
#include "world/camera/MainCameraHolder.h"
#include "world/triggers/TrainTrigger.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Runtime::Gameplay::Stations {

// Constructor and destructor are defined here because the helpers held by unique_ptr are complete
// types in this place, and deleting them needs that.
StationController::StationController() = default;
StationController::~StationController() = default;

// Both ways of supplying services end here. The text widget is kept apart in `_infoText`, which
// later code reads through Get() and tests for null.
void StationController::Construct(Dependencies services) {
    _services = std::move(services);
    _infoText = _services.InfoText;
}

// Looks up each service without insisting on it, so a missing one leaves a null pointer or an
// empty function. Callers test for that and go without the feature, and Init alone decides which
// services the station cannot work without.
void StationController::InjectDependencies(Engine::Di::Container& container) {
    Dependencies services;
    services.UpdateService = container.TryResolve<Services::Entities::UpdateEntityService>();
    services.ItemGenerator = container.TryResolve<Services::Items::ItemGenerator>();
    services.TrainInteractor = container.TryResolve<Train::TrainWorldInteractor>();
    services.LocationData = container.TryResolve<Data::Providers::LocationDataProvider>();
    services.DeliveryMode = container.TryResolve<GameMode::IDeliveryModeProvider>();
    services.BallisticDispatcher = container.TryResolve<PassengerBallisticDispatcher>();
    services.SeatRegistry = container.TryResolve<Train::TrainSeatRegistry>();
    // The provider is asked anew on each call, so a bonus that changes during a stop shortens or
    // lengthens the next boarding pause.
    if (auto* tapFever = container.TryResolve<GameMode::TapFever::TapFeverBonusProvider>())
        services.BoardingBonus = [tapFever] { return tapFever->BoardingBonus(); };
    services.Progression = container.TryResolve<ProgressionManager>();
    services.Train = container.TryResolve<Train::TrainController>();
    services.Menu = container.TryResolve<IStationMenu>();
    services.Effects = container.TryResolve<Services::Items::ItemGenerator>();
    if (auto* ledger = container.TryResolve<Train::Stats::TrainStatsService>())
        services.IncomePerPassenger = [ledger](float multiplier, int32_t ticket) {
            return ledger->CalculateTotalIncomePerUnit(multiplier, ticket);
        };
    if (auto* modifiers = container.TryResolve<Systems::Train::TrainStatsModifierSystem>())
        services.ModifiedProduce = [modifiers](Data::Configs::ResourceCost c) { return modifiers->GetModifiedResourcesIncome(c); };
    if (auto* saves = container.TryResolve<Services::SaveLoad::SaveLoadManager>()) services.Save = [saves] { saves->ForceSave(); };
    services.Boosters = container.TryResolve<Services::Economy::BoosterManager>();
    services.Ads = container.TryResolve<Services::Economy::AdsManager>();
    services.InfoText = container.TryResolve<IStationInfoText>();
    if (auto* rewards = container.TryResolve<Services::Economy::RewardSystem>())
        services.GiveGems = [rewards](int32_t gems, glm::vec3 from, std::string name) {
            rewards->GiveGems(gems, from, "station_upgrade", std::move(name)).Forget();
        };
    if (auto* holder = container.TryResolve<World::MainCameraHolder>()) {
        // The camera is held by a handle because the callback may outlive it. With the camera
        // gone, the world point is passed on unchanged.
        Engine::Handle<Engine::Camera> camera(&holder->Camera());
        services.ToScreen = [camera](glm::vec3 world) {
            auto* c = camera.Get();
            return c ? c->WorldToScreenPoint(world, Engine::Screen::Size()) : world;
        };
    }
    Construct(std::move(services));
    auto* game = container.TryResolve<Data::Providers::GameDataProvider>();
    // Level rows that are already set win over the location's balance.
    if (!game || !_upgrades.Upgrades.empty()) return;
    try {
        _upgrades = game->GetStationConfig(_stationID);
    } catch (const std::out_of_range&) {
        // No row for it in this balance: it stays without waiting passengers rather than guessing prices.
        Engine::Log::Warning("[StationController] {} has no level rows in the location's balance", Name());
    }
}

// Brings the station to life, once its services are in place. The order counts: saved progress is
// chosen first because levels are read from it, helpers are built before the tick and the events
// that use them, and spawning starts last. Without the update service, the item generator or the
// train interactor it returns early and registers nothing.
void StationController::Init(Data::BranchType branch, std::vector<StationController*> allStations, int32_t number) {
    if (!_services.UpdateService || !_services.ItemGenerator || !_services.TrainInteractor) {
        Engine::Log::Error("[StationController] {} was set up without its services; it stays idle", Name());
        return;
    }
    _myBranch = branch;
    _allStations = std::move(allStations);
    _number = number;
    if (auto* data = _services.LocationData) {
        _deliveredPassengers = data->GetDeliveredPassengers(_stationID);
        // From here on Progression() answers with the saved record instead of the station's own,
        // so this has to come before anything below reads a level.
        _usesSavedProgression = true;
    }
    if (!_view) _view = GetComponent<StationView>();
    if (_view) {
        _view->Init(_services.Effects, Name(), HasBuildingPlot());
        _view->SetDeliveredPassengers(_deliveredPassengers, false);
    }
    _timeProvider = std::make_unique<StationTimeProvider>(_config.TimeIncome);
    _spawner = std::make_unique<StationUnitSpawner>(*this, *_services.ItemGenerator, _config.Navigation);
    _spawner->ClearContainer();
    // The provider gets the live list and not a copy. Replacing or moving `_unitsOnStation` as an
    // object would leave it reading the wrong one.
    _boardingPassengersProvider = std::make_unique<BoardingPassengersProvider>(_unitsOnStation, *this, _services.BoardingBonus);
    // The two suction helpers are created together or not at all, so suction needs the delivery
    // mode, the dispatcher and the seat registry.
    if (_services.DeliveryMode && _services.BallisticDispatcher && _services.SeatRegistry) {
        _suctionDeliveryProvider = std::make_unique<SuctionDeliveryProvider>(_unitsOnStation, *this,
                                                                             *_services.BallisticDispatcher,
                                                                             *_services.SeatRegistry);
        _suctionUnloadProvider = std::make_unique<SuctionUnloadProvider>(*this, *_services.SeatRegistry);
    }
    if (_services.Progression) {
        // The upgrade provider knows the station only through these callbacks. They capture the
        // station itself, which is why OnDestroy drops the provider. The progression record is
        // also passed as a callback, so that no reference to it is kept.
        StationUpgradeProvider::Owner owner;
        owner.ID = _stationID;
        owner.BuyStation = [this] { BuyStation(); };
        owner.UpgradeStation = [this] { UpgradeStation(); };
        owner.IncomePerPassenger = [this](int32_t ticket) {
            // Without a source for income, a passenger is worth the plain ticket price.
            return _services.IncomePerPassenger ? _services.IncomePerPassenger(IncomeTimeMultiplier(), ticket) : ticket;
        };
        owner.ModifiedProduce = _services.ModifiedProduce;
        owner.Saved = _services.Save;
        owner.GiveGems = [this](int32_t gems) {
            if (!_services.GiveGems) return;
            const glm::vec3 at = BuyWidgetPosition();
            // Gems fly from the buy widget's place, converted to screen coordinates when a
            // converter exists.
            _services.GiveGems(gems, _services.ToScreen ? _services.ToScreen(at) : at, std::string(Engine::EnumName(_stationID)));
        };
        _upgradeStationProvider = std::make_unique<StationUpgradeProvider>(
            std::move(owner), _upgrades, [this]() -> Data::ProgressionData& { return Progression(); }, *_services.Progression,
            number);
        _upgradeStationProvider->Init(IsActiveByDefault);
    } else if (IsActiveByDefault && Progression().Level == 0) {
        // A station bought from the first visit starts at level 1.
        Progression().Level = 1;
    }
    // The plot asks for the passengers needed until the next level, so it has to follow the
    // upgrade provider. Without that provider the number is 0.
    if (_buildingPlot)
        _buildingPlot->Init(_stationID == Data::StationID::Tower,
                            _upgradeStationProvider ? _upgradeStationProvider->DeliveredPassengerCountToNextLevel() : 0);
    // Nothing shows until Activate or ShowOnBranch picks a look.
    if (_view) _view->SetActive(StationView::StationViewType::Hidden);

    _services.UpdateService->AddUpdate(*this);
    _subscriptions += _services.TrainInteractor->Ledger().OnAllChangeTrainStateEvent().Subscribe([this] { UpdateStationInfo(); });
    if (_trainTrigger) {
        // The wagon that touched the trigger is ignored, because both handlers deal with the train
        // as a whole.
        _subscriptions += _trainTrigger->OnTrainEnterEvent.Subscribe([this](Train::ITrainWagon*) { OnTrainEnter(); });
        _subscriptions += _trainTrigger->OnTrainExitEvent.Subscribe([this](Train::ITrainWagon*) { OnTrainExit(); });
    }
    UpdateStationInfo();
    // OnDestroy reads this flag to know that the update service has the station on its list.
    _isInitialized = true;
    StartSpawning();
    if (auto* boosters = _services.Boosters)
        _subscriptions += boosters->ChangeBoosterCollection.Subscribe([this](Data::BoosterType type) {
            if (type == Data::BoosterType::AllPriceDiscount) OnUpdateStationElementPrice();
        });
    if (auto* ads = _services.Ads)
        _subscriptions += ads->AdsUpgradeAvailabilityChangedEvent.Subscribe([this] { OnUpdateStationElementPrice(); });
    // A station already bought gets the platform of its level now, and one still for sale waits
    // until it is activated.
    if (Progression().Level > 0 || IsActiveByDefault) ChangeUnitPlatform();
}

void StationController::Init(Data::BranchType branch, const std::vector<StationController*>& allStations,
                             World::MapController&, int32_t number) {
    Init(branch, std::vector<StationController*>(allStations), number);
}

void StationController::StartSpawning() {
    // Both routines share one token source, so a single Cancel ends them together.
    _routines = std::make_unique<Engine::CancellationTokenSource>();
    FirstBatchRoutine(this, _routines->Token()).Forget();
    SteadyFlowRoutine(this, _routines->Token()).Forget();
}

// Ends spawning for good. Cancelling comes before the source is released, since the routines hold
// a plain pointer to this station. Clearing `_isStationWork` has a second effect: passengers who
// arrive afterwards no longer count as delivered.
void StationController::StopAllProcess() {
    _isStationWork = false;
    if (_routines) {
        _routines->Cancel();
        _routines.reset();
    }
    if (_spawner) _spawner->Dispose();
}

// Takes the station apart, starting with the routines, so that none of them wakes up among half
// released helpers.
void StationController::OnDestroy() {
    StopAllProcess();
    _upgradeStationProvider.reset();
    _wagonCountSubscription = {};
    // Init may have returned early, and then there is no registration to remove.
    if (_isInitialized && _services.UpdateService) _services.UpdateService->RemoveUpdate(*this);
    _subscriptions.Clear();
    _capacityWagonSubscription = {};
}

// Both routines end through the token, which the station cancels before it goes away.
Engine::Task<void> StationController::FirstBatchRoutine(StationController* station, Engine::CancellationToken token) {
    co_await Engine::Async::WaitUntil([station] { return station->IsActive(); }, token);
    // Activate sets this flag and the end of the batch clears it, so the opening crowd comes once.
    if (!station->_isRunningGenerateUnitProcess) co_return;
    const int32_t count = Engine::Random::Range(station->_config.StartRandomCount.Min(), station->_config.StartRandomCount.Max());
    // SpawnUnit checks the limit of the current level each time, so a large random count stops
    // adding passengers once the station is full.
    for (int32_t i = 0; i < count; ++i) station->SpawnUnit();
    station->_isRunningGenerateUnitProcess = false;
}

Engine::Task<void> StationController::SteadyFlowRoutine(StationController* station, Engine::CancellationToken token) {
    station->_isStationWork = true;
    const float delay = station->_config.SpawnDelay;
    while (station->_isStationWork) {
        // The wait comes first, so the flow adds its first passenger one delay after the start.
        // The loop also turns while the station is closed, when SpawnUnit simply returns null, and
        // so it needs no restart on opening.
        co_await Engine::Async::Delay(delay, token);
        station->SpawnUnit();
    }
}

// ---- Levels ----

// Read afresh each time: the saved station list grows while the world registers its stations,
// which moves the records.
Data::ProgressionData& StationController::Progression() const {
    // Use the reference at once and do not store it. Without saved data the station keeps its own
    // record, which lasts as long as the station does.
    if (_usesSavedProgression && _services.LocationData) return _services.LocationData->GetStationData(_stationID);
    return _ownProgression;
}

// Past the table's end the figures grow on (the upgrade provider extrapolates).
Data::Configs::StationUpgrade StationController::CurrentRow() const {
    if (_upgradeStationProvider) return _upgradeStationProvider->GetStationUpgrade(_upgradeStationProvider->CurrentStationLevel());
    const auto& rows = _upgrades.Upgrades;
    if (rows.empty()) return {};
    // Levels 0 and 1 both read the first row, so a station for sale already shows figures. Without
    // the upgrade provider the last row repeats: with five rows, level 7 reads row index 4.
    const size_t row = static_cast<size_t>(std::max(0, Progression().Level - 1));
    return rows[std::min(row, rows.size() - 1)];
}

int32_t StationController::MaxSpawnUnitsOnStation() const { return CurrentRow().PassangerCount; }

int32_t StationController::TicketPriceOnStation() const { return CurrentRow().TicketCost; }

Data::Configs::ResourceCost StationController::ResourcesProduce() const { return CurrentRow().Produce; }

float StationController::IncomeTimeMultiplier() const { return _timeProvider ? _timeProvider->TimeMultiplier() : 1.0f; }

glm::vec3 StationController::Position() const { return transform().Position(); }

std::string StationController::Name() const {
    std::string name = Util::Extensions::LocalizationExtension::Localize(_stationID);
    // A station without a text (a gap in the table) still reads as itself.
    if (name.empty() || name.front() == '#') name = std::string(Engine::EnumName(_stationID));
    return name;
}

std::string StationController::DisplayName() const { return _isActive ? Name() : Name() + " <sprite=3>"; }

glm::vec3 StationController::BuyWidgetPosition() const {
    if (_view && _view->BuyWidgetOrigin) return _view->BuyWidgetOrigin->Position();
    return transform().Position() + glm::vec3(0.0f, 6.0f, 0.0f);
}

int32_t StationController::CompletedBuildings() const { return _buildingPlot ? _buildingPlot->GetCompletedBuildingCount() : 0; }

int32_t StationController::InCount() const {
    return _services.TrainInteractor ? _services.TrainInteractor->Ledger().GetUnitsForStation(ID()) : 0;
}

// True as soon as a standing train is inside the trigger, even if none of its doors is over the
// platform.
bool StationController::IsTrainStayNearStation() const { return _interactor && !_interactor->IsMoving(); }

Stations::UnitPlatform* StationController::UnitPlatform() const {
    // Null until a platform has been built, and again after it was destroyed, so each caller has
    // to test the result.
    auto* platform = _platform.Get();
    return platform ? platform->GetComponent<Stations::UnitPlatform>() : nullptr;
}

Engine::Transform& StationController::SpawnPoint() const { return _spawnPoint ? *_spawnPoint : transform(); }

// Publishes two counts: passengers waiting here, and riders on the train whose destination is this
// station.
void StationController::UpdateStationInfo() { ChangeUnitsCountEvent(OutCount(), InCount()); }

// Opens the station without changing its level, so it also serves one that was bought earlier.
// BuyStation raises the level and then comes here.
void StationController::Activate() {
    _isActive = true;
    _isShown = true;
    if (_stopLine) {
        _stopLine->IsOpened = true;
        _stopLine->gameObject().SetActive(true);
    }
    if (_buildingPlot) _buildingPlot->gameObject().SetActive(true);
    SetPlatformShown(true);
    ChangeUnitPlatform();
    _isRunningGenerateUnitProcess = true;
    if (_view) _view->SetActive(StationView::StationViewType::Purchased);
    if (_timeProvider) _timeProvider->OnStart();
    HideBuyWidgetEvent();
}

// The line closed (or the tutorial hides the station): nothing of it shows, its waiting passengers
// included. It stays bought.
void StationController::Deactivate() {
    // The tick and SpawnUnit both test this flag, so boarding and spawning pause at once, while
    // the steady routine keeps turning and resumes its work after the next Activate.
    _isActive = false;
    _isShown = false;
    if (_view) _view->SetActive(StationView::StationViewType::Hidden);
    SetPlatformShown(false);
    HideBuyWidgetEvent();
}

void StationController::SetPlatformShown(bool shown) {
    if (auto* platform = _platform.Get()) platform->SetActive(shown);
    // Waiting passengers are switched one by one along with the platform. Those no longer alive
    // are skipped.
    for (auto* unit : _unitsOnStation)
        if (unit && unit->IsAlive()) unit->MyTransform().gameObject().SetActive(shown);
}

// Makes the station visible without opening it: at level 0 it takes the look of a station for sale
// with a small bump, above that the purchased look. It leaves `_isActive` alone, so nobody spawns
// or boards because of this call.
void StationController::ShowOnBranch() {
    _isShown = true;
    SetPlatformShown(true);
    if (_view && Progression().Level == 0) {
        _view->SetActive(StationView::StationViewType::NotPurchased);
        _view->PlayShowCloseViewBump();
    } else if (_view) {
        _view->SetActive(StationView::StationViewType::Purchased);
    }
    UpdateStationInfo();
}

void StationController::BuyStation() {
    // The level has to be 1 before Activate builds the platform, because buildings are unlocked
    // for the level at that moment. Levels 0 and 1 share platform index 0, so a later call would
    // return before unlocking anything.
    if (Progression().Level == 0) Progression().Level = 1;
    Activate();
    UpdateStationInfo();
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayBuyStationSound();
    if (Data::GameSettings::Haptics()) Engine::Haptics::Pulse(0.35f, 30);
    if (_view) _view->PlayBuyVfx();
    // Listeners are told after the station is open and has its platform, so they can already ask
    // it for its new state.
    BuyStationEvent(this);
    TryShowOrHideWidgetButtons(false);
}

void StationController::UpgradeStation() {
    // The new platform comes first, since door slots are matched against it and the particles
    // should play on it. Doors found for the old platform are looked up again only while the train
    // is here.
    ChangeUnitPlatform();
    if (_interactor) RefreshBoardingProcess();
    if (auto* platform = UnitPlatform()) platform->PlayParticles();
    OnLevelChanged();
    if (auto* audio = Audio::AudioManager::Instance) audio->PlayUpgradePlatformSound();
}

// Picks the widget that fits the state. An open station shows its own widget when asked to or
// while the train is here. A closed one shows the buy widget only with the train present, and is
// left alone while buying is not allowed.
void StationController::TryShowOrHideWidgetButtons(bool isShowStationMenuWidget) {
    if (_isActive) {
        if (isShowStationMenuWidget || _interactor)
            OnShowStationWidgetEvent();
        else
            OnHideStationWidgetEvent();
        return;
    }
    if (!_isCanShowBuyButton) return;
    if (_interactor)
        ShowBuyWidgetEvent(this);
    else
        HideBuyWidgetEvent();
}

void StationController::OpenStationMenuPopup(bool showHint) {
    if (_services.Menu) _services.Menu->Show(*this, showHint);
}

void StationController::ChangeUnitPlatform() {
    if (PlatformPrefabs.empty()) return;
    const int32_t index = std::max(0, Progression().Level - 1);
    // Makes repeated calls cheap and harmless. The index is compared before it is limited to the
    // prefabs, so with three prefabs level 5 (index 4) still unlocks its buildings and then builds
    // the last prefab again.
    if (index == _currentPlatformIndex) return;
    if (_buildingPlot) _buildingPlot->UnlockBuildingsForStationLevel(Progression().Level);
    _currentPlatformIndex = index;
    // The old platform is destroyed and `_platform` is pointed at the copy in the same call, so
    // UnitPlatform() finds the new one right away.
    if (auto* old = _platform.Get()) Engine::GameObject::Destroy(old);
    const auto& prefab = PlatformPrefabs[std::min<size_t>(static_cast<size_t>(index), PlatformPrefabs.size() - 1)];
    Engine::Transform* at = PlatformSpawnPosition ? PlatformSpawnPosition : &transform();
    auto& copy = Engine::Templates::InstantiateAt(prefab, at->Position(), at->Rotation(), &transform());
    _platform = &copy;
}

// ---- Passengers ----

int32_t StationController::GetRandomStationID() const {
    // Collected anew for each passenger, so a station opened later becomes a destination without
    // further notice. The station itself is left out.
    std::vector<const StationController*> bought;
    for (auto* station : _allStations)
        if (station && station != this && station->IsActive()) bought.push_back(station);
    if (!bought.empty()) return bought[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(bought.size())))]->ID();
    // Nobody to travel to yet: station 1 where this location has it, else the location's first
    // other station, so that nobody waits for a station the location does not have.
    const auto has = [&](Data::StationID id) {
        return std::any_of(_allStations.begin(), _allStations.end(), [&](auto* s) { return s && s->StationID() == id; });
    };
    if (_stationID != Data::StationID::Police && has(Data::StationID::Police))
        return static_cast<int32_t>(Data::StationID::Police);
    for (auto* station : _allStations)
        if (station && station != this) return station->ID();
    // Reached only when the location has no other station at all.
    return ID();
}

// Adds one ordinary passenger if the station is open and below its limit, and otherwise returns
// null. The destination is set before the passenger is registered, since registering offers it to
// the door queues. Counts are published even when nobody was added.
Units::IUnit* StationController::SpawnUnit() {
    if (!IsActive() || !_spawner) return nullptr;
    Units::IUnit* unit = nullptr;
    if (OutCount() < MaxSpawnUnitsOnStation()) {
        unit = _spawner->SpawnUnit();
        if (unit) {
            unit->SetStationDestination(GetRandomStationID());
            RegisterPassengerOnStation(*unit);
            return unit;
        }
    }
    UpdateStationInfo();
    return unit;
}

// Unlike SpawnUnit this checks neither whether the station is open nor its passenger limit, so a
// quest passenger also appears at a full station. It carries the given destination instead of a
// random one.
Units::IUnit* StationController::SpawnQuestUnit(Data::QuestPassengerType type, Data::StationID destination) {
    if (!_spawner) return nullptr;
    auto* unit = _spawner->SpawnQuestUnit(type);
    if (!unit) return nullptr;
    unit->SetNewTravelCard({static_cast<int32_t>(destination), true, type});
    RegisterPassengerOnStation(*unit);
    return unit;
}

void StationController::TryResetSpecialUnits() {
    for (auto* unit : _unitsOnStation) {
        if (!unit || !unit->MyCard().IsQuestPassenger) continue;
        auto card = unit->MyCard();
        // Only the quest marking goes. The destination stays, so these passengers travel on as
        // ordinary ones and lose their precedence at the next sorting of a door queue.
        card.IsQuestPassenger = false;
        card.QuestPassengerType = Data::QuestPassengerType::Coach;
        unit->SetNewTravelCard(card);
    }
}

void StationController::RegisterPassengerOnStation(Units::IUnit& unit) {
    _unitsOnStation.push_back(&unit);
    UpdateStationInfo();
}

// ---- Tick ----

void StationController::OnUpdate() {
    if (!_isActive || !_interactor) return;
    // The mode is asked on every tick, because it can change while the train is here.
    const bool suction = HasSuction() && _services.DeliveryMode &&
                         _services.DeliveryMode->ActiveDeliveryType() == GameMode::DeliveryType::Suction;
    // Leaving suction resets its phase, so that coming back starts with unloading again.
    if (_lastWasSuction && !suction) _suctionPhase = SuctionPhase::None;
    _lastWasSuction = suction;
    CheckTrainCentered();
    // Suction takes over the whole tick. The stop check and door boarding below belong to the
    // other mode, while the centre check above serves both.
    if (TryUpdateSuction(suction)) return;
    CheckStopMoveTrain();
    // Passengers still in the air from suction land before anyone walks to a door.
    if (TryDrainSuctionFlights()) return;
    // The calls above reach outside code that may end the visit, hence the second test of
    // `_interactor`.
    if (!_interactor || _isBlockedLoadUnloadProcess || _interactor->IsBoardingOnTrainBlocked()) return;
    _boardingPassengersProvider->OnUpdate();
}

bool StationController::TryUpdateSuction(bool isSuction) {
    if (!isSuction) return false;
    IdleSuctionUpdate();
    return true;
}

// Suction runs whenever a door is over the platform, also while the train still rolls in; it
// neither stops the waiting-time counter nor records the train's place.
void StationController::IdleSuctionUpdate() {
    auto* platform = UnitPlatform();
    if (!platform || !_interactor) return;
    // Doors slide along the platform while the train rolls, so the slots are matched again on each
    // tick.
    const bool hasDoor = _interactor->UpdateBoardingSlots(*platform);
    if (_interactor->IsMoving()) {
        _idleQuestStopNotified = false;
        if (!hasDoor) return;
    } else {
        if (!hasDoor) return;
        // The stop is announced once per standstill, and moving off clears the flag for the next
        // one.
        if (!_idleQuestStopNotified) {
            _idleQuestStopNotified = true;
            _interactor->StopOnStation(*this);
            if (!_interactor) return;
        }
    }
    if (_isBlockedLoadUnloadProcess) return;
    // Seats are brought up to date before either helper picks one, as the train may have changed
    // since the last tick.
    _services.SeatRegistry->Sync(_interactor);
    // The phase goes from None through Unloading to Boarding. Suppose a tick begins at None and
    // nobody has to get off: unloading begins, completes at once, and boarding runs in the same
    // tick. A tick that begins at Boarding skips unloading altogether.
    const SuctionPhase atStart = _suctionPhase;
    if (_suctionPhase == SuctionPhase::None) {
        _suctionUnloadProvider->Begin(*_interactor);
        _suctionPhase = SuctionPhase::Unloading;
    }
    if (atStart == SuctionPhase::None || atStart == SuctionPhase::Unloading) {
        _suctionUnloadProvider->OnUpdate();
        if (!_suctionUnloadProvider->IsComplete()) return;
        _suctionPhase = SuctionPhase::Boarding;
    }
    // A block on boarding holds back only this step, and passengers still get off.
    if (!_interactor->IsBoardingOnTrainBlocked()) _suctionDeliveryProvider->OnUpdate(_interactor);
}

// Turns a travel card taken off the train into a figure that jumps from its seat to the platform
// and then walks on. When a jump is not possible, the figure walks straight from where it was
// created.
void StationController::EjectSuctionUnit(const Units::UnitTravelCard& card, Engine::Transform* seat) {
    if (!_interactor || !_spawner) return;
    // The card is off the ledger already: with no door to aim at the passenger still gets off,
    // at the station itself.
    World::Building* building = nullptr;
    auto* slot = ResolveUnloadLandingSlot(card, building);
    Engine::Transform* door = slot ? &slot->BoardingPoint() : nullptr;
    const glm::vec3 landing = UnloadLandingPoint(slot);
    // The figure starts at its seat so that the flight begins inside the train. Without a seat it
    // appears directly at the landing point.
    const glm::vec3 start = seat ? seat->Position() : landing;
    auto* unit = card.IsQuestPassenger ? _spawner->SpawnQuestUnitAtPosition(card.QuestPassengerType, start)
                                       : _spawner->SpawnUnitAtPosition(start);
    if (!unit) {
        Engine::Log::Error("[StationController] {} could not take a passenger off the train: no passenger figure", Name());
        return;
    }
    // The card is set before routing, which reads it to tell quest passengers from ordinary ones.
    unit->SetNewTravelCard(card);
    auto* jumper = dynamic_cast<IPassengerBallisticUnit*>(unit);
    if (!seat || !door || !jumper || !_services.BallisticDispatcher) {
        RouteUnloadedUnit(*unit, building);
        return;
    }
    // The jump lasts longer than this call, and the station may be gone when it ends. The handle
    // then reads null and the figure is given back instead of being delivered.
    Engine::Handle<StationController> self(this);
    _services.BallisticDispatcher->RequestJump(
        *jumper, *door, landing - seat->Position(),
        [self, building](Units::IUnit& landed) {
            if (!landed.IsAlive()) return;
            if (auto* station = self.Get())
                station->RouteUnloadedUnit(landed, building);
            else
                landed.Reclaim();
        },
        /*followTarget=*/false, 1.0f);
}

bool StationController::TryDrainSuctionFlights() {
    // After a switch to door boarding this holds the doors back until the last flight has ended,
    // so the two modes do not hand out seats at the same time.
    if (!HasSuction() || !_suctionDeliveryProvider->HasActiveFlights()) return false;
    _suctionDeliveryProvider->OnUpdateDrain();
    return true;
}

void StationController::ResetSuction() {
    if (!HasSuction()) return;
    _suctionDeliveryProvider->Reset();
    _suctionUnloadProvider->Reset();
    _suctionPhase = SuctionPhase::None;
    _services.SeatRegistry->Clear();
    // Passengers that suction had called up are put back to waiting. Those in the air are left
    // alone.
    for (auto* unit : _unitsOnStation)
        if (unit && unit->IsAlive() && !unit->IsInBallisticState()) unit->Wait();
}

void StationController::SettleSuctionFlights() {
    if (HasSuction()) _suctionDeliveryProvider->SettleActiveFlights();
}

bool StationController::IsTrainBeforeCenter() const {
    auto* platform = UnitPlatform();
    if (!platform || !_interactor) return false;
    // The dot product is the distance still to go along the train's heading. With the platform at
    // z = 10, the middle of the train at z = 4 and the front facing +z, it is 6, and it turns
    // negative once the middle has passed.
    const glm::vec3 toPlatform = platform->transform().Position() - _interactor->GetTrainMiddlePosition();
    return glm::dot(toPlatform, _interactor->FrontForward()) > _centerBrakeDistance;
}

void StationController::CheckTrainCentered() {
    if (!UnitPlatform() || !_interactor || !_interactor->IsMoving()) return;
    const bool before = IsTrainBeforeCenter();
    // Fires on the change from before the centre to at the centre, once per visit. A train that is
    // already past this point on entry does not trigger it.
    if (_wasTrainBeforeCenter && !before && !_hasFiredCentered) {
        _hasFiredCentered = true;
        _interactor->CenterOnStation(*this);
    }
    _wasTrainBeforeCenter = before;
}

void StationController::CheckStopMoveTrain() {
    // Compares the present motion with the last known state, so each start and each halt is
    // handled once. Entry resets the state to moving, which makes a train that already stands
    // count as a fresh halt.
    const bool moving = _interactor->IsMoving();
    if (moving && _isTrainStay) {
        _isTrainStay = false;
        TrainMoveNearTheStation();
    } else if (!moving && !_isTrainStay) {
        _isTrainStay = true;
        TrainStopNearTheStation();
    }
}

void StationController::TrainMoveNearTheStation() {
    // This must be asked before the slots are reset below. A train that stopped with no door at
    // the platform had no boarding to end, so nobody is disappointed.
    if (_interactor->HasAvailableBoardingSlots()) StopBoardingProcess();
    _interactor->ResetBoardingSlots();
}

void StationController::TrainStopNearTheStation() {
    auto* platform = UnitPlatform();
    // A halt without a door over the platform does not count as a stop: no unloading, and the
    // waiting time runs on.
    if (!platform || !_interactor->UpdateBoardingSlots(*platform)) return;
    TryUploadUnits();
    if (_timeProvider) _timeProvider->OnStop();
    _interactor->StopOnStation(*this);
    _interactor->Ledger().SyncPosition();
    // The station serves this stop: its stop line judges it as a stop at the line.
    if (_stopLine) _stopLine->OverrideStopDetection = true;
}

void StationController::RefreshBoardingProcess() {
    if (!_isActive || !IsTrainStayNearStation()) return;
    // The queues point at slots of the old arrangement, so they are dropped before the slots are
    // matched again. Everyone still waiting is then spread over the new doors.
    _boardingPassengersProvider->Stop();
    auto* platform = UnitPlatform();
    if (platform && _interactor->UpdateBoardingSlots(*platform)) StartBoardingProcess();
}

// Lets passengers for this station off and then opens the doors for boarding, in that order, so
// the seats they leave can be filled during the same stop. Boarding starts even when nobody gets
// off. While the station is blocked or the train moves, neither happens.
void StationController::TryUploadUnits() {
    if (!_interactor || _interactor->IsMoving() || _isBlockedLoadUnloadProcess) return;
    std::vector<Units::UnitTravelCard> cards;
    if (_interactor->TryUploadUnits(ID(), cards)) {
        for (const auto& card : cards) {
            World::Building* building = nullptr;
            auto* door = ResolveUnloadLandingSlot(card, building);
            const glm::vec3 landing = UnloadLandingPoint(door);
            auto* unit = card.IsQuestPassenger ? _spawner->SpawnQuestUnitAtPosition(card.QuestPassengerType, landing)
                                               : _spawner->SpawnUnitAtPosition(landing);
            if (!unit) continue;
            // Routing reads the card, so it has to be set first.
            unit->SetNewTravelCard(card);
            RouteUnloadedUnit(*unit, building);
        }
    }
    StartBoardingProcess();
}

// A passenger bound for a plot building behind the track leaves by a far-side door when there is one.
Train::TrainBoardingSlot* StationController::ResolveUnloadLandingSlot(const Units::UnitTravelCard& card,
                                                                      World::Building*& building) const {
    // Stays null for quest passengers and stations without a plot, which sends the passenger to
    // the exit later. The side is judged by the building's position against the plot's origin and
    // forward direction.
    building = nullptr;
    bool otherSide = false;
    if (!card.IsQuestPassenger && _buildingPlot) {
        building = _buildingPlot->GetTargetBuilding();
        const auto& origin = _buildingPlot->transform();
        otherSide = building && UnloadLandingRule::IsBuildingOnOtherSide(building->transform().Position(),
                                                                         origin.Position(), origin.Forward());
    }
    return UnloadLandingRule::PickSlot(_interactor->BoardingSlots(), _interactor->OppositeBoardingSlots(), otherSide);
}

glm::vec3 StationController::UnloadLandingPoint(const Train::TrainBoardingSlot* slot) const {
    return slot ? slot->BoardingPoint().Position() : transform().Position();
}

// Starts the walk after landing, either to the exit or to a plot building. Both ways end in
// DeliverPassenger, or in giving the figure back if the station is gone by then.
void StationController::RouteUnloadedUnit(Units::IUnit& unit, World::Building* building) {
    Engine::Handle<StationController> self(this);
    const auto arrive = [self](Units::IUnit& arrived) {
        if (auto* station = self.Get())
            station->DeliverPassenger(arrived);
        else
            arrived.Reclaim();
    };
    if (!building || !_buildingPlot || unit.MyCard().IsQuestPassenger) {
        const glm::vec3 exit = _exitPoint ? _exitPoint->Position() : transform().Position();
        unit.SetCompleteMovePosition(exit);
        unit.MoveTo(exit, arrive);
    } else {
        // Remembers the building until arrival, where DeliverPassenger looks it up and removes the
        // entry.
        _unitsOnWayToBuilding[&unit] = building;
        const glm::vec3 door = building->Destination();
        const glm::vec3 centre = building->transform().Position();
        const glm::vec3 inward = centre - door;
        const float distance = glm::length(inward);
        // The final position lies one unit inside the door: with the door at x = 0 and the centre
        // at x = 4 it is x = 1. If the centre is within one unit, the centre itself is used, which
        // also avoids dividing by a zero distance.
        unit.SetCompleteMovePosition(distance <= 1.0f ? centre : door + inward / distance);
        unit.MoveTo(door, arrive);
    }
    // Raised when the walk begins and not on arrival, so the passenger is not yet counted as
    // delivered.
    OnReceivePassengerEvent(&unit);
}

void StationController::DeliverPassenger(Units::IUnit& unit) {
    World::Building* building = nullptr;
    if (auto it = _unitsOnWayToBuilding.find(&unit); it != _unitsOnWayToBuilding.end()) {
        building = it->second;
        _unitsOnWayToBuilding.erase(it);
    }
    // Quest passengers do not add to the total, and neither does anyone who arrives after the
    // station's work has ended.
    const bool counts = _isStationWork && !unit.MyCard().IsQuestPassenger;
    if (counts) {
        ++_deliveredPassengers;
        // The station's own count and the saved one go up together. Init reads the saved one back
        // on the next start, so keep both in step.
        if (auto* data = _services.LocationData) data->AddDeliveredPassengersOnStation(_stationID, 1);
        if (_buildingPlot) {
            if (_view) _view->SetDeliveredPassengers(_deliveredPassengers, true);
            AddUnitToBuildingPlotEvent(this);
        }
    }
    // The building is given the figure before it is reclaimed, while it can still be read.
    if (building) building->AddUnit(unit);
    unit.Reclaim();
}

void StationController::StartBoardingProcess() {
    if (_interactor && _interactor->HasAvailableBoardingSlots()) _boardingPassengersProvider->Start(*_interactor);
}

void StationController::StopBoardingProcess() {
    // The departing train ends boarding here, and someone left behind may show it. Locking and
    // refreshing stop the provider directly and so cause no such reaction.
    _boardingPassengersProvider->Stop();
    TryShowPassengersUnhappyEmotions();
}

// Asks the train to take a passenger who reached a door. On refusal the passenger stays on the
// station's list and false tells the caller to let it wait.
bool StationController::OnUnitBoarded(Units::IUnit& unit) {
    // A boarding may be reported after the train has left the trigger and `_interactor` is null,
    // so the train service steps in.
    auto* interactor = _interactor ? _interactor : _services.TrainInteractor;
    if (!interactor || !interactor->AddPassenger(unit, *this)) return false;
    OnUnitTookSeat(unit, *interactor);
    return true;
}

bool StationController::OnUnitBoardedAtSeat(Units::IUnit& unit, Train::BaseWagonController* wagon,
                                            Engine::Transform& seat) {
    auto* interactor = _interactor ? _interactor : _services.TrainInteractor;
    // Differs from door boarding in naming the exact seat and wagon, and shares what follows with
    // it.
    if (!interactor || !interactor->AddPassengerAtSeat(unit, *this, seat, wagon)) return false;
    OnUnitTookSeat(unit, *interactor);
    return true;
}

void StationController::OnUnitTookSeat(Units::IUnit& unit, Train::TrainWorldInteractor& interactor) {
    // The passenger leaves the list first, so the count published and the test for an empty
    // station below cover only those still waiting.
    _unitsOnStation.erase(std::remove(_unitsOnStation.begin(), _unitsOnStation.end(), &unit), _unitsOnStation.end());
    UpdateStationInfo();
    // Free seats or an empty station leave no one behind, so the boarded passenger may be happy.
    // Otherwise the train is full and one of those remaining may complain.
    if (interactor.FreeSeats() > 0 || _unitsOnStation.empty())
        TryShowPassengerHappyEmotions(unit);
    else
        TryShowPassengersUnhappyEmotions();
}

void StationController::TryShowPassengersUnhappyEmotions() {
    // Despite its name the flag covers both emotions: one reaction per visit, reset when the train
    // enters.
    if (!_isCanShowEmotion || _isWasPlayingAngryEmotions || _unitsOnStation.empty()) return;
    auto* unit = _unitsOnStation[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_unitsOnStation.size())))];
    unit->PlayUnhappyEmotion();
    _isWasPlayingAngryEmotions = true;
}

void StationController::TryShowPassengerHappyEmotions(Units::IUnit& unit) {
    if (!_isCanShowEmotion || _isWasPlayingAngryEmotions) return;
    const int32_t capacity = _services.TrainInteractor->Ledger().MaxTrainUnitCapacity();
    // Makes the chance depend on the size of the train: a capacity of 20 gives n = 30, so each
    // boarding has a chance of 1 in 30.
    const auto n = static_cast<int32_t>(static_cast<float>(capacity) * 1.5f);
    if (Engine::Random::Range(0, n) != 0) return;
    unit.PlayHappyEmotion();
    _isWasPlayingAngryEmotions = true;
}

// ---- Train arrival and departure ----

void StationController::OnTrainEnter() {
    // Setting this pointer opens the visit, and the tick works from now on. It comes first because
    // the widgets and the centre check below read it.
    _interactor = _services.TrainInteractor;
    TryShowOrHideWidgetButtons(false);
    TryShowBlockBoardingExplanation();
    // A wagon coupled while the train stands here gets its door queue at once.
    if (_services.Train)
        _wagonCountSubscription = _services.Train->OnChangeWagonCountEvent.Subscribe([this] { RefreshBoardingProcess(); });
    _isWasPlayingAngryEmotions = false;
    _isTrainStay = false;
    _hasFiredCentered = false;
    // Records the side on which the train comes in, which CheckTrainCentered needs to notice the
    // crossing.
    _wasTrainBeforeCenter = IsTrainBeforeCenter();
    // Passengers flying towards seats are settled before a wagon is taken away, while its seats
    // still exist.
    _capacityWagonSubscription = _interactor->OnBeforeCapacityWagonRemoved.Subscribe([this] { SettleSuctionFlights(); });
}

void StationController::OnTrainExit() {
    // Ignores an exit without a matching entry, and a second one after the visit has been closed.
    if (!_interactor) return;
    if (_isActive && _timeProvider) _timeProvider->OnStart();
    _boardingPassengersProvider->Stop();
    _capacityWagonSubscription = {};
    ResetSuction();
    _idleQuestStopNotified = false;
    _interactor->ResetBoardingSlots();
    // The interactor is cleared only after its slots are reset and it has been told of the
    // departure. The widget update further down then sees that the train is gone.
    _interactor->CompletelyLeftStation(*this);
    _interactor = nullptr;
    _wagonCountSubscription = {};
    _isTrainStay = false;
    if (!_lockBoardingExplanationText.empty()) HideBlockBoardingExplanation();
    TryShowOrHideWidgetButtons(false);
    TryShowPassengersUnhappyEmotions();
    _hasFiredCentered = false;
}

// ---- Blocking ----

void StationController::LockLoadingAndUnloadingPassengers(std::string text) {
    // The text is replaced even if the station is already locked, and a new text then shows from
    // the next arrival on. The lock itself does not stack, so one unlock lifts it.
    _lockBoardingExplanationText = std::move(text);
    if (_isBlockedLoadUnloadProcess) return;
    _isBlockedLoadUnloadProcess = true;
    // Empties the door queues at once. The tick tests the blocked flag, so they are not served
    // again until the lock is lifted.
    _boardingPassengersProvider->Stop();
    if (_interactor) TryShowBlockBoardingExplanation();
}

void StationController::UnlockLoadingAndUnloadingPassengers() {
    if (!_lockBoardingExplanationText.empty()) HideBlockBoardingExplanation();
    _lockBoardingExplanationText.clear();
    // The flag has to fall before TryUploadUnits, which does nothing while it is set. A train
    // standing at the platform then unloads and boards without having to stop again.
    _isBlockedLoadUnloadProcess = false;
    if (_interactor && _interactor->HasAvailableBoardingSlots()) TryUploadUnits();
}

// Takes away only the explanation, and the station stays locked.
void StationController::ResetLockLoadingAndUnloadingPassengersExplanation() {
    HideBlockBoardingExplanation();
    _lockBoardingExplanationText.clear();
}

// The explanation hovers where the station's menu would, while the train is here.
void StationController::TryShowBlockBoardingExplanation() {
    if (_lockBoardingExplanationText.empty()) return;
    auto* widget = _infoText.Get();
    if (!widget) return;
    Engine::Transform* anchor = _view && _view->BuyWidgetOrigin ? _view->BuyWidgetOrigin : &transform();
    widget->Show(*anchor, _lockBoardingExplanationText);
}

void StationController::HideBlockBoardingExplanation() {
    auto* widget = _infoText.Get();
    Engine::Transform* anchor = _view && _view->BuyWidgetOrigin ? _view->BuyWidgetOrigin : &transform();
    // The anchor must be chosen as in the showing method, since the comparison decides whether the
    // text belongs to this station. Another station's text is left on screen.
    if (widget && widget->IsShownOver(*anchor)) widget->Hide();
}

}  // namespace Game::Runtime::Gameplay::Stations
