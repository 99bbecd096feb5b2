#include "composition/SceneInstaller.h"

#include "customization/CustomizationInstaller.h"
#include "economy/EconomyInstaller.h"
#include "frame/FrameInstaller.h"
#include "leaderboard/LeaderboardInstaller.h"
#include "shared/SharedInstaller.h"
#include "stations/StationsInstaller.h"
#include "train/TrainInstaller.h"
#include "hud/HudInstaller.h"
#include "hud/QuestAreaWidget.h"
#include "leaderboard/IEventRewardEconomy.h"

#include "composition/adapters/MainCameraGateAdapter.h"
#include "customization/BonusViewFactory.h"
#include "customization/CustomizationPresenter.h"
#include "customization/SkinEquipSystem.h"
#include "customization/TrainSlotViewFactory.h"
#include "customization/ui/CustomizationWindowBuilder.h"
#include "customization/SkinService.h"
#include "customization/showcase/GameplayLightGate.h"
#include "economy/ads/AdsAdapter.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsService.h"
#include "economy/wallet/CurrencyService.h"
#include "economy/shop/DailyGemsSystem.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/store/IAPService.h"
#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/ITimeWarpRewardGranter.h"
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
#include "leaderboard/LeaderboardEventRewardCoordinator.h"
#include "quests/ui/MainQuestViewItem.h"
#include "leaderboard/ui/LeaderboardTemplates.h"
#include "quests/main/QuestManager.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/side/SideQuestTemplates.h"
#include "quests/world/QuestTemplates.h"
#include "stations/progression/ProgressionManager.h"
#include "hud/windows/online/GdprWindow.h"
#include "hud/development/DevelopmentPanel.h"
#include "hud/windows/quests/EventQuestFailPresentation.h"
#include "hud/windows/quests/EventQuestStartPresentation.h"
#include "hud/GameplayScreen.h"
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
#include "frame/providers/BoosterDataProvider.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/providers/PurchasesDataProvider.h"
#include "frame/providers/QuestDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/providers/TutorialDataProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "frame/save/SavingScheduler.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "shared/factories/Factory.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/factories/TrainWagonFactory.h"
#include "shared/factories/VfxFactory.h"
#include "shared/factories/VfxTemplates.h"
#include "shared/locations/SelectLocatioManager.h"
#include "shared/scenes/SceneService.h"
#include "shared/ticks/UpdateEntityService.h"
#include "shared/time/PlayerTimeService.h"
#include "economy/boosters/BoosterManager.h"
#include "train/view/SpecialWagonModels.h"
#include "train/wagons/AddictiveTrainCapacityWorker.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "world/map/WorldTag.h"

namespace Game::Runtime::Boot {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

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
    auto& container = context.container;
    BindHierarchy(context);
    Data::Install(container, InstallStep::SaveLoad);
    BindServices(container);
    BindFactories(container);
    BindSystems(container);

    UI::Install(container, InstallStep::Presentation);
    Economy::Install(container, InstallStep::Presentation);
    container.BindTo<Data::Providers::IResourcesFlyView, ResourcesFlyViewAdapter>(When::FirstUse);

    Customization::Install(container, InstallStep::Customization);
    container.BindTo<Customization::IMainCameraGate, MainCameraGateAdapter>(When::FirstUse);
    // The train's skins take the depot's equipped skin, a later subsystem's: bound here.
    container.Bind<TrainArea::TrainSkinApplier>(Form::SelfAndInterfaces);

    BindDrivingModes(container);
    TrainArea::Install(container, InstallStep::Autopilot);
    UI::Install(container, InstallStep::Autopilot);
    Stations::Install(container, InstallStep::Autopilot);
    container.BindTo<Gameplay::GameMode::Autopilot::ICrossingTraffic, CrossingTrafficAdapter>(When::FirstUse);
    {
        // The showcase's gate over the scene's sun: a scene object of its own, given the sun the
        // hierarchy above made.
        auto& lightGate = AddObject<Customization::GameplayLightGate>("GameplayLightGate");
        lightGate._light = context.scene.FindObjectOfType<Engine::Light>();
        container.BindInstance(lightGate);
    }
    // The delivery mode takes the economy's boosters, a later subsystem's: bound here.
    container.BindTo<Gameplay::GameMode::IDeliveryModeProvider, Gameplay::GameMode::DeliveryModeProvider>(When::FirstUse);

    Services::Install(container, InstallStep::TapFever);
    TrainArea::Install(container, InstallStep::TapFever);
    BindTapFeverPlay(container);
    Economy::Install(container, InstallStep::TimeWarp);
    // The time warp's window takes the economy's warp, a later subsystem's: bound here. With its
    // disposal: a warp whose window is still open when the scene ends is granted.
    container.Bind<UI::TimeWarpUsePresentation>(Form::SelfAndInterfaces, When::FirstUse);
    UI::Install(container, InstallStep::Leaderboard);
    Leaderboard::Install(container, InstallStep::Leaderboard);
    // What the leaderboard asks of the train's stops and of the economy.
    container.BindTo<Gameplay::Train::IStationVisitScoring, LeaderboardVisitScoringAdapter>(When::FirstUse);
    container.BindTo<Gameplay::Train::IBoardingResourceGrant, BoardingResourceGrantAdapter>(When::FirstUse);
    container.BindTo<Leaderboard::IEventRewardEconomy, LeaderboardRewardEconomyAdapter>(When::FirstUse);

    Services::Install(container, InstallStep::Locations);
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

    Customization::Install(container, InstallStep::Systems);
    // The train's stat modifiers take the depot's skins and the economy's boosters, later
    // subsystems': bound here.
    container.Bind<Systems::Train::TrainStatsModifierSystem>(Form::SelfAndInterfaces, When::FirstUse);
}

void SceneInstaller::BindDrivingModes(Container& container) {
    container.Bind<Gameplay::GameMode::GameModeSwitcher>(Form::Interfaces);
    container.Bind<Gameplay::GameMode::Nitro::NitroController>(Form::SelfAndInterfaces);
    container.Bind<Gameplay::GameMode::Autopilot::AutopilotContext>(Form::Self, When::FirstUse);
}

void SceneInstaller::BindTapFeverPlay(Container& container) {
    namespace TapFever = Gameplay::GameMode::TapFever;
    namespace TapFeverSystems = Systems::TapFever;
    container.Bind<TapFever::TapFeverController>(Form::SelfAndInterfaces);
    container.Bind<TapFeverSystems::TapFeverAvailabilitySystem>(Form::SelfAndInterfaces);
    container.Bind<TapFeverSystems::TapFeverPauseSystem>(Form::SelfAndInterfaces);
    container.Bind<TapFever::TapFeverEnergyIndicatorPresenter>(Form::SelfAndInterfaces);
}

}  // namespace Game::Runtime::Boot
