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
#include "hud/LocationMapScreen.h"
#include "hud/TutorialHudAdapter.h"
#include "hud/TutorialOverlayAdapter.h"
#include "hud/presenters/LevelUpPresentationAdapter.h"
#include "hud/presenters/OfflineEarningsPresentationAdapter.h"
#include "hud/windows/flow/WelcomeWindowAdapter.h"
#include "hud/windows/progress/ProgressionTaskPresentationAdapter.h"
#include "hud/windows/quests/EventQuestFailPresentationAdapter.h"
#include "hud/windows/quests/EventQuestStartPresentationAdapter.h"

#include <memory>

namespace Game::Runtime::UI {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

namespace {
void BindPresentation(Container& container) {
    container.Bind<RewardPresentation>();
    container.Bind<PurchasesPresentation>();
    container.Bind<ProgressionTaskPresentation>();
    container.Bind<NotEnoughGemsPresentation>();
    container.Bind<OfferPopupPresentation>();
    container.Bind<LevelUpPresentation>();
    container.Bind<OfflineEarningsPresentation>();
    container.Bind<EventQuestStartPresentation>();
    container.Bind<EventQuestFailPresentation>();
    container.Bind<IdleUpgradePanelPresentation>(Form::SelfAndInterfaces);
}

// What the flow asks of the HUD through its own interfaces: adapters over the HUD's objects, made
// when first asked for so that nothing is made earlier than before, and the locations map's screen.
void BindFlow(Container& container) {
    container.BindTo<Systems::ITutorialOverlay, TutorialOverlayAdapter>(When::FirstUse);
    container.BindTo<Systems::ITutorialHud, TutorialHudAdapter>(When::FirstUse);
    container.BindTo<Systems::ILevelUpPresentation, LevelUpPresentationAdapter>(When::FirstUse);
    container.BindTo<Systems::IOfflineEarningsPresentation, OfflineEarningsPresentationAdapter>(When::FirstUse);
    container.BindTo<Systems::IProgressionTaskPresentation, ProgressionTaskPresentationAdapter>(When::FirstUse);
    container.BindTo<Systems::IEventQuestStartPresentation, EventQuestStartPresentationAdapter>(When::FirstUse);
    container.BindTo<Systems::IEventQuestFailPresentation, EventQuestFailPresentationAdapter>(When::FirstUse);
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
}  // namespace

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::Presentation:
            BindPresentation(container);
            BindFlow(container);
            break;
        case InstallStep::Autopilot:
            container.BindFactory<Gameplay::UI::Nitro::NitroViewFactory>(
                [](Container& c) {
                    return std::make_unique<Gameplay::UI::Nitro::NitroViewFactory>(
                        c.Resolve<GameplayScreen>().NitroRoot(), c, c.Resolve<Data::Configs::MainConfig>());
                },
                Form::Self, When::FirstUse);
            break;
        case InstallStep::Leaderboard:
            BindLeaderboard(container);
            break;
        default:
            break;
    }
}

}  // namespace Game::Runtime::UI
