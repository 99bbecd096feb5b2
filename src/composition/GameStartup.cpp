/*
 * Builds a playable location from saved and configured data and leaves it when the player moves
 * on. Construct stores the services, Start launches RunStartSequence, and its steps fill shared
 * pointers such as the train, map and rails, which later steps test before use, so their order
 * matters. The scene counts as initialized once the fade-up ends. Leaving, through the map's exit
 * or TryLeaveLocation, stops the running systems, saves the next location index and asks for the
 * scene load. Both sequences are coroutines that hold a handle to this component and recheck it
 * after a wait before touching its members.
 */
#include "composition/GameStartup.h"

#include "composition/IGameStartObserver.h"

#include "world/audio/AudioManager.h"

#include "composition/adapters/RailPathsAdapter.h"
#include "composition/adapters/StationDirectoryAdapter.h"
#include "composition/adapters/TrainBodyAdapter.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/tween/Tween.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/connectivity/ConnectivityService.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/input/InputHandler.h"
#include "stations/units/CharacterFactory.h"
#include "train/TrainController.h"
#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "hud/TrainStatsViewPanel.h"
#include "hud/UnitsCounter.h"
#include "train/input/PlayerController.h"
#include "train/interactor/TrainStatsLedger.h"
#include "stations/StationController.h"
#include "train/interactor/IStationVisitScoring.h"
#include "leaderboard/EventScoreFlyDispatcher.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "train/view/TrainModels.h"
#include "train/wagons/WagonController.h"
#include "world/build/WorldNavigation.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"
#include "composition/adapters/TrainUpgradeAdapter.h"
#include "train/upgrades/UpgradeManager.h"
#include "ui/floating/PopupManager.h"
#include "hud/windows/progress/ProgressHud.h"
#include "world/rail/PathManager.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Game::Runtime::Boot {

using Engine::Log;
using Services::RemoteConfig::RemoteConfigService;

// Keeps addresses only and owns none of these objects, so each must outlive its use here. The
// methods below rely on the pointers being set before Start runs.
void GameStartup::Construct(Engine::Di::Container& container, Data::Configs::MainConfig& config,
                            Gameplay::World::WorldTag& world, UI::HudManager& hud,
                            Services::SaveLoad::SaveLoadManager& saveLoadManager,
                            Services::Scenes::SceneService& sceneService,
                            Services::Calculations::GameStatsCalculator& statsCalculator,
                            Services::SaveLoad::ISaveDataScheduler& saveDataScheduler,
                            Gameplay::Quests::QuestManager& questManager,
                            Systems::LocationWelcomeService& locationWelcomeService,
                            Data::Providers::GameDataProvider& gameDataProvider,
                            Services::Economy::IAPService& purchasesService, Systems::GameFlowSystem& gameFlowSystem,
                            Services::Economy::CurrencyService& currencyService,
                            Systems::OfflineEarningsSystem& offlineEarningsSystem,
                            Gameplay::Customization::SkinUnlockCoordinator& skinUnlockCoordinator,
                            Gameplay::Leaderboard::LeaderboardEventRewardCoordinator& leaderboardReward) {
    _container = &container;
    _config = &config;
    _world = &world;
    _hud = &hud;
    _saveLoadManager = &saveLoadManager;
    _sceneService = &sceneService;
    _statsCalculator = &statsCalculator;
    _saveDataScheduler = &saveDataScheduler;
    _questManager = &questManager;
    _locationWelcomeService = &locationWelcomeService;
    _gameDataProvider = &gameDataProvider;
    _purchasesService = &purchasesService;
    _gameFlowSystem = &gameFlowSystem;
    _currencyService = &currencyService;
    _offlineEarningsSystem = &offlineEarningsSystem;
    _skinUnlockCoordinator = &skinUnlockCoordinator;
    _leaderboardReward = &leaderboardReward;
}

GameStartup::GameStartup() = default;
GameStartup::~GameStartup() = default;

// Takes down what the start sequence spawned under the world root. Without a world, Construct
// never ran and there is nothing to destroy.
void GameStartup::Dispose() {
    _leftLocationSubscription.Reset();
    if (!_world) return;
    // The player's driving state lets go of the train before the train goes: its own dispose
    // comes later in the scope, when the train would be gone.
    if (auto* player = _container ? _container->TryResolve<Gameplay::Player::PlayerController>() : nullptr) player->Dispose();
    const auto children = _world->Container()->Children();
    // Destruction is immediate, so the pointers are cleared right after: the train, its interactor
    // and both maps are components on objects under this root.
    for (auto* child : children) Engine::GameObject::DestroyImmediate(&child->gameObject());
    _train = nullptr;
    _map = nullptr;
    _locationMap = nullptr;
    _trainInteractor = nullptr;
}

// True means that the change has begun, not that it is done: saving, fading and loading go on in
// the coroutine. It refuses before the start sequence has finished and while another change runs.
// Index 0 is accepted; -1 is logged and refused.
bool GameStartup::TryLeaveLocation(int32_t nextAbsoluteIndex) {
    if (!_initialized || _isLeavingLocation) return false;
    if (nextAbsoluteIndex < 0) {
        Log::Warning("[GameStartup] Location index {} is not a location; staying here", nextAbsoluteIndex);
        return false;
    }
    OnPlayerLeftLocation(nextAbsoluteIndex);
    return true;
}

void GameStartup::Awake() {
    // The callbacks capture this object, so the subscriptions are kept in members and OnDestroy
    // drops them.
    _pauseSubscription = Engine::Application::OnPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
    _focusSubscription = Engine::Application::OnFocus.Subscribe([this](bool focused) { OnApplicationFocus(focused); });
}

// Nobody waits for the sequence. It gets a handle instead of relying on this object, because the
// scene can go away while the sequence is suspended.
void GameStartup::Start() { RunStartSequence(Engine::Handle<GameStartup>(this)).Forget(); }

void GameStartup::OnDestroy() {
    // Remote values that arrive from now on must not reach this scene.
    _remoteConfigSubscription.Reset();
    _pauseSubscription.Reset();
    _focusSubscription.Reset();
    // The wallet dies with the scene; the next scene's start hands its own to the analytics.
    Services::Analytics::GameAnalyticsService::Instance().SetGemsBalanceSource(nullptr);
}

void GameStartup::Step(std::string_view what) { Log::Debug("[GameStartup] {}", what); }

void GameStartup::Skip(std::string_view what, std::string_view missing) {
    Log::Debug("[GameStartup] {} skipped: no {} yet", what, missing);
}

void GameStartup::ApplyRemoteValues() { RemoteConfigService::ApplyRemoteParams(); }

void GameStartup::InitPurchases() { _purchasesService->Init(); }

// The result tells whether the location is new. It decides how the map is initialized and whether
// a welcome is due.
bool GameStartup::InitLevels() { return _gameDataProvider->LocationDataProvider().InitLocationData(); }

void GameStartup::InitLightningSettings() {
    // The intensity belongs to the current map's configuration, so the location has to be chosen
    // by InitLevels first.
    auto* light = gameObject().scene().FindObjectOfType<Engine::Light>();
    if (!light) {
        Log::Warning("[GameStartup] The scene has no light; the sun intensity stays as it is");
        return;
    }
    light->Intensity = _gameDataProvider->CurrentMapConfig().SunIntensity;
}

// The train stands under the world root; its world interactor is bound with it, so that the
// stations of the world built next find the train they serve.
bool GameStartup::SpawnTrain() {
    // A missing library and a missing template end the same way: false, with no train. The start
    // sequence goes on, and the steps that need a train are skipped.
    auto* library = _container->TryResolve<Engine::TemplateLibrary>();
    const auto* prefab = library ? library->Find(_config->TrainControllerPrefab) : nullptr;
    if (!prefab) {
        Log::Error("[GameStartup] No train template '{}'; the scene has no train", _config->TrainControllerPrefab);
        return false;
    }
    auto& root = Engine::Templates::Instantiate(*prefab, _world->Container(), _container);
    _train = root.GetComponent<Gameplay::Train::TrainController>();
    if (!_train) {
        Log::Error("[GameStartup] The template '{}' has no TrainController", _config->TrainControllerPrefab);
        // Without its controller the object is of no use as a train, so it is not left standing in
        // the world.
        Engine::GameObject::Destroy(&root);
        return false;
    }
    _container->BindInstance(*_train);

    auto& stats = _container->Resolve<Gameplay::Train::Stats::TrainStatsService>();
    // The adapter and the ledger are owned by this component and passed to the interactor by
    // reference, so they are created before its Init.
    _trainBody = std::make_unique<TrainBodyAdapter>(*_train);
    _trainLedger = std::make_unique<Gameplay::Train::TrainStatsLedger>(stats);
    _trainInteractor = &root.AddComponent<Gameplay::Train::TrainWorldInteractor>();
    _trainInteractor->Init(*_trainBody, _gameDataProvider->CurrentMapConfig().Train.Interactor, *_trainLedger,
                           &_gameDataProvider->TrainStatsProvider(),
                           _container->TryResolve<Systems::Train::TrainStatsModifierSystem>());
    // The map does not exist yet when the train is spawned. The callback therefore reads _map at
    // each call and answers null until InitMap has filled it.
    _trainInteractor->SetVisitScoring(_container->TryResolve<Gameplay::Train::IStationVisitScoring>(),
                                      [this]() -> Gameplay::Stations::StationController* {
                                          return _map ? _map->GetPathManager().GetCurrentStation() : nullptr;
                                      });
    _trainInteractor->SetResourceGrant(_container->TryResolve<Gameplay::Train::IBoardingResourceGrant>());
    // Bound only after Init and the scoring and grant setup, so whoever resolves the interactor
    // from here on gets a configured one.
    _container->BindInstance(*_trainInteractor);
    _trainInteractor->Construct(*_container);
    // Passengers put off the train tumble away from it and sink out of sight.
    if (auto* items = _container->TryResolve<Services::Items::ItemGenerator>())
        _trainInteractor->DropCharacterFactory = [items](const glm::vec3& at, const glm::quat& rotation,
                                                         const glm::vec3& blast) {
            // When the generator gives no unit, the passenger is simply not shown tumbling.
            if (auto* unit = items->GetDropCharacter<Gameplay::Units::PushUnit>(at, rotation)) {
                unit->Init(Gameplay::Units::UnitExtensions::GetRandomType());
                unit->Push(blast);
            }
        };
    return true;
}

// On failure _map, _rails and _stations stay null, and InitTrainStats and InitTrain test for that.
// The train must already be bound, because the stations created with this template look for it.
bool GameStartup::InitMap(bool isNewLocation) {
    const auto& mapConfig = _gameDataProvider->CurrentMapConfig();
    auto* library = _container->TryResolve<Engine::TemplateLibrary>();
    const auto* prefab = library ? library->Find(mapConfig.Prefab) : nullptr;
    if (!prefab) {
        Log::Error("[GameStartup] No world template '{}'; the location stays empty", mapConfig.Prefab);
        return false;
    }
    // Set before the template is instantiated, so the factory already knows the world root if a
    // station asks it for passengers.
    if (auto* passengers = _container->TryResolve<Gameplay::Units::CharacterFactory>())
        passengers->SetWorldContainer(_world->Container());
    auto& root = Engine::Templates::Instantiate(*prefab, _world->Container(), _container);
    _map = root.GetComponent<Gameplay::World::MapController>();
    if (!_map) {
        Log::Error("[GameStartup] The template '{}' has no MapController", mapConfig.Prefab);
        Engine::GameObject::Destroy(&root);
        return false;
    }
    // The map is bound and the navigation built before Init, so that both are in place when the
    // map starts its own setup.
    _container->BindInstance(*_map);
    Gameplay::World::WorldNavigation::Build(root);
    _map->Init(isNewLocation);
    _leftLocationSubscription = _map->PlayerLeftLocationEvent.Subscribe([this](int32_t next) { OnPlayerLeftLocation(next); });
    // Both adapters are built on the initialized map. They are owned here and lent by reference to
    // the train and its stats service, so they must live as long as those use them.
    _rails = std::make_unique<RailPathsAdapter>(_map->GetPathManager());
    _stations = std::make_unique<StationDirectoryAdapter>(*_map, _gameDataProvider->LocationDataProvider());
    // The location's index picks the music. With no audio manager the location starts without
    // changing it.
    if (auto* audio = Gameplay::Audio::AudioManager::Instance)
        audio->ChangeLevelMusic(_gameDataProvider->LocationDataProvider().CurLocationIndex());
    return true;
}

bool GameStartup::InitTrainStats(Gameplay::Train::Stats::TrainStatsService& trainStatsService) {
    // The calculator gets the location's upgrade values even when the train or the world is
    // missing; only the stats service needs both.
    _statsCalculator->Init(_gameDataProvider->CurrentMapConfig().Upgrade);
    if (!_train || !_stations || !_rails) return false;
    trainStatsService.Init(*_train, *_stations, _gameDataProvider->CurrentMapConfig().Train, *_rails);
    return true;
}

// Needs the rails from InitMap, so a train without a world is never initialized or set moving.
bool GameStartup::InitTrain() {
    if (!_train || !_rails) return false;
    _train->Init(_gameDataProvider->CurrentMapConfig().Train, *_rails);
    // The passenger counter over the train follows this train.
    if (auto* screen = _hud ? _hud->Gameplay() : nullptr)
        if (auto* panel = screen->TrainStats(); panel && panel->UnitsCounter()) panel->UnitsCounter()->Init(*_train);
    // Movement is allowed before the cars are coupled. Both happen within the same call, with no
    // wait between them.
    _train->EnableMove();
    AddStartWagons();
    return true;
}

// The train leaves the depot with a car for every saved wagon after the first: the locomotive
// carries the first wagon's seats itself.
void GameStartup::AddStartWagons() {
    auto* library = _container->TryResolve<Engine::TemplateLibrary>();
    const auto* prefab = library ? library->Find(Gameplay::Train::TrainModels::WagonTemplateName) : nullptr;
    if (!prefab) {
        Log::Error("[GameStartup] No wagon template; the train runs without cars");
        return;
    }
    // Counting starts at 1, since entry 0 is the locomotive's own. Three saved wagons give two
    // cars; one entry or none gives a train without cars.
    const size_t entries = _gameDataProvider->TrainStatsProvider().Wagons().size();
    for (size_t i = 1; i < entries; ++i) {
        auto& object = Engine::Templates::Instantiate(*prefab, _world->Container(), _container);
        // Coupled without animation, because these cars were bought earlier and should simply be
        // there when the screen fades up.
        if (auto* wagon = object.GetComponent<Gameplay::Train::WagonController>()) _train->AddWagon(*wagon, false);
    }
}

// A seat upgrade that found the last wagon full couples one more car.
bool GameStartup::AddWagon(bool animated) {
    // True only when a car was really coupled. TrainUpgradeAdapter calls this through the callback
    // made in InitUpgradeManager, so an upgrade bought during play ends here.
    auto* library = _container->TryResolve<Engine::TemplateLibrary>();
    const auto* prefab = library ? library->Find(Gameplay::Train::TrainModels::WagonTemplateName) : nullptr;
    if (!prefab || !_train) {
        Log::Error("[GameStartup] No wagon template; the new wagon is kept in the save only");
        return false;
    }
    auto& object = Engine::Templates::Instantiate(*prefab, _world->Container(), _container);
    auto* wagon = object.GetComponent<Gameplay::Train::WagonController>();
    if (!wagon) return false;
    _train->AddWagon(*wagon, animated);
    return true;
}

// The depots' upgrade row sells through the manager; the start wagons are coupled already.
void GameStartup::InitUpgradeManager() {
    // Runs after InitTrain, so cars bought later join behind the start wagons.
    auto* manager = _container->TryResolve<Gameplay::UpgradeSystem::UpgradeManager>();
    if (!manager || !_train) {
        Skip("InitUpgradeManager", "train");
        return;
    }
    // Kept in a member because the manager receives it by reference, and its callback captures
    // this component.
    _trainUpgrade = std::make_unique<TrainUpgradeAdapter>(*_train, [this](bool animated) { return AddWagon(animated); });
    if (auto* popups = _container->TryResolve<UI::PopupManager>())
        manager->ShowMessage = [popups](const std::string& text) {
            popups->ShowPopupOnScreen({0.5f, 0.5f, 0.0f}, text, {1.0f, 0.0f, 0.0f, 1.0f});
        };
    manager->Init(*_trainUpgrade);
    // The HUD's upgrade part is connected last, when the manager already has its train.
    if (auto* hud = _container->TryResolve<UI::ProgressHud>()) hud->InitUpgrades(*manager);
}

// The locations map is instanced from its configured template under the world root and bound
// as the scene's one map. A missing or broken template still gives the player a map.
void GameStartup::InitLocationMap() {
    // Either the template or the fallback yields a controller, so the binding and Init below run
    // in both cases and _locationMap is set afterwards.
    const std::string& name = _config->LocationMap.Prefab;
    auto* library = _container->TryResolve<Engine::TemplateLibrary>();
    const auto* prefab = library ? library->Find(name) : nullptr;
    Systems::LocationMapController* controller = nullptr;
    if (prefab) {
        auto& root = Engine::Templates::Instantiate(*prefab, _world->Container(), _container);
        controller = root.GetComponent<Systems::LocationMapController>();
        if (!controller) {
            Log::Error("[GameStartup] The template '{}' has no LocationMapController; a plain map stands in", name);
            Engine::GameObject::Destroy(&root);
        }
    } else {
        Log::Error("[GameStartup] No locations map template '{}'; a plain map stands in", name);
    }
    if (!controller) {
        // Awake is held back until CompleteConstruction, so the controller gets its dependencies
        // from the container first. Completing the object before the injection would wake it
        // without them.
        auto& object = Engine::GameObject::Create("LocationMap", _world->Container(), /*deferAwake*/ true);
        controller = &object.AddComponent<Systems::LocationMapController>();
        _container->InjectGameObject(object);
        object.CompleteConstruction();
    }
    _container->BindInstance(*controller);
    _locationMap = controller;
    _locationMap->Init();
}

void GameStartup::ApplyDebugSettings() {
#ifndef NDEBUG
    // Does nothing in builds with NDEBUG, whatever the configuration says.
    if (!_config->Debug.IsCheatMoney) return;
    auto& wallet = _gameDataProvider->TrainStatsProvider();
    // Coins the player already has are left alone: a wallet of 50 gets nothing, and one at 0 gets
    // the configured amount. It runs at each start, so a player who spent everything is given
    // coins again at the next one.
    if (wallet.MyCurrency() > 0) return;
    Log::Warning("[GameStartup] Debug cheat: {} start coins", _config->Debug.StartMoneyAmount);
    wallet.AddCurrency(_config->Debug.StartMoneyAmount);
#endif
}

void GameStartup::InitTrainSkins() {
    // Works on the location's id, so it has to follow InitLevels.
    _skinUnlockCoordinator->Run(_gameDataProvider->LocationDataProvider().CurrentLocationID());
}

void GameStartup::InitQuests() {
    _questManager->Init();
    // Not awaited: the quests run beside the game, and the start sequence goes straight on.
    _questManager->RunAsync().Forget();
}

Engine::Task<void> GameStartup::RunStartSequence(Engine::Handle<GameStartup> self) {
    try {
        auto& s = *self;
        Step("LoadData");
        // The save is loaded before the steps that read the location, the wallet and the wagons
        // from the data providers.
        s._saveLoadManager->LoadData();

        Step("SetCurrencyService");
        Services::Analytics::GameAnalyticsService::Instance().SetGemsBalanceSource(
            [currency = s._currencyService] { return currency->Gems(); });

        Step("RemoteConfigService.Reset");
        // Remote values are reset, applied once for this scene, and only then watched for updates.
        // The update callback captures a plain pointer, which is why OnDestroy drops this
        // subscription.
        RemoteConfigService::Reset();
        Step("ApplyRemoteValues");
        s.ApplyRemoteValues();
        Step("Subscribe ApplyRemoteValues to remote config updates");
        s._remoteConfigSubscription =
            RemoteConfigService::OnRemoteConfigUpdated.Subscribe([startup = &s] { startup->ApplyRemoteValues(); });

        Step("InitPurchases");
        s.InitPurchases();

        const bool isNewLocation = s.InitLevels();
        s.ApplyDebugSettings();
        auto& locations = s._gameDataProvider->LocationDataProvider();
        // Green never shows the welcome, in any cycle.
        const bool isWelcomeDue = isNewLocation && locations.CurLocationIndex() > 0;
        Log::Debug("[GameStartup] InitLevels location={} new={} welcome={}", locations.CurLocationName(), isNewLocation,
                   isWelcomeDue);
        // The observer is optional and is looked up anew each time. It hears OnLocationStarting
        // before anything is spawned, OnBuilt before the fade-up and OnPlaying at the end.
        if (auto* observer = s._container->TryResolve<IGameStartObserver>())
            observer->OnLocationStarting(locations.CurLocationName());

        // Spawned objects go under the world root's container.
        if (auto* items = s._container->TryResolve<Services::Items::ItemGenerator>())
            items->SetWorldContainer(*s._world->Container());

        Step("InitLightningSettings");
        s.InitLightningSettings();
        Step("SpawnTrain");
        // The train comes before the map. A failure here or in InitMap does not stop the sequence:
        // the HUD, the quests and saving still start.
        if (!s.SpawnTrain()) Skip("SpawnTrain", "train template");
        Step("InitMap");
        if (!s.InitMap(isNewLocation)) Skip("InitMap", "world template");
        Step("InitLocationMap");
        s.InitLocationMap();

        Step("InitTrainStats");
        // Must precede InitTrain, which lets the train move, and follow InitMap, which creates the
        // rails and the station directory it needs.
        auto& trainStats = s._container->Resolve<Gameplay::Train::Stats::TrainStatsService>();
        if (!s.InitTrainStats(trainStats)) Skip("TrainStatsService.Init", "train and world");
        Step("InitTrainSkins");
        s.InitTrainSkins();
        Step("InitTrain");
        if (!s.InitTrain()) Skip("InitTrain", "train and world");
        Step("HudManager.Init");
        s._hud->Init();
        Step("PlayerController.Init");
        s._container->Resolve<Gameplay::Player::PlayerController>().Init();
        Step("InitUpgradeManager");
        s.InitUpgradeManager();
        Step("InitQuests");
        s.InitQuests();
        // The mode switcher takes the train by reference and so cannot be called without one. The
        // same holds for the camera target below.
        if (s._train) {
            Step("GameModeSwitcher.Init");
            s._container->Resolve<Gameplay::GameMode::IGameModeSwitcher>().Init(*s._train);
        } else {
            Skip("GameModeSwitcher.Init", "train");
        }
        Step("SavingScheduler.Run");
        // Periodic saving begins only after the train, the upgrades and the quests have been set
        // up, so a scheduled save does not catch them half built.
        s._saveDataScheduler->Run();
        if (s._train) {
            Step("VirtualCameraController.SetTarget");
            s._container->Resolve<Gameplay::World::VirtualCameraController>().SetTarget(*s._train);
        } else {
            Skip("VirtualCameraController.SetTarget", "train");
        }
        Step("HudManager.ShowGameplayScreen");
        s._hud->ShowGameplayScreen();
        Step("HudManager.FadeDownImmediately");
        s._hud->FadeDownImmediately();
        Step("GameFlowSystem.Start");
        s._gameFlowSystem->Start();

        if (auto* observer = s._container->TryResolve<IGameStartObserver>()) observer->OnBuilt();
        Step("HudManager.FadeUpAsync");
        auto& hud = *s._hud;
        // The only wait in this sequence. Everything above runs without a break while the screen
        // is dark, and the scene may be destroyed during the fade, so from here on members are
        // reached through the handle.
        co_await hud.FadeUpAsync();
        if (!self) co_return;

        // From now on TryLeaveLocation accepts a move, and resuming the app may show offline
        // earnings.
        self->_initialized = true;
        Step("Initialized");

        if (isWelcomeDue) {
            // The bonus is applied before the welcome is shown. A start with a welcome skips the
            // offline earnings and the leaderboard reward, so the player is not met by all of them
            // at once.
            if (RemoteConfigService::AddWelcomeMoneyBonus()) {
                if (auto* stats = self->_container->TryResolve<Gameplay::Train::Stats::TrainStatsService>()) {
                    Step("TrainStatsService.ApplyWelcomeBonus");
                    stats->ApplyWelcomeBonus();
                } else {
                    Skip("TrainStatsService.ApplyWelcomeBonus", "TrainStatsService");
                }
            }
            Step("LocationWelcomeService.TryShowWelcome");
            self->_locationWelcomeService->TryShowWelcome();
        } else {
            Step("OfflineEarningsSystem.ShowOfflineEarnings");
            self->_offlineEarningsSystem->ShowOfflineEarnings();
            Step("LeaderboardEventRewardCoordinator.ShowIfPendingAsync");
            self->_leaderboardReward->ShowIfPendingAsync().Forget();
        }
        Step("ConnectivityService.StartInternetWatcher");
        if (auto* connectivity = self->_container->TryResolve<Services::Connectivity::ConnectivityService>())
            connectivity->StartInternetWatcher();

        if (auto* observer = self->_container->TryResolve<IGameStartObserver>()) observer->OnPlaying();
        Step("Playing");
    } catch (const Engine::OperationCanceled&) {
        // The scene went away mid-start (a reload, the app ending): nothing more to do.
    } catch (const std::exception& e) {
        Log::Error("[GameStartup] The start sequence stopped: {}", e.what());
    }
}

void GameStartup::OnApplicationPause(bool paused) {
    // The handler expects true when the app is in use, so the pause flag is inverted; the focus
    // event below passes its flag unchanged.
    if (auto* input = _container ? _container->TryResolve<Inputs::InputHandler>() : nullptr)
        input->OnChangeApplicationFocus(!paused);
    if (paused) {
        Step("Pause: forced save");
        // At once, not at the frame's end: the system may stop a paused app at any moment.
        _saveLoadManager->SaveData(true).Forget();
    } else if (_initialized) {
        // A resume during the start sequence is ignored here, since that sequence decides for
        // itself whether to show the offline earnings.
        Step("Resume: offline earnings");
        _offlineEarningsSystem->ShowOfflineEarnings();
    }
}

void GameStartup::OnApplicationFocus(bool focused) {
    if (auto* input = _container ? _container->TryResolve<Inputs::InputHandler>() : nullptr)
        input->OnChangeApplicationFocus(focused);
}

void GameStartup::OnPlayerLeftLocation(int32_t nextAbsoluteIndex) {
    // The world's exit may fire twice; one change is enough.
    if (_isLeavingLocation) return;
    // Set before the coroutine starts, so a second call from the map's event or from
    // TryLeaveLocation is turned away even while the first is still saving.
    _isLeavingLocation = true;
    OnPlayerLeftLocationAsync(Engine::Handle<GameStartup>(this), nextAbsoluteIndex).Forget();
}

Engine::Task<void> GameStartup::OnPlayerLeftLocationAsync(Engine::Handle<GameStartup> self, int32_t nextAbsoluteIndex) {
    try {
        auto& s = *self;
        Log::Debug("[GameStartup] Leaving location for {}", nextAbsoluteIndex);
        s._leftLocationSubscription.Reset();
        // The map, the interactor and the stats service may be absent after a partial start, so
        // each is tested before it is stopped.
        if (s._map) {
            Step("MapController.StopAllProcess");
            s._map->StopAllProcess();
        }
        if (s._trainInteractor) s._trainInteractor->StopDamageVfx();
        // Quests and scheduled saving stop before the final save, so that neither goes on working
        // while the location is being left.
        s._questManager->Stop();
        s._saveDataScheduler->Stop();
        if (auto* stats = s._container->TryResolve<Gameplay::Train::Stats::TrainStatsService>()) {
            Step("TrainStatsService.StopAllProcess");
            stats->StopAllProcess();
        }
        s._hud->Clear();
        Engine::Tween::KillAll(false);
        // Written before the save below, which carries it to the next start. Set any later, the
        // reload would open the old location again.
        s._gameDataProvider->PlayerStatsProvider().SetNextLocationIndex(nextAbsoluteIndex);

        // The reload must start the next location, so this save has to collect the parts now and
        // reach the disk: a save already running took its parts before the next key was set, and
        // a forced save asked meanwhile would only be folded into it.
        // Score tokens still in the air count before the save that carries the player over.
        if (auto* tokens = s._container->TryResolve<Gameplay::Leaderboard::EventScoreFlyDispatcher>()) tokens->PayOutstanding();
        auto& saveLoadManager = *s._saveLoadManager;
        // A save in progress is waited out first, and the token ties that wait to this component's
        // life. If one is running when the player leaves, it finishes without the new index, and
        // the forced save after it writes the index.
        co_await Engine::Async::WaitWhile([&saveLoadManager] { return saveLoadManager.IsSaving(); },
                                          Engine::Async::LifetimeToken(s));
        if (!self) co_return;
        co_await saveLoadManager.SaveData(true);
        if (!self) co_return;
        Step("Location change saved");

        // The fade begins only once the save has returned, and the handle is checked again because
        // the scene can vanish during either wait.
        auto& hud = *self->_hud;
        co_await hud.FadeDownAsync();
        if (!self) co_return;
        Step("Location change faded out");

        // Awaited from a scene that is about to go: nothing of it is touched after this.
        auto& sceneService = *self->_sceneService;
        // The service is held in a local reference, so the call does not need this component once
        // it has begun. What follows is a static call that ends tweens started in the meantime.
        co_await sceneService.LoadNextGameLevelAsync();
        Engine::Tween::KillAll(false);
    } catch (const Engine::OperationCanceled&) {
    } catch (const std::exception& e) {
        Log::Error("[GameStartup] The location change stopped: {}", e.what());
    }
}

}  // namespace Game::Runtime::Boot
