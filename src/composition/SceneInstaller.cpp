/*
 * Fills the gameplay scope's container and creates the scene objects that must exist before
 * anything is resolved. Build is the entry: it makes the hierarchy first, then runs the service,
 * factory and system bindings, then the steps of the separate features. The container in the scene
 * context is the one state they share, and each subsystem adds its own part when its Install is
 * called with a step. Interfaces that one subsystem declares and another must serve are bound here
 * to adapters, so neither side has to include the other.
 */
#include "composition/SceneInstaller.h"

#include "customization/CustomizationInstaller.h"
#include "economy/EconomyInstaller.h"
#include "flow/FlowInstaller.h"
#include "frame/FrameInstaller.h"
#include "leaderboard/LeaderboardInstaller.h"
#include "quests/QuestsInstaller.h"
#include "shared/SharedInstaller.h"
#include "stations/StationsInstaller.h"
#include "train/TrainInstaller.h"
#include "world/WorldInstaller.h"
#include "hud/HudInstaller.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/rewards/RewardSystem.h"
#include "flow/tutorial/TutorialArrow3D.h"
#include "hud/GameplayScreen.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "ui/windows/WindowManager.h"

#include "leaderboard/IEventRewardEconomy.h"

#include "composition/adapters/MainCameraGateAdapter.h"
#include "customization/showcase/GameplayLightGate.h"
#include "composition/adapters/LocationSkinOfferAdapter.h"
#include "composition/adapters/TutorialGuidanceAdapter.h"
#include "composition/adapters/TutorialQuestsAdapter.h"
#include "composition/GameStartup.h"
#include "composition/adapters/LeaderboardRewardEconomyAdapter.h"
#include "composition/adapters/LeaderboardVisitScoringAdapter.h"
#include "composition/adapters/BoardingResourceGrantAdapter.h"
#include "composition/adapters/ResourcesFlyViewAdapter.h"
#include "composition/adapters/MapAnalyticsAdapter.h"
#include "composition/adapters/MapLocationDataAdapter.h"
#include "composition/adapters/MapPresentationAdapter.h"
#include "platform/camera/CameraBrain.h"
#include "platform/render/Camera.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/input/InputHandler.h"
#include "composition/adapters/CrossingTrafficAdapter.h"
#include "composition/adapters/FloatingTextsAdapter.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "shared/locations/SelectLocatioManager.h"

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

// Makes a new game object with a single component of type T and returns the component, not the
// object. Nothing is bound here: a caller that wants the component resolvable must pass it to
// BindInstance itself, as is done for the camera and the canvas but not for the sun.
template <class T>
T& AddObject(const char* name, Engine::Transform* parent = nullptr) {
    return Engine::GameObject::Create(name, parent).AddComponent<T>();
}
}  // namespace

// An installer is picked by its namespace and its stage by the InstallStep value, so the same step
// can appear under several namespaces: Autopilot runs for the train, the HUD and the stations.
// Each pair of namespace and step is run once in this class; when adding a call, check that its
// pair is not already listed in one of the helpers.
void SceneInstaller::Build(Engine::SceneContext& context) {
    auto& container = context.container;
    // Has to stay ahead of the light gate below, which looks up the light this call creates.
    BindHierarchy(context);
    // Data is installed in two stages: this one before any service, and Saving near the end of
    // BindServices.
    Data::Install(container, InstallStep::SaveLoad);
    BindServices(container);
    BindFactories(container);
    BindSystems(container);

    UI::Install(container, InstallStep::Presentation);
    Economy::Install(container, InstallStep::Presentation);
    // The interface belongs to the data providers while its adapter lives in composition, so the
    // providers stay unaware of what shows the flying resources.
    container.BindTo<Data::Providers::IResourcesFlyView, ResourcesFlyViewAdapter>(When::FirstUse);

    Customization::Install(container, InstallStep::Customization);
    container.BindTo<Customization::IMainCameraGate, MainCameraGateAdapter>(When::FirstUse);
    TrainArea::Install(container, InstallStep::Skins);

    TrainArea::Install(container, InstallStep::DrivingModes);
    TrainArea::Install(container, InstallStep::Autopilot);
    UI::Install(container, InstallStep::Autopilot);
    Stations::Install(container, InstallStep::Autopilot);
    container.BindTo<Gameplay::GameMode::Autopilot::ICrossingTraffic, CrossingTrafficAdapter>(When::FirstUse);
    {
        // The showcase's gate over the scene's sun: a scene object of its own, given the sun the
        // hierarchy above made.
        auto& lightGate = AddObject<Customization::GameplayLightGate>("GameplayLightGate");
        // The lookup goes by type, not by the name "Directional Light", so another light added to
        // the scene could be picked instead. The field is set before the gate is bound, so whoever
        // resolves the gate gets it with its light already assigned.
        lightGate._light = context.scene.FindObjectOfType<Engine::Light>();
        container.BindInstance(lightGate);
    }
    TrainArea::Install(container, InstallStep::DeliveryMode);

    // Tap fever takes three calls: the shared part, then two separate steps of the train.
    Services::Install(container, InstallStep::TapFever);
    TrainArea::Install(container, InstallStep::TapFever);
    TrainArea::Install(container, InstallStep::TapFeverPlay);
    Economy::Install(container, InstallStep::TimeWarp);
    UI::Install(container, InstallStep::TimeWarp);
    UI::Install(container, InstallStep::Leaderboard);
    Leaderboard::Install(container, InstallStep::Leaderboard);
    // What the leaderboard asks of the train's stops and of the economy.
    container.BindTo<Gameplay::Train::IStationVisitScoring, LeaderboardVisitScoringAdapter>(When::FirstUse);
    container.BindTo<Gameplay::Train::IBoardingResourceGrant, BoardingResourceGrantAdapter>(When::FirstUse);
    container.BindTo<Leaderboard::IEventRewardEconomy, LeaderboardRewardEconomyAdapter>(When::FirstUse);

    Services::Install(container, InstallStep::Locations);
}

// Runs before the other bindings, so an object made here cannot count on the services that
// BindServices adds later.
void SceneInstaller::BindHierarchy(Engine::SceneContext& context) {
    // The scene's objects in the order of its hierarchy: the scene's light, camera and canvas, the
    // start sequence, and each subsystem's own objects at its step.
    auto& container = context.container;

    auto& sun = AddObject<Engine::Light>("Directional Light");
    // The sun is pitched 50 about x and turned -30 about y with no roll, so its light falls at a
    // slant rather than straight down.
    sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});

    auto& camera = AddObject<Engine::Camera>("Main Camera");
    // The tag is written without a space, unlike the object's name "Main Camera"; code that
    // searches by tag needs this exact spelling.
    camera.gameObject().SetTag("MainCamera");
    camera.gameObject().AddComponent<Engine::CameraBrain>();
    container.BindInstance(camera);
    // Follows the camera's binding, so this step can already resolve the camera.
    Gameplay::World::Install(container, InstallStep::MainCamera);

    auto& canvas = AddObject<Engine::Ui::Canvas>("HudCanvas");
    // Fitted before it is bound and before the HUD objects step, so those objects meet a canvas
    // already sized to the screen.
    canvas.FitScreen();
    container.BindInstance(canvas);
    UI::Install(container, InstallStep::HudObjects);

    // Bound with its disposal so that the train and the world go before the scope's services.
    container.BindInstance(AddObject<GameStartup>("GameStartup"), Form::SelfAndInterfaces);
    UI::Install(container, InstallStep::HudManager);
    Services::Install(container, InstallStep::UiInput);
    UI::Install(container, InstallStep::HudScreens);
    container.BindTo<TrainArea::Stats::IFloatingTexts, FloatingTextsAdapter>(When::FirstUse);
    Gameplay::World::Install(container, InstallStep::WorldObjects);
    Flow::Install(container, InstallStep::TutorialArrow);
    UI::Install(container, InstallStep::DevPanel);
    Services::Install(container, InstallStep::InputHandler);
    Gameplay::World::Install(container, InstallStep::Audio);
}

// Interleaves the subsystems' steps instead of finishing one subsystem at a time; the train alone
// has four steps here, from Upgrades to Nitro. Keep the sequence when inserting a new step.
void SceneInstaller::BindServices(Container& container) {
    Services::Install(container, InstallStep::Scenes);
    TrainArea::Install(container, InstallStep::Upgrades);
    Flow::Install(container, InstallStep::Tutorial);
    // The tutorial names only these two interfaces; the quests and the guidance reach it through
    // adapters.
    container.BindTo<Flow::ITutorialQuests, TutorialQuestsAdapter>(When::FirstUse);
    container.BindTo<Flow::ITutorialGuidance, TutorialGuidanceAdapter>(When::FirstUse);
    Economy::Install(container, InstallStep::Purchases);
    UI::Install(container, InstallStep::Windows);
    TrainArea::Install(container, InstallStep::TrainServices);
    Economy::Install(container, InstallStep::AdsAndBoosters);
    Quests::Install(container, InstallStep::Quests);
    Stations::Install(container, InstallStep::Progression);
    Gameplay::World::Install(container, InstallStep::Arrows);
    Economy::Install(container, InstallStep::AdsAdapter);
    TrainArea::Install(container, InstallStep::Capacity);
    container.BindTo<Flow::ILocationSkinOffer, LocationSkinOfferAdapter>(When::FirstUse);
    Flow::Install(container, InstallStep::Welcome);
    // The location menu's model is a shared service that takes the HUD's screen, which nothing
    // under the HUD may name: bound here.
    container.Bind<::Game::Assets::App::Scripts::Runtime::Gameplay::Locations::SelectLocatioManager>(Form::SelfAndInterfaces);
    Data::Install(container, InstallStep::Saving);
    Services::Install(container, InstallStep::Connectivity);
    TrainArea::Install(container, InstallStep::Nitro);
    Economy::Install(container, InstallStep::Wallet);
}

// Binds the template library first, then each subsystem's factories, then the three adapters the
// location world relies on.
void SceneInstaller::BindFactories(Container& container) {
    // The code-built templates the start sequence and the factories instance: the train, its cars,
    // the location worlds and every subsystem's views.
    container.BindFactory<Engine::TemplateLibrary>([](Container& c) {
        // The config comes from the container handed to the lambda, which captures nothing, so
        // MainConfig must be resolvable whenever the container calls it.
        const auto& config = c.Resolve<Data::Configs::MainConfig>();
        auto library = std::make_unique<Engine::TemplateLibrary>();
        // Nine subsystems add their templates to the same library before it is handed over, so a
        // consumer never sees it half filled. A subsystem with new templates needs its own call in
        // this list.
        Services::RegisterTemplates(*library, config);
        Gameplay::World::RegisterTemplates(*library, config);
        TrainArea::RegisterTemplates(*library, config);
        Stations::RegisterTemplates(*library, config);
        Quests::RegisterTemplates(*library, config);
        Flow::RegisterTemplates(*library, config);
        Leaderboard::RegisterTemplates(*library, config);
        Customization::RegisterTemplates(*library, config);
        UI::RegisterTemplates(*library, config);
        // Returning the unique_ptr passes ownership out of the lambda; no reference to the library
        // is kept here.
        return library;
    });
    Stations::Install(container, InstallStep::Factories);
    UI::Install(container, InstallStep::Factories);
    Gameplay::World::Install(container, InstallStep::Factories);
    Services::Install(container, InstallStep::Factories);
    Customization::Install(container, InstallStep::Factories);
    // What the location world asks of the save, the HUD and the analytics.
    container.BindTo<Gameplay::World::IMapLocationData, MapLocationDataAdapter>(When::FirstUse);
    container.BindTo<Gameplay::World::IMapPresentation, MapPresentationAdapter>(When::FirstUse);
    container.BindTo<Gameplay::World::IMapAnalytics, MapAnalyticsAdapter>(When::FirstUse);
}

// The last of the helpers Build calls, so the systems are registered after the services and the
// factories, but still before the feature steps such as skins, autopilot and the leaderboard.
void SceneInstaller::BindSystems(Container& container) {
    Economy::Install(container, InstallStep::EconomySystems);
    Flow::Install(container, InstallStep::Systems);
    Customization::Install(container, InstallStep::Systems);
    TrainArea::Install(container, InstallStep::StatModifiers);
}

}  // namespace Game::Runtime::Boot
