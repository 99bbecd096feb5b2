#include "hud/HudInstaller.h"

#include "frame/config/MainConfig.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroService.h"
#include "hud/HudLayout.h"
#include "hud/HudManager.h"
#include "ui/windows/WindowManager.h"
#include "platform/ui/RectTransform.h"
#include "hud/GameplayScreen.h"
#include "hud/LocationMapScreen.h"
#include "hud/EconomyHudPlaces.h"
#include "leaderboard/ui/LeaderboardEventButtonView.h"
#include "hud/idle/NitroViewFactory.h"
#include "hud/presenters/IdleUpgradePanelPresentation.h"
#include "hud/presenters/LevelUpPresentation.h"
#include "hud/presenters/NotEnoughGemsPresentation.h"
#include "hud/presenters/OfferPopupPresentation.h"
#include "hud/presenters/OfflineEarningsPresentation.h"
#include "hud/presenters/PurchasesPresentation.h"
#include "hud/presenters/RewardPresentation.h"
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"
#include "hud/windows/progress/ProgressionTaskPresentation.h"
#include "hud/windows/quests/EventQuestFailPresentation.h"
#include "hud/windows/quests/EventQuestStartPresentation.h"
#include "hud/QuestHudBindings.h"
#include "hud/presenters/TimeWarpUsePresentation.h"
#include "hud/windows/UiTemplates.h"
#include "ui/floating/PopupFactory.h"
#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/ITimeWarpRewardGranter.h"
#include "economy/timewarp/TimeWarpActivationSystem.h"
#include "economy/wallet/LocationResourcesService.h"
#include "shared/factories/ItemGenerator.h"
#include "ui/windows/HudEventMediator.h"
#include "hud/HudBuilder.h"
#include "hud/QuestAreaWidget.h"
#include "hud/development/DevelopmentPanel.h"
#include "hud/windows/online/GdprWindow.h"
#include "hud/windows/progress/ProgressHud.h"
#include "hud/windows/progress/StationMenuPopup.h"
#include "hud/windows/progress/TrainUpgradeStationWidget.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "quests/world/IQuestAreaHint.h"
#include "ui/floating/PopupManager.h"
#include "hud/LocationMapScreen.h"
#include "hud/TutorialHudAdapter.h"
#include "hud/TutorialOverlayAdapter.h"
#include "hud/windows/flow/WelcomeWindowAdapter.h"

#include <memory>

namespace Game::Runtime::UI {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

namespace {
// The HUD the builder put on the scene's canvas.
HudManager& HudOn(Container& container) {
    return *container.Resolve<Engine::Ui::Canvas>().gameObject().GetComponentInChildren<HudManager>(true);
}

void BindScreens(Container& container) {
    auto& canvas = container.Resolve<Engine::Ui::Canvas>();
    auto& gameplay = *canvas.gameObject().GetComponentInChildren<GameplayScreen>(true);
    container.BindInstance<GameplayScreen, IWorldWidgetRegistry, IWindowsHost>(gameplay, Form::SelfAndInterfaces);
    // The quest areas' hint over the world is the screen's quest area widget.
    if (auto* questArea = gameplay.QuestArea())
        container.BindInstance<QuestAreaWidget, Gameplay::Quests::IQuestAreaHint>(*questArea, Form::Interfaces);
    auto& progressHud = ProgressHud::Build(gameplay);
    container.BindInstance(progressHud);
    container.BindInstance(progressHud.Upgrades(), Form::SelfAndInterfaces);
    container.BindInstance(progressHud.DepotLabel(), Form::SelfAndInterfaces);
    container.BindInstance(progressHud.Menu(), Form::SelfAndInterfaces);
    container.BindInstance(Engine::GameObject::Create("PopupManager", &canvas.transform()).AddComponent<PopupManager>(),
                           Form::SelfAndInterfaces);
}

void BindPresentation(Container& container) {
    container.Bind<RewardPresentation, Services::Economy::IRewardPresentation>(Form::SelfAndInterfaces);
    container.Bind<PurchasesPresentation, Services::Economy::IPurchasesPresentation>(Form::SelfAndInterfaces);
    container.Bind<ProgressionTaskPresentation, Systems::IProgressionTaskPresentation>(Form::SelfAndInterfaces);
    container.Bind<NotEnoughGemsPresentation, Services::Economy::INotEnoughGemsPresentation>(Form::SelfAndInterfaces);
    container.Bind<OfferPopupPresentation, Services::Economy::IOfferPopupPresentation>(Form::SelfAndInterfaces);
    container.Bind<LevelUpPresentation, Systems::ILevelUpPresentation>(Form::SelfAndInterfaces);
    container.Bind<OfflineEarningsPresentation, Systems::IOfflineEarningsPresentation>(Form::SelfAndInterfaces);
    container.Bind<EventQuestStartPresentation, Systems::IEventQuestStartPresentation>(Form::SelfAndInterfaces);
    container.Bind<EventQuestFailPresentation, Systems::IEventQuestFailPresentation>(Form::SelfAndInterfaces);
    container.Bind<IdleUpgradePanelPresentation>(Form::SelfAndInterfaces);
}

// What the flow asks of the HUD through its own interfaces beyond the presenters (which implement
// theirs themselves): adapters over the HUD's objects, made when first asked for so that nothing is
// made earlier than before, and the locations map's screen.
void BindFlow(Container& container) {
    container.BindTo<Systems::ITutorialOverlay, TutorialOverlayAdapter>(When::FirstUse);
    container.BindTo<Systems::ITutorialHud, TutorialHudAdapter>(When::FirstUse);
    container.BindTo<Systems::ILocationWelcomeWindow, WelcomeWindowAdapter>(When::FirstUse);
    if (auto* hud = container.TryResolve<HudManager>(); hud && hud->LocationMap())
        container.BindInstance<LocationMapScreen, Systems::ILocationMapScreen>(*hud->LocationMap(), Form::Interfaces);
}

void BindLeaderboard(Container& container) {
    // The event's button on the gameplay screen and its full-screen window, under the pop-ups.
    auto& gameplay = container.Resolve<GameplayScreen>();
    auto& screen = *gameplay.gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (auto* main = gameplay.transform().Find("SafeArea/MainElements"))
        // On the right under the location's growth, above the shop.
        container.BindInstance(LeaderboardEventButtonView::Build(HudLayout::GameplayScreen().Rect(
            "LeaderboardEventButton", *main->gameObject().GetComponent<Engine::Ui::RectTransform>())));
    auto& eventWindow = LeaderboardEventUnlockedWindow::Build(screen);
    eventWindow.transform().SetSiblingIndex(gameplay.WindowsRoot().GetSiblingIndex());
    container.BindInstance(eventWindow);
}

// What the train and the depot ask of the HUD, each through the interface its subsystem declares:
// the gameplay screen, the locations map's screen and the HUD's canvas.
void BindTrainAndDepotHud(Container& container) {
    auto& hud = container.Resolve<HudManager>();
    container.BindInstance<GameplayScreen, Gameplay::Train::ITrainHud, Gameplay::Customization::IDepotWindowHost>(
        container.Resolve<GameplayScreen>(), Form::Interfaces);
    if (auto* locationMap = hud.LocationMap())
        container.BindInstance<LocationMapScreen, Gameplay::Train::ILocationMapView>(*locationMap, Form::Interfaces);
    container.BindInstance<HudManager, Gameplay::Customization::IHudCanvas>(hud, Form::Interfaces);
}
}  // namespace

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::HudObjects: {
            HudBuilder::Build(container.Resolve<Engine::Ui::Canvas>());
            // The settings panel's consent button shows the notice over everything.
            auto& consentCanvas = Engine::GameObject::Create("ConsentCanvas").AddComponent<Engine::Ui::Canvas>();
            consentCanvas.SortOrder = 900;
            consentCanvas.FitScreen();
            Gameplay::UI::GdprWindow::Build(consentCanvas.Rect());
            break;
        }
        case InstallStep::HudManager:
            container.BindInstance(HudOn(container));
            break;
        case InstallStep::HudScreens:
            BindScreens(container);
            break;
        case InstallStep::DevPanel: {
            auto& devPanel =
                Gameplay::UI::Development::DevelopmentPanel::Build(container.Resolve<Engine::Ui::Canvas>().Rect());
            HudOn(container).SetDevPanel(&devPanel.gameObject());
            container.BindInstance(devPanel);
            break;
        }
        case InstallStep::Windows:
            // With its disposal: requests still queued when the scene ends are cancelled with it.
            container.Bind<WindowManager>(Form::SelfAndInterfaces);
            container.Bind<HudEventMediator>();
            break;
        case InstallStep::Factories:
            container.Bind<Services::Factories::PopupFactory>(Form::SelfAndInterfaces);
            break;
        case InstallStep::TimeWarp:
            // With its disposal: a warp whose window is still open when the scene ends is granted.
            container.Bind<TimeWarpUsePresentation>(Form::SelfAndInterfaces, When::FirstUse);
            break;
        case InstallStep::Presentation:
            BindTrainAndDepotHud(container);
            BindPresentation(container);
            // The economy's places on the HUD, read from the gameplay screen when first asked for.
            container.BindTo<Services::Economy::IEconomyHudPlaces, EconomyHudPlaces>(When::FirstUse);
            // What the quests and the stations ask of the HUD.
            BindQuestHud(container);
            BindFlow(container);
            break;
        case InstallStep::Autopilot:
            // The nitro controller makes its toggle through the factory's interface.
            container.BindFactory<Gameplay::UI::Nitro::NitroViewFactory, Gameplay::GameMode::Nitro::INitroViewFactory>(
                [](Container& c) {
                    return std::make_unique<Gameplay::UI::Nitro::NitroViewFactory>(
                        c.Resolve<GameplayScreen>().NitroRoot(), c, c.Resolve<Data::Configs::MainConfig>());
                },
                Form::SelfAndInterfaces, When::FirstUse);
            break;
        case InstallStep::Leaderboard:
            BindLeaderboard(container);
            break;
        default:
            break;
    }
}

void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    UiTemplates::Register(library);
    UiTemplates::RegisterHudItems(library, config.Factory);
}

}  // namespace Game::Runtime::UI
