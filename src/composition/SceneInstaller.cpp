#include "composition/SceneInstaller.h"

#include "composition/adapters/MainCameraGateAdapter.h"
#include "customization/BonusViewFactory.h"
#include "customization/CustomizationFlow.h"
#include "customization/CustomizationPresenter.h"
#include "customization/SkinEquipSystem.h"
#include "customization/TrainSlotViewFactory.h"
#include "customization/showcase/RenderTextureGenerator.h"
#include "customization/showcase/ShowcaseSceneLoader.h"
#include "customization/ui/CustomizationWindowBuilder.h"
#include "customization/SkinNotificationSystem.h"
#include "customization/SkinService.h"
#include "customization/showcase/GameplayLightGate.h"
#include "customization/unlock/SkinUnlockCoordinator.h"
#include "customization/unlock/SkinUnlockSystem.h"
#include "economy/ads/AdsAdapter.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsService.h"
#include "economy/wallet/CurrencyService.h"
#include "economy/shop/DailyGemsSystem.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/store/IAPService.h"
#include "economy/timewarp/ITimeWarpContextProvider.h"
#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/ITimeWarpRewardGranter.h"
#include "economy/timewarp/ITimeWarpYieldModel.h"
#include "economy/store/IapPriceService.h"
#include "economy/wallet/LocationResourcesService.h"
#include "economy/offers/OfferAvailabilitySystem.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/offers/OffersConfigService.h"
#include "economy/offers/OffersService.h"
#include "economy/offers/OffersSystem.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/boosters/ProfitMultiplierService.h"
#include "economy/boosters/ProfitMultiplierSystem.h"
#include "economy/store/PurchasesService.h"
#include "economy/store/PurchasesSystem.h"
#include "economy/wallet/ResourcesSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/shop/ShopCoinsPacksSystem.h"
#include "economy/shop/ShopGemsSystem.h"
#include "economy/shop/ShopNotifierSystem.h"
#include "economy/shop/ShopSystem.h"
#include "economy/timewarp/TimeWarpActivationSystem.h"
#include "economy/timewarp/TimeWarpButtonController.h"
#include "economy/timewarp/TimeWarpContextProvider.h"
#include "economy/timewarp/TimeWarpRewardCalculator.h"
#include "economy/timewarp/TimeWarpRewardGranter.h"
#include "economy/timewarp/TimeWarpService.h"
#include "economy/timewarp/TimeWarpYieldModel.h"
#include "flow/gates/EventQuestFlowSystem.h"
#include "flow/start/GameFlowSystem.h"
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "flow/levelup/LevelUpSystem.h"
#include "flow/locations/LocationMapController.h"
#include "flow/locations/LocationWelcomeService.h"
#include "flow/offline/OfflineEarningsSystem.h"
#include "composition/adapters/LocationSkinOfferAdapter.h"
#include "flow/shortcuts/FreeUsesSystem.h"
#include "flow/shortcuts/ProgressionTaskSystem.h"
#include "flow/tutorial/TutorialArrow3D.h"
#include "flow/tutorial/TutorialService.h"
#include "flow/tutorial/TutorialSteps.h"
#include "composition/adapters/TutorialGuidanceAdapter.h"
#include "composition/adapters/TutorialQuestsAdapter.h"
#include "flow/gates/UnlockGateSystem.h"
#include "leaderboard/EventRewardAggregator.h"
#include "leaderboard/EventRewardSorter.h"
#include "leaderboard/EventScoreSystem.h"
#include "leaderboard/LastOpenedResourcesProvider.h"
#include "leaderboard/LeaderboardBotDebugDump.h"
#include "leaderboard/LeaderboardBotRoster.h"
#include "leaderboard/LeaderboardEventAvailabilitySystem.h"
#include "leaderboard/LeaderboardEventController.h"
#include "leaderboard/LeaderboardEventRewardGranter.h"
#include "leaderboard/LeaderboardEventRunner.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/LeaderboardEventTimer.h"
#include "leaderboard/LeaderboardSnapshotProvider.h"
#include "leaderboard/LeaderboardTutorialFlag.h"
#include "leaderboard/MilestoneProgressResolver.h"
#include "leaderboard/PlayerCountryResolver.h"
#include "leaderboard/PlayerNameSystem.h"
#include "leaderboard/PlayerNameValidator.h"
#include "leaderboard/ResourcePackResolver.h"
#include "leaderboard/ScoreBoosterSystem.h"
#include "leaderboard/EventMilestoneClaimSystem.h"
#include "leaderboard/EventRewardViewBuilder.h"
#include "leaderboard/EventScoreFlyDispatcher.h"
#include "leaderboard/EventScoreFlyFactory.h"
#include "leaderboard/LeaderboardEventPresenter.h"
#include "leaderboard/LeaderboardEventRewardCoordinator.h"
#include "leaderboard/LeaderboardEventUnlockedPresenter.h"
#include "leaderboard/MilestoneAnimationPlanner.h"
#include "quests/ui/MainQuestViewItem.h"
#include "leaderboard/ui/LeaderboardEventButtonView.h"
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"
#include "leaderboard/ui/LeaderboardTemplates.h"
#include "quests/main/QuestManager.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/side/SideQuestTemplates.h"
#include "quests/world/QuestTemplates.h"
#include "stations/ballistic/PassengerBallisticDispatcher.h"
#include "stations/ballistic/PassengerBallisticLauncher.h"
#include "stations/progression/ProgressionManager.h"
#include "hud/windows/online/GdprWindow.h"
#include "hud/development/DevelopmentPanel.h"
#include "hud/windows/quests/EventQuestFailPresentation.h"
#include "hud/windows/quests/EventQuestStartPresentation.h"
#include "platform/ui/RectTransform.h"
#include "hud/GameplayScreen.h"
#include "hud/QuestAreaWidget.h"
#include "ui/windows/HudEventMediator.h"
#include "hud/HudBuilder.h"
#include "hud/HudManager.h"
#include "hud/presenters/IdleUpgradePanelPresentation.h"
#include "hud/presenters/LevelUpPresentation.h"
#include "hud/idle/NitroViewFactory.h"
#include "hud/presenters/NotEnoughGemsPresentation.h"
#include "hud/presenters/OfferPopupPresentation.h"
#include "hud/presenters/OfflineEarningsPresentation.h"
#include "hud/windows/progress/ProgressionTaskPresentation.h"
#include "hud/presenters/PurchasesPresentation.h"
#include "economy/ads/RefillNitroPresentation.h"
#include "hud/presenters/RewardPresentation.h"
#include "hud/presenters/TimeWarpUsePresentation.h"
#include "hud/windows/UiTemplates.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/progress/ProgressHud.h"
#include "hud/windows/progress/StationMenuPopup.h"
#include "hud/windows/progress/TrainUpgradeStationWidget.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "train/upgrades/UpgradeManager.h"
#include "world/arrows/ArrowIndicatorService.h"
#include "world/audio/AudioManager.h"
#include "shared/connectivity/ConnectivityService.h"
#include "shared/factories/UIElementFactory.h"
#include "composition/GameStartup.h"
#include "composition/adapters/LeaderboardRewardEconomyAdapter.h"
#include "composition/adapters/LeaderboardVisitScoringAdapter.h"
#include "composition/adapters/BoardingResourceGrantAdapter.h"
#include "composition/adapters/ResourcesFlyViewAdapter.h"
#include "composition/adapters/MapAnalyticsAdapter.h"
#include "composition/adapters/MapLocationDataAdapter.h"
#include "composition/adapters/MapPresentationAdapter.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/camera/CameraBrain.h"
#include "platform/render/Camera.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/input/InputHandler.h"
#include "shared/input/UIElementInteractor.h"
#include "stations/units/CharacterFactory.h"
#include "train/navigation/TrainNavigator.h"
#include "train/input/PlayerController.h"
#include "train/mode/DeliveryModeProvider.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/autopilot/BlockedPauseRule.h"
#include "train/autopilot/CrossingYieldRule.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/autopilot/OpportunisticStationUpgradeRule.h"
#include "train/autopilot/QuestExecutionRule.h"
#include "train/nitro/NitroController.h"
#include "train/nitro/NitroService.h"
#include "train/tapfever/TapFeverAvailabilitySystem.h"
#include "train/tapfever/TapFeverBonusProvider.h"
#include "train/tapfever/TapFeverController.h"
#include "train/tapfever/TapFeverEnergyIndicatorPresenter.h"
#include "train/tapfever/TapFeverPauseSystem.h"
#include "train/tapfever/TapFeverSystem.h"
#include "shared/tapfever/TapFeverService.h"
#include "composition/adapters/CrossingTrafficAdapter.h"
#include "train/mode/GameModeSwitcher.h"
#include "train/skins/TrainSkinApplier.h"
#include "train/view/TrainModels.h"
#include "ui/floating/PopupFactory.h"
#include "ui/floating/PopupManager.h"
#include "composition/adapters/FloatingTextsAdapter.h"
#include "world/build/WorldTemplates.h"
#include "world/camera/MainCameraHolder.h"
#include "world/camera/VirtualCameraController.h"
#include "world/vehicles/VehicleFactory.h"
#include "world/animals/AnimalFactory.h"
#include "world/animals/AnimalsBuilder.h"
#include "frame/migrations/MigrationDataManager.h"
#include "frame/providers/BoosterDataProvider.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/providers/PurchasesDataProvider.h"
#include "frame/providers/QuestDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/providers/TutorialDataProvider.h"
#include "frame/save/BoosterDataSaveLoadProvider.h"
#include "frame/save/LocationDataSaveLoadProvider.h"
#include "frame/save/PlayerStatsSaveLoadProvider.h"
#include "frame/save/PurchasesDataSaveLoadProvider.h"
#include "frame/save/QuestSaveLoadProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "frame/save/SavingScheduler.h"
#include "frame/save/TrainStatsSaveLoadProvider.h"
#include "frame/save/TutorialSaveLoadProvider.h"
#include "platform/core/GameObject.h"
#include "platform/host/RunReport.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "shared/factories/Factory.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/factories/TrainWagonFactory.h"
#include "shared/factories/VfxFactory.h"
#include "shared/factories/VfxTemplates.h"
#include "shared/locations/LocationSlotResolver.h"
#include "shared/locations/ProgressionChainBuilder.h"
#include "shared/locations/SelectLocatioManager.h"
#include "shared/scenes/SceneService.h"
#include "shared/ticks/UpdateEntityService.h"
#include "shared/time/PlayerTimeService.h"
#include "economy/boosters/BoosterManager.h"
#include "train/view/SpecialWagonModels.h"
#include "train/wagons/AddictiveTrainCapacityWorker.h"
#include "train/wagons/TrainSeatRegistry.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "world/map/WorldTag.h"

namespace Game::Runtime::Boot {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;

namespace {
namespace Providers = Data::Providers;
namespace SaveLoad = Services::SaveLoad;
namespace Economy = Services::Economy;
namespace Flow = Systems;
namespace Quests = Gameplay::Quests;
namespace Leaderboard = Gameplay::Leaderboard;
namespace Customization = Gameplay::Customization;
namespace Stations = Gameplay::Stations;
namespace TrainArea = Gameplay::Train;

template <class T>
T& AddObject(const char* name, Engine::Transform* parent = nullptr) {
    return Engine::GameObject::Create(name, parent).AddComponent<T>();
}
}  // namespace

void SceneInstaller::Build(Engine::SceneContext& context) {
    Engine::RunReport::Add("started", [] { return Engine::Json::Value(GameStartup::HasStartedOnce()); });

    auto& container = context.container;
    BindHierarchy(context);
    RegisterSaveLoadService(container);
    BindServices(container);
    BindFactories(container);
    BindSystems(container);
    BindPresentation(container);
    BindCustomization(container);
    BindAutopilot(container);

    {
        auto& lightGate = AddObject<Customization::GameplayLightGate>("GameplayLightGate");
        lightGate._light = context.scene.FindObjectOfType<Engine::Light>();
        container.BindInstance(lightGate);
    }
    container.BindTo<Gameplay::GameMode::IDeliveryModeProvider, Gameplay::GameMode::DeliveryModeProvider>(When::FirstUse);
    container.Bind<TrainArea::TrainSeatRegistry>(Form::Self, When::FirstUse);

    BindTapFever(container);
    BindTimeWarp(container);
    BindLeaderboard(container);

    container.BindFactory<Gameplay::Locations::LocationSlotResolver>(
        [](Container& c) {
            return std::make_unique<Gameplay::Locations::LocationSlotResolver>(c.Resolve<Data::Configs::MainConfig>());
        },
        Form::Self, When::FirstUse);
    container.Bind<Gameplay::Locations::ProgressionChainBuilder>(Form::Self, When::FirstUse);
}

void SceneInstaller::BindHierarchy(Engine::SceneContext& context) {
    auto& container = context.container;

    auto& sun = AddObject<Engine::Light>("Directional Light");
    sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});

    auto& camera = AddObject<Engine::Camera>("Main Camera");
    camera.gameObject().SetTag("MainCamera");
    camera.gameObject().AddComponent<Engine::CameraBrain>();
    container.BindFactory<Gameplay::World::MainCameraHolder>(
        [&camera](Container&) { return std::make_unique<Gameplay::World::MainCameraHolder>(camera); },
        Form::SelfAndInterfaces);

    auto& canvas = AddObject<Engine::Ui::Canvas>("HudCanvas");
    canvas.FitScreen();
    container.BindInstance(canvas);
    const UI::HudObjects hud = UI::HudBuilder::Build(canvas);
    // The settings panel's consent button shows the notice over everything.
    auto& consentCanvas = AddObject<Engine::Ui::Canvas>("ConsentCanvas");
    consentCanvas.SortOrder = 900;
    consentCanvas.FitScreen();
    Gameplay::UI::GdprWindow::Build(consentCanvas.Rect());

    // Bound with its disposal so that the train and the world go before the scope's services.
    container.BindInstance(AddObject<GameStartup>("GameStartup"), Form::SelfAndInterfaces);
    auto* hudParent = &canvas.transform();
    container.BindInstance(*hud.Hud);
    // Sits on the HUD canvas: the canvases under it are the ones it tests.
    container.BindInstance(canvas.gameObject().AddComponent<Services::Input::UIElementInteractor>());
    container.BindInstance<UI::GameplayScreen, UI::IWorldWidgetRegistry, UI::IWindowsHost>(*hud.Gameplay,
                                                                                        Form::SelfAndInterfaces);
    // The quest areas' hint over the world is the screen's quest area widget.
    if (auto* questArea = hud.Gameplay->QuestArea())
        container.BindInstance<UI::QuestAreaWidget, Quests::IQuestAreaHint>(*questArea, Form::Interfaces);
    auto& progressHud = UI::ProgressHud::Build(*hud.Gameplay);
    container.BindInstance(progressHud);
    container.BindInstance(progressHud.Upgrades(), Form::SelfAndInterfaces);
    container.BindInstance(progressHud.DepotLabel(), Form::SelfAndInterfaces);
    container.BindInstance(progressHud.Menu(), Form::SelfAndInterfaces);
    container.BindInstance(AddObject<UI::PopupManager>("PopupManager", hudParent), Form::SelfAndInterfaces);
    container.BindTo<TrainArea::Stats::IFloatingTexts, FloatingTextsAdapter>(When::FirstUse);
    container.BindInstance(AddObject<Gameplay::World::WorldTag>("World"));
    auto& cameraRig = AddObject<Gameplay::World::VirtualCameraController>("VirtualCameraController");
    cameraRig._mainCamera = &camera.transform();
    cameraRig.Construct(container.Resolve<Data::Configs::MainConfig>().Camera);
    container.BindInstance(cameraRig, Form::SelfAndInterfaces);
    container.BindInstance(AddObject<Flow::TutorialArrow3D>("TutorialArrow3D"));
    auto& devPanel = Gameplay::UI::Development::DevelopmentPanel::Build(canvas.Rect());
    hud.Hud->SetDevPanel(&devPanel.gameObject());
    container.BindInstance(devPanel);
    container.BindInstance(AddObject<Inputs::InputHandler>("InputHandler"));
    container.BindInstance(AddObject<Gameplay::Audio::AudioManager>("AudioManager"));
}

void SceneInstaller::RegisterSaveLoadService(Container& container) {
    container.Bind<SaveLoad::Migration::MigrationDataManager>();
    container.BindFactory<SaveLoad::SaveLoadManager>(
        [](Container& c) {
            auto& locations = c.Resolve<Providers::LocationDataProvider>();
            std::vector<SaveLoad::ISaveLoader*> loaders{
                &c.Resolve<SaveLoad::PlayerStatsSaveLoadProvider>(), &c.Resolve<SaveLoad::TutorialSaveLoadProvider>(),
                &c.Resolve<SaveLoad::LocationDataSaveLoadProvider>(), &c.Resolve<SaveLoad::TrainStatsSaveLoadProvider>(),
                &c.Resolve<SaveLoad::QuestSaveLoadProvider>(), &c.Resolve<SaveLoad::PurchasesDataSaveLoadProvider>(),
                &c.Resolve<SaveLoad::BoosterDataSaveLoadProvider>()};
            return std::make_unique<SaveLoad::SaveLoadManager>(
                c.Resolve<SaveLoad::Repository>(), c.Resolve<SaveLoad::Migration::MigrationDataManager>(),
                std::move(loaders), [&locations] { return locations.GeneralLevel(); });
        },
        Form::SelfAndInterfaces);
    container.Bind<SaveLoad::LocationDataSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::TutorialSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::PlayerStatsSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::TrainStatsSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::QuestSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::PurchasesDataSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::BoosterDataSaveLoadProvider>(Form::SelfAndInterfaces);
    container.Bind<Providers::LocationDataProvider>();
    container.Bind<Providers::PlayerStatsDataProvider>();
    container.Bind<Providers::TrainStatsDataProvider>();
    container.Bind<Providers::QuestDataProvider>();
    container.Bind<Providers::TutorialDataProvider>();
    container.Bind<Providers::GameDataProvider>();
    container.Bind<Providers::PurchasesDataProvider>();
    container.Bind<Providers::BoosterDataProvider>(Form::SelfAndInterfaces);
}

void SceneInstaller::BindServices(Container& container) {
    container.Bind<Services::Scenes::SceneService>(Form::SelfAndInterfaces);
    container.Bind<Services::Entities::UpdateEntityService>(Form::SelfAndInterfaces);
    container.Bind<Gameplay::UpgradeSystem::UpgradeManager>(Form::SelfAndInterfaces);
    // The tutorial with its steps, which take what they need from this scope when they run.
    container.BindFactory<Flow::TutorialService>(
        [](Container& c) {
            auto service = std::make_unique<Flow::TutorialService>(c.Resolve<Providers::TutorialDataProvider>());
            Flow::TutorialSteps::Install(*service, c);
            return service;
        },
        Form::SelfAndInterfaces);
    container.BindTo<Flow::ITutorialQuests, TutorialQuestsAdapter>(When::FirstUse);
    container.BindTo<Flow::ITutorialGuidance, TutorialGuidanceAdapter>(When::FirstUse);
    container.Bind<Economy::PurchasesService>(Form::SelfAndInterfaces);
    container.Bind<Services::PlayerTime::PlayerTimeService>();
    // With its disposal: requests still queued when the scene ends are cancelled with it.
    container.Bind<UI::WindowManager>(Form::SelfAndInterfaces);
    container.Bind<Services::Calculations::GameStatsCalculator>();
    container.Bind<UI::HudEventMediator>();
    container.Bind<TrainArea::Stats::TrainStatsService>(Form::SelfAndInterfaces);
    container.Bind<TrainArea::TrainNavigator>(Form::SelfAndInterfaces);
    container.Bind<Gameplay::Player::PlayerController>(Form::SelfAndInterfaces);
    container.Bind<Economy::AdsManager>(Form::SelfAndInterfaces);
    container.Bind<Economy::BoosterManager>(Form::SelfAndInterfaces);
    container.Bind<Quests::QuestManager>(Form::SelfAndInterfaces);
    container.Bind<Quests::QuestShowInfoProvider>(Form::SelfAndInterfaces);
    container.Bind<Stations::ProgressionManager>(Form::SelfAndInterfaces);
    container.Bind<Gameplay::ArrowIndicator::ArrowIndicatorService>();
    container.Bind<Economy::AdsAdapter>(Form::SelfAndInterfaces);
    container.Bind<TrainArea::AddictiveTrainCapacityWorker>(Form::SelfAndInterfaces);
    container.BindTo<Flow::ILocationSkinOffer, LocationSkinOfferAdapter>(When::FirstUse);
    container.Bind<Flow::LocationWelcomeService>();
    container.Bind<::Game::Assets::App::Scripts::Runtime::Gameplay::Locations::SelectLocatioManager>(Form::SelfAndInterfaces);
    container.Bind<SaveLoad::SavingScheduler>(Form::SelfAndInterfaces);
    container.Bind<Services::Connectivity::ConnectivityService>(Form::SelfAndInterfaces);
    container.Bind<Economy::CurrencyService>();
    container.Bind<Services::Currency::NitroService>();
    container.Bind<Economy::LocationResourcesService>();
    container.Bind<Economy::PlayerFeatures>();
    container.Bind<Economy::OffersService>();
    container.Bind<Economy::AdsService>(Form::SelfAndInterfaces);
    container.Bind<Economy::OffersConfigService>(Form::SelfAndInterfaces);
    container.Bind<Economy::ProfitMultiplierService>();
    container.Bind<Economy::IapPriceService>();
    container.Bind<Customization::SkinService>(Form::Self, When::FirstUse);
}

void SceneInstaller::BindFactories(Container& container) {
    // The code-built templates the start sequence and the factories instance: the train, its cars
    // and the location worlds.
    container.BindFactory<Engine::TemplateLibrary>([](Container& c) {
        const auto& config = c.Resolve<Data::Configs::MainConfig>();
        auto library = std::make_unique<Engine::TemplateLibrary>();
        TrainArea::TrainModels::Register(*library, config.TrainControllerPrefab);
        if (const auto* wagon = library->Find(TrainArea::TrainModels::WagonTemplateName);
            wagon && !config.Factory.Wagons.SimpleWagonPrefab.empty())
            library->Add(config.Factory.Wagons.SimpleWagonPrefab, *wagon);
        TrainArea::SpecialWagonModels::Register(*library);
        if (const auto* quest = library->Find(TrainArea::SpecialWagonModels::QuestWagonTemplateName);
            quest && !config.Factory.Wagons.QuestWagonPrefab.empty())
            library->Add(config.Factory.Wagons.QuestWagonPrefab, *quest);
        Gameplay::World::WorldTemplates::Register(*library, Engine::Renderer::FramesShown());
        Gameplay::World::VehicleFactory::Register(*library);
        library->Add(Gameplay::World::Animals::AnimalsBuilder::CamelTemplateName,
                     Gameplay::World::Animals::AnimalsBuilder::CamelTemplate());
        Services::Factories::VfxTemplates::Register(*library, config.Factory.VfxCollection);
        UI::UiTemplates::Register(*library);
        Systems::LocationMapController::RegisterTemplate(*library, config.LocationMap.Prefab);
        UI::LeaderboardTemplates::Register(*library, config.Factory.EventScoreFlyConfig);
        UI::UiTemplates::RegisterHudItems(*library, config.Factory);
        Gameplay::Units::CharacterFactory::RegisterTemplates(*library, config);
        UI::CustomizationWindowBuilder::RegisterTemplates(*library, config.Factory.UIItems.TrainSlotViewPrefab,
                                                          config.Factory.UIItems.SkinBonusViewPrefab,
                                                          config.Factory.UIItems.PreviewBonusViewPrefab);
        if (const auto& card = config.Factory.Quests.CentralMainQuestViewPrefab; !card.empty())
            library->Add(card, UI::MainQuestViewItem::Template(card));
        Gameplay::Quests::QuestTemplates::Register(*library, config.Factory.Quests);
        Gameplay::Quests::Side::SideQuestTemplates::Register(*library, config.Factory.Quests);
        Gameplay::ArrowIndicator::ArrowIndicator::Register(*library, config.Factory.Quests.ArrowIndicatorPrefab);
        TrainArea::NavigationArrow::Register(*library, config.Factory.Quests.NavigationArrowPrefab);
        return library;
    });
    container.Bind<Services::Factories::Factory>();
    container.Bind<Services::Factories::UIElementFactory>(Form::SelfAndInterfaces);
    container.Bind<Services::Items::ItemGenerator>();
    container.Bind<Services::Factories::TrainWagonFactory>();
    // The character factory's units are the stations' passengers, so it lives with them.
    container.Bind<Gameplay::Units::CharacterFactory>(Form::SelfAndInterfaces);
    container.Bind<Services::Factories::PopupFactory>(Form::SelfAndInterfaces);
    // The vehicles are the world's road traffic.
    container.Bind<Gameplay::World::VehicleFactory>(Form::SelfAndInterfaces);
    container.Bind<Services::Factories::VfxFactory>(Form::SelfAndInterfaces);
    container.Bind<Services::Factories::QuestTriggerFactory>();
    container.Bind<Gameplay::World::Animals::AnimalFactory>();
    container.Bind<Customization::TrainSlotViewFactory>();
    container.Bind<Customization::BonusViewFactory>();
    // What the location world asks of the save, the HUD and the analytics.
    container.BindTo<Gameplay::World::IMapLocationData, MapLocationDataAdapter>(When::FirstUse);
    container.BindTo<Gameplay::World::IMapPresentation, MapPresentationAdapter>(When::FirstUse);
    container.BindTo<Gameplay::World::IMapAnalytics, MapAnalyticsAdapter>(When::FirstUse);
}

void SceneInstaller::BindSystems(Container& container) {
    container.Bind<Economy::ResourcesSystem>();
    container.Bind<Economy::RewardSystem>();
    container.Bind<Economy::PurchasesSystem>(Form::SelfAndInterfaces);
    container.Bind<Economy::ShopSystem>();
    container.Bind<Economy::ShopGemsSystem>(Form::SelfAndInterfaces);
    container.Bind<Economy::OffersSystem>(Form::SelfAndInterfaces);
    container.Bind<Economy::ShopCoinsPacksSystem>();
    container.Bind<Economy::DailyGemsSystem>(Form::SelfAndInterfaces);
    container.Bind<Economy::ShopNotifierSystem>();
    container.Bind<Economy::OfferAvailabilitySystem>();
    container.Bind<Flow::ProgressionTaskSystem>(Form::SelfAndInterfaces);
    container.Bind<Economy::GemsSpendSystem>();
    container.Bind<Economy::OfferFeatureSystem>();
    container.Bind<Economy::ProfitMultiplierSystem>(Form::SelfAndInterfaces);
    container.Bind<Flow::FreeUsesSystem>(Form::SelfAndInterfaces);
    container.Bind<Flow::GameFlowSystem>();
    container.Bind<Flow::LevelUpSystem>();
    container.Bind<Flow::OfflineEarningsSystem>();
    container.Bind<Flow::UnlockGateSystem>();
    container.Bind<Flow::EventQuestFlowSystem>();
    container.Bind<Flow::IdleModeAvailabilitySystem>(Form::SelfAndInterfaces);

    container.Bind<Customization::SkinEquipSystem>(Form::Self, When::FirstUse);
    container.Bind<Customization::SkinUnlockSystem>(Form::Self, When::FirstUse);
    container.Bind<Customization::GemsSkinUnlockSystem>(Form::Self, When::FirstUse);
    // Made with the scene: the store reports the player's orders while the scene starts.
    container.Bind<Customization::IapSkinUnlockSystem>(Form::SelfAndInterfaces);
    container.Bind<Customization::RewardedAdsSkinUnlockSystem>(Form::Self, When::FirstUse);
    container.Bind<Customization::LoginDaysSkinUnlockSystem>(Form::Self, When::FirstUse);
    container.Bind<Customization::LocationSkinUnlockSystem>(Form::Self, When::FirstUse);
    container.Bind<Customization::NoAdsPassSkinUnlockSystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<Customization::PassengersSkinUnlockSystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<Customization::SkinNotificationSystem>(Form::SelfAndInterfaces);
    container.Bind<Systems::Train::TrainStatsModifierSystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<Customization::LocationsCountSkinUnlockSystem>(Form::Self, When::FirstUse);
}

void SceneInstaller::BindPresentation(Container& container) {
    container.Bind<UI::RewardPresentation>();
    container.BindTo<Data::Providers::IResourcesFlyView, ResourcesFlyViewAdapter>(When::FirstUse);
    container.Bind<UI::PurchasesPresentation>();
    container.Bind<UI::ProgressionTaskPresentation>();
    container.Bind<UI::NotEnoughGemsPresentation>();
    container.Bind<UI::OfferPopupPresentation>();
    container.Bind<UI::LevelUpPresentation>();
    container.Bind<UI::OfflineEarningsPresentation>();
    container.Bind<UI::EventQuestStartPresentation>();
    container.Bind<UI::EventQuestFailPresentation>();
    container.Bind<UI::IdleUpgradePanelPresentation>(Form::SelfAndInterfaces);
    container.Bind<UI::RefillNitroPresentation>();
}

void SceneInstaller::BindCustomization(Container& container) {
    container.Bind<Customization::ShowcaseSceneLoader>(Form::Self, When::FirstUse);
    container.BindTo<Customization::IMainCameraGate, MainCameraGateAdapter>(When::FirstUse);
    container.Bind<Customization::RenderTextureGenerator>(Form::Self, When::FirstUse);
    container.Bind<Customization::CustomizationFlow>(Form::SelfAndInterfaces);
    container.Bind<Customization::CustomizationPresenter>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<TrainArea::TrainSkinApplier>(Form::SelfAndInterfaces);
    container.Bind<Customization::SkinUnlockCoordinator>(Form::Self, When::FirstUse);
}

void SceneInstaller::BindAutopilot(Container& container) {
    container.Bind<Gameplay::GameMode::GameModeSwitcher>(Form::Interfaces);
    namespace Autopilot = Gameplay::GameMode::Autopilot;
    container.BindFactory<Gameplay::UI::Nitro::NitroViewFactory>(
        [](Container& c) {
            return std::make_unique<Gameplay::UI::Nitro::NitroViewFactory>(
                c.Resolve<UI::GameplayScreen>().NitroRoot(), c, c.Resolve<Data::Configs::MainConfig>());
        },
        Form::Self, When::FirstUse);
    container.Bind<Gameplay::GameMode::Nitro::NitroController>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::AutopilotContext>(Form::Self, When::FirstUse);
    container.Bind<Autopilot::Rules::QuestExecutionRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::OpportunisticStationUpgradeRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::CrossingYieldRule>(Form::SelfAndInterfaces);
    container.Bind<Autopilot::Rules::BlockedPauseRule>(Form::SelfAndInterfaces);
    // The one variant provider; it takes every bound rule.
    container.BindFactory<Gameplay::GameMode::IdleAutopilot>(
        [](Container& c) {
            return std::make_unique<Gameplay::GameMode::IdleAutopilot>(
                c.Resolve<Gameplay::GameMode::IGameModeSwitcher>(), c.Resolve<Autopilot::AutopilotContext>(),
                c.ResolveAll<Autopilot::Rules::IAutopilotRule>());
        },
        Form::SelfAndInterfaces);
    container.BindTo<Autopilot::ICrossingTraffic, CrossingTrafficAdapter>(When::FirstUse);
    container.BindFactory<Stations::PassengerBallisticLauncher>(
        [](Container&) { return std::make_unique<Stations::PassengerBallisticLauncher>(60.0f); },
        Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<Stations::PassengerBallisticDispatcher>(Form::Self, When::FirstUse);
}

void SceneInstaller::BindTapFever(Container& container) {
    namespace TapFever = Gameplay::GameMode::TapFever;
    namespace TapFeverSystems = Systems::TapFever;
    container.Bind<App::Scripts::Runtime::Services::TapFever::TapFeverService>(Form::Self, When::FirstUse);
    container.Bind<TapFever::TapFeverBonusProvider>();
    container.Bind<TapFeverSystems::TapFeverSystem>(Form::SelfAndInterfaces);
    container.Bind<TapFever::TapFeverController>(Form::SelfAndInterfaces);
    container.Bind<TapFeverSystems::TapFeverAvailabilitySystem>(Form::SelfAndInterfaces);
    container.Bind<TapFeverSystems::TapFeverPauseSystem>(Form::SelfAndInterfaces);
    container.Bind<TapFever::TapFeverEnergyIndicatorPresenter>(Form::SelfAndInterfaces);
}

void SceneInstaller::BindTimeWarp(Container& container) {
    container.Bind<Economy::TimeWarpService>(Form::Self, When::FirstUse);
    container.BindTo<Economy::ITimeWarpYieldModel, Economy::TimeWarpYieldModel>(When::FirstUse);
    container.BindTo<Economy::ITimeWarpRewardGranter, Economy::TimeWarpRewardGranter>(When::FirstUse);
    container.BindTo<Economy::ITimeWarpContextProvider, Economy::TimeWarpContextProvider>(When::FirstUse);
    container.BindTo<Economy::ITimeWarpRewardCalculator, Economy::TimeWarpRewardCalculator>(When::FirstUse);
    container.Bind<Economy::TimeWarpActivationSystem>(Form::Self, When::FirstUse);
    container.Bind<Economy::TimeWarpButtonController>(Form::Interfaces);
    // With its disposal: a warp whose window is still open when the scene ends is granted.
    container.Bind<UI::TimeWarpUsePresentation>(Form::SelfAndInterfaces, When::FirstUse);
}

void SceneInstaller::BindLeaderboard(Container& container) {
    using namespace Leaderboard;
    // The event's button on the gameplay screen and its full-screen window, under the pop-ups.
    auto& gameplay = container.Resolve<UI::GameplayScreen>();
    auto& screen = *gameplay.gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (auto* main = gameplay.transform().Find("SafeArea/MainElements"))
        container.BindInstance(UI::LeaderboardEventButtonView::Build(*main->gameObject().GetComponent<Engine::Ui::RectTransform>()));
    auto& eventWindow = UI::LeaderboardEventUnlockedWindow::Build(screen);
    eventWindow.transform().SetSiblingIndex(gameplay.WindowsRoot().GetSiblingIndex());
    container.BindInstance(eventWindow);
    container.Bind<LeaderboardEventSession>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventRunner>(Form::SelfAndInterfaces);
    container.Bind<LeaderboardEventController>(Form::SelfAndInterfaces);
    container.Bind<LeaderboardSnapshotProvider>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventRewardGranter>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventTimer>(Form::Self, When::FirstUse);
    container.Bind<MilestoneProgressResolver>(Form::Self, When::FirstUse);
    container.Bind<EventRewardAggregator>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventService>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventAvailabilitySystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<EventScoreSystem>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<EventMilestoneClaimSystem>(Form::Self, When::FirstUse);
    container.Bind<ScoreBoosterSystem>();
    container.Bind<LeaderboardTutorialFlag>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventPresenter>(Form::SelfAndInterfaces);
    container.Bind<LeaderboardEventUnlockedPresenter>(Form::SelfAndInterfaces);
    container.Bind<LastOpenedResourcesProvider>(Form::Self, When::FirstUse);
    container.Bind<ResourcePackResolver>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardBotRoster>(Form::Self, When::FirstUse);
    container.Bind<PlayerNameValidator>(Form::Self, When::FirstUse);
    container.Bind<PlayerNameSystem>();
    container.Bind<LeaderboardBotDebugDump>(Form::Self, When::FirstUse);
    container.Bind<EventScoreFlyFactory>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<EventScoreFlyDispatcher>(Form::SelfAndInterfaces, When::FirstUse);
    container.Bind<PlayerCountryResolver>(Form::Self, When::FirstUse);
    container.Bind<EventRewardViewBuilder>(Form::Self, When::FirstUse);
    container.Bind<EventRewardSorter>(Form::Self, When::FirstUse);
    container.Bind<MilestoneAnimationPlanner>(Form::Self, When::FirstUse);
    container.Bind<LeaderboardEventRewardCoordinator>(Form::SelfAndInterfaces);
    // What the leaderboard asks of the train's stops and of the economy.
    container.BindTo<Gameplay::Train::IStationVisitScoring, LeaderboardVisitScoringAdapter>(When::FirstUse);
    container.BindTo<Gameplay::Train::IBoardingResourceGrant, BoardingResourceGrantAdapter>(When::FirstUse);
    container.BindTo<IEventRewardEconomy, LeaderboardRewardEconomyAdapter>(When::FirstUse);
}

}  // namespace Game::Runtime::Boot
