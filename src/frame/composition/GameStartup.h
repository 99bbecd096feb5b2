#pragma once
// Brings the gameplay scene to life once its scope is built: loads the saved state into the
// providers, sets up the location and every system in a fixed order, starts the periodic save,
// fades in and greets the player. Also saves when the app goes to the background and performs
// the change of location by saving and reloading "Game".
#include "customization/standins/SkinUnlockCoordinator.h"
#include "economy/standins/CurrencyService.h"
#include "economy/standins/IAPService.h"
#include "flow/standins/GameFlowSystem.h"
#include "flow/standins/LocationMapController.h"
#include "flow/standins/LocationWelcomeService.h"
#include "flow/standins/OfflineEarningsSystem.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/save/ISaveDataScheduler.h"
#include "frame/save/SaveLoadManager.h"
#include "leaderboard/standins/LeaderboardEventRewardCoordinator.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"
#include "quests/standins/QuestManager.h"
#include "shared/scenes/SceneService.h"
#include "train/stats/GameStatsCalculator.h"
#include "ui/standins/HudManager.h"
#include "world/map/WorldTag.h"

#include <cstdint>
#include <string_view>

namespace Game::Runtime::Boot {

class GameStartup final : public Engine::Component {
public:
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

    // The live gameplay start, if a gameplay scene is loaded.
    static GameStartup* Current();
    // True once any start sequence of this run reached play.
    static bool HasStartedOnce() { return s_startedOnce; }
    // The launcher's and the tests' way to leave the location for the one at `nextAbsoluteIndex`
    // (as the world's exit does); false when no gameplay scene is playing.
    static bool RequestLeaveLocation(int32_t nextAbsoluteIndex);

    bool IsInitialized() const { return _initialized; }
    bool IsLeavingLocation() const { return _isLeavingLocation; }

    void ApplyRemoteValues();
    void InitPurchases();
    bool InitLevels();
    void InitLightningSettings();
    void InitLocationMap();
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

    static inline GameStartup* s_current = nullptr;
    static inline bool s_startedOnce = false;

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

    Engine::Subscription _remoteConfigSubscription;
    Engine::Subscription _pauseSubscription;
    Engine::Subscription _focusSubscription;
};

}  // namespace Game::Runtime::Boot
