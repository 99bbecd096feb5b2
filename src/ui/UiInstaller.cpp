/*
 * Registers the UI's objects in the dependency container, one install step at a time. The
 * presentation step binds the presenter classes, the autopilot step binds a factory for the nitro
 * view, and the leaderboard step builds its views at once and binds the finished instances. The
 * steps differ in what they need: the leaderboard step resolves the gameplay screen immediately,
 * while the nitro factory puts that off until it is used.
 */
#include "ui/UiInstaller.h"

#include "frame/config/MainConfig.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/mode/IGameModeSwitcher.h"
#include "train/nitro/NitroService.h"
#include "ui/hud/HudManager.h"
#include "ui/windows/WindowManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/GameplayScreen.h"
#include "ui/hud/LeaderboardEventButtonView.h"
#include "ui/hud/idle/NitroViewFactory.h"
#include "ui/presenters/IdleUpgradePanelPresentation.h"
#include "ui/presenters/LevelUpPresentation.h"
#include "ui/presenters/NotEnoughGemsPresentation.h"
#include "ui/presenters/OfferPopupPresentation.h"
#include "ui/presenters/OfflineEarningsPresentation.h"
#include "ui/presenters/PurchasesPresentation.h"
#include "ui/presenters/RewardPresentation.h"
#include "ui/windows/leaderboard/LeaderboardEventUnlockedWindow.h"
#include "ui/windows/progress/ProgressionTaskPresentation.h"
#include "ui/windows/quests/EventQuestFailPresentation.h"
#include "ui/windows/quests/EventQuestStartPresentation.h"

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
    // Bound under its interfaces as well, so code can ask for it without naming the concrete
    // class.
    container.Bind<IdleUpgradePanelPresentation>(Form::SelfAndInterfaces);
}

// GameplayScreen must be resolvable before this runs, because both views are built inside its
// hierarchy.
void BindLeaderboard(Container& container) {
    // The event's button on the gameplay screen and its full-screen window, under the pop-ups.
    auto& gameplay = container.Resolve<GameplayScreen>();
    auto& screen = *gameplay.gameObject().GetComponent<Engine::Ui::RectTransform>();
    // The button is built and bound only if the screen has this node; the window below does not
    // depend on it.
    if (auto* main = gameplay.transform().Find("SafeArea/MainElements"))
        container.BindInstance(LeaderboardEventButtonView::Build(*main->gameObject().GetComponent<Engine::Ui::RectTransform>()));
    auto& eventWindow = LeaderboardEventUnlockedWindow::Build(screen);
    // Taking over the sibling index of the windows root is what places this window beneath the
    // pop-ups.
    eventWindow.transform().SetSiblingIndex(gameplay.WindowsRoot().GetSiblingIndex());
    container.BindInstance(eventWindow);
}
}  // namespace

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::Presentation:
            BindPresentation(container);
            break;
        case InstallStep::Autopilot:
            // The lambda runs at first use, so the gameplay screen's nitro root and the main
            // config are looked up then and need not be available during this step.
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
        // Steps with no UI part pass through without effect, so a caller may hand over any step.
        default:
            break;
    }
}

}  // namespace Game::Runtime::UI
