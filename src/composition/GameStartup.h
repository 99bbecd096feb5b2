#pragma once
// Brings the gameplay scene to life once its scope is built: loads the saved state into the
// providers, sets up the location and every system in a fixed order, starts the periodic save,
// fades in and greets the player. Also saves when the app goes to the background and performs
// the change of location by saving and reloading "Game".
#include "customization/unlock/SkinUnlockCoordinator.h"
#include "economy/wallet/CurrencyService.h"
#include "economy/store/IAPService.h"
#include "flow/start/GameFlowSystem.h"
#include "flow/locations/LocationMapController.h"
#include "flow/locations/LocationWelcomeService.h"
#include "flow/offline/OfflineEarningsSystem.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/save/ISaveDataScheduler.h"
#include "frame/save/SaveLoadManager.h"
#include "leaderboard/LeaderboardEventRewardCoordinator.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "quests/main/QuestManager.h"
#include "shared/scenes/SceneService.h"
#include "train/stats/GameStatsCalculator.h"
#include "hud/HudManager.h"
#include "world/map/WorldTag.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Runtime::Gameplay::Train {
class TrainController;
class TrainStatsLedger;
class TrainWorldInteractor;
namespace Stats {
class TrainStatsService;
}
}  // namespace Game::Runtime::Gameplay::Train
namespace Game::Runtime::Gameplay::World {
class MapController;
}

namespace Game::Runtime::Boot {

class RailPathsAdapter;
class StationDirectoryAdapter;
class TrainBodyAdapter;
class TrainUpgradeAdapter;

class GameStartup final : public Engine::Component, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    void Construct(Engine::Di::Container& container, Data::Configs::MainConfig& config,
                   Gameplay::World::WorldTag& world, UI::HudManager& hud,
                   Services::SaveLoad::SaveLoadManager& saveLoadManager, Services::Scenes::SceneService& sceneService,
                   Services::Calculations::GameStatsCalculator& statsCalculator,
                   Services::SaveLoad::ISaveDataScheduler& saveDataScheduler, Gameplay::Quests::QuestManager& questManager,
                   Systems::LocationWelcomeService& locationWelcomeService,
                   Data::Providers::GameDataProvider& gameDataProvider, Services::Economy::IAPService& purchasesService,
                   Systems::GameFlowSystem& gameFlowSystem, Services::Economy::CurrencyService& currencyService,
                   Systems::OfflineEarningsSystem& offlineEarningsSystem,
                   Gameplay::Customization::SkinUnlockCoordinator& skinUnlockCoordinator,
                   Gameplay::Leaderboard::LeaderboardEventRewardCoordinator& leaderboardReward);
    RAILTRIP_INJECT(Construct)

    // Leaves the location for the one at `nextAbsoluteIndex` (as the world's exit does); false
    // while the scene is not playing yet or already leaving, and for an index that is none.
    bool TryLeaveLocation(int32_t nextAbsoluteIndex);

    GameStartup();
    ~GameStartup() override;

    // The scope ends before the scene's objects: the train and the world leave while the services
    // they are registered with still exist.
    void Dispose() override;

    bool IsInitialized() const { return _initialized; }
    Gameplay::Train::TrainController* Train() const { return _train; }
    Gameplay::World::MapController* Map() const { return _map; }
    Gameplay::Train::TrainWorldInteractor* TrainInteractor() const { return _trainInteractor; }
    bool IsLeavingLocation() const { return _isLeavingLocation; }
    // The gameplay scope, for the launcher's run tools.
    Engine::Di::Container* Scope() const { return _container; }

    void ApplyRemoteValues();
    void InitPurchases();
    bool InitLevels();
    void InitLightningSettings();
    // Each false, with one log line, when its template or the world it needs is missing.
    bool SpawnTrain();
    bool InitMap(bool isNewLocation);
    bool InitTrainStats(Gameplay::Train::Stats::TrainStatsService& trainStatsService);
    bool InitTrain();
    void InitLocationMap();
    // Development cheats: a location started with empty pockets gets the configured coins.
    // Only development builds read them.
    void ApplyDebugSettings();
    void InitTrainSkins();
    void InitQuests();
    // Starts the location change unless one is running already.
    void OnPlayerLeftLocation(int32_t nextAbsoluteIndex);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Engine::Task<void> RunStartSequence(Engine::Handle<GameStartup> self);
    static Engine::Task<void> OnPlayerLeftLocationAsync(Engine::Handle<GameStartup> self, int32_t nextAbsoluteIndex);
    static void Step(std::string_view what);
    static void Skip(std::string_view what, std::string_view missing);

    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

    void AddStartWagons();
    bool AddWagon(bool animated);
    void InitUpgradeManager();

    Gameplay::Train::TrainController* _train = nullptr;
    Data::Configs::MainConfig* _config = nullptr;
    Gameplay::World::WorldTag* _world = nullptr;
    UI::HudManager* _hud = nullptr;
    Services::SaveLoad::SaveLoadManager* _saveLoadManager = nullptr;
    Services::Scenes::SceneService* _sceneService = nullptr;
    Services::Calculations::GameStatsCalculator* _statsCalculator = nullptr;
    Services::SaveLoad::ISaveDataScheduler* _saveDataScheduler = nullptr;
    Gameplay::Quests::QuestManager* _questManager = nullptr;
    Systems::LocationWelcomeService* _locationWelcomeService = nullptr;
    Data::Providers::GameDataProvider* _gameDataProvider = nullptr;
    Gameplay::World::MapController* _map = nullptr;
    Systems::LocationMapController* _locationMap = nullptr;
    Engine::Di::Container* _container = nullptr;
    Services::Economy::IAPService* _purchasesService = nullptr;
    Systems::GameFlowSystem* _gameFlowSystem = nullptr;
    Services::Economy::CurrencyService* _currencyService = nullptr;
    Systems::OfflineEarningsSystem* _offlineEarningsSystem = nullptr;
    Gameplay::Customization::SkinUnlockCoordinator* _skinUnlockCoordinator = nullptr;
    Gameplay::Leaderboard::LeaderboardEventRewardCoordinator* _leaderboardReward = nullptr;
    bool _initialized = false;
    bool _isLeavingLocation = false;

    // What the train needs of the world and the world of the train, served over the live objects.
    Gameplay::Train::TrainWorldInteractor* _trainInteractor = nullptr;
    std::unique_ptr<TrainBodyAdapter> _trainBody;
    std::unique_ptr<TrainUpgradeAdapter> _trainUpgrade;
    std::unique_ptr<Gameplay::Train::TrainStatsLedger> _trainLedger;
    std::unique_ptr<RailPathsAdapter> _rails;
    std::unique_ptr<StationDirectoryAdapter> _stations;
    Engine::Subscription _leftLocationSubscription;

    Engine::Subscription _remoteConfigSubscription;
    Engine::Subscription _pauseSubscription;
    Engine::Subscription _focusSubscription;
};

}  // namespace Game::Runtime::Boot
