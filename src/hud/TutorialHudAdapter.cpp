/*
 * Answers the tutorial's questions about the HUD by looking up the matching widget at the moment
 * of the call. It keeps only references to the gameplay screen and the container, so both must
 * outlive it, and no widget is cached between calls. Lookups that find nothing give null, an empty
 * subscription, an empty optional or a fallback position, depending on the call.
 */
#include "hud/TutorialHudAdapter.h"

#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "hud/ResourcesStatsViewPanel.h"
#include "hud/TrainStatsViewPanel.h"
#include "hud/UnitsCounter.h"
#include "hud/idle/NitroViewBase.h"
#include "hud/idle/TapFeverEnergyIndicatorView.h"
#include "hud/path/SelectPathViewPanel.h"
#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "platform/di/Container.h"
#include "ui/buttons/UIButton.h"

#include <memory>

namespace Game::Runtime::UI {

namespace {

using Indicator = Gameplay::UI::TapFever::TapFeverEnergyIndicatorView;

// The seats button of the upgrade row: its second button (speed, seats, income).
constexpr size_t kSeatsButton = 1;

}  // namespace

// Resolved from the container on each call, so building the adapter does not need the upgrade view
// to exist yet.
UpgradeStatsButton& TutorialHudAdapter::SeatsButton() const {
    return _container.Resolve<UpgradeStatsView>().Button(kSeatsButton);
}

// Callers must expect null: the HUD buttons, the mode view or the indicator may not be there when
// a step asks.
Engine::Component* TutorialHudAdapter::Find(Target target) const {
    switch (target) {
        case Target::SelectLocationButton: {
            auto* buttons = _gameplay.HudButtons();
            return buttons ? buttons->SelectLocationButton : nullptr;
        }
        case Target::ModeToggleButton: {
            // The toggle belongs to whichever mode view currently sits under the nitro root, so it
            // is searched for among the children by its base type.
            auto* view =
                _gameplay.NitroRoot().gameObject().GetComponentInChildren<Gameplay::UI::Nitro::NitroViewBase>();
            return view ? view->_button : nullptr;
        }
        case Target::TapFeverIndicator:
            return _gameplay.GetChildUIElement<Indicator>();
        case Target::SeatsUpgradeButton:
            return &SeatsButton();
        case Target::SeatsUpgradePrice:
            return SeatsButton().PriceButton();
    }
    // Reached only by a value that matches none of the cases above.
    return nullptr;
}

// Only the location button and the seats button report presses; for other targets the handler is
// never called and the subscription returned is empty.
Engine::Subscription TutorialHudAdapter::SubscribePressed(Target target, std::function<void()> handler) {
    switch (target) {
        case Target::SelectLocationButton:
            if (auto* buttons = _gameplay.HudButtons())
                return buttons->PressSelectLocationButtonEvent.Subscribe(handler);
            return {};
        case Target::SeatsUpgradeButton: {
            // A press of the button or of its gems price both count.
            auto& seats = SeatsButton();
            // Two events feed one handler but the caller gets a single subscription. The shared
            // pointers keep both alive inside the returned one, and releasing it resets the two
            // together.
            auto press = std::make_shared<Engine::Subscription>(seats.OnPressWidgetEvent.Subscribe(handler));
            auto gems = std::make_shared<Engine::Subscription>(seats.OnClickBuyByGems.Subscribe(handler));
            return Engine::Subscription([press, gems] {
                press->Reset();
                gems->Reset();
            });
        }
        default:
            return {};
    }
}

void TutorialHudAdapter::SetPulsating(Engine::Component& indicator, bool isPulsating) {
    // A component of another type is ignored, so a caller may pass on whatever Find returned once
    // it has checked for null.
    if (auto* view = dynamic_cast<Indicator*>(&indicator)) view->SetPulsating(isPulsating);
}

glm::vec3 TutorialHudAdapter::ModeToggleRootPosition() const { return _gameplay.NitroRoot().Position(); }

void TutorialHudAdapter::ShowGroup(Group group) {
    auto& groups = _gameplay.ElementGroups();
    switch (group) {
        case Group::FirstQuest:
            groups.ShowFirstQuestUI();
            break;
        case Group::SecondQuest:
            groups.ShowSecondQuestUI();
            break;
        case Group::ThirdQuest:
            groups.ShowThirdQuestUI();
            break;
        case Group::Main:
            groups.ShowMainUI();
            break;
    }
}

// Goes through the resources panel, which knows where each kind's row is; without a panel the
// gameplay screen's own position stands in.
glm::vec3 TutorialHudAdapter::ResourceCounterPosition(Data::ResourceType type) const {
    if (auto* panel = _gameplay.ResourcesStatsViewPanel()) return panel->GetResourcePosition(type);
    return _gameplay.transform().Position();
}

void TutorialHudAdapter::ShowPassengerCounter(bool isShown) {
    auto* stats = _gameplay.TrainStats();
    // The counter hangs off the train stats panel, so either link may be null and the call then
    // does nothing.
    auto* counter = stats ? stats->UnitsCounter() : nullptr;
    if (!counter) return;
    if (isShown)
        counter->Show();
    else
        counter->Hide();
}

// An empty optional means there is no route panel, which a caller can tell apart from a panel
// standing at the origin.
std::optional<glm::vec3> TutorialHudAdapter::SelectPathPanelPosition() const {
    if (auto* panel = _gameplay.GetChildUIElement<SelectPathViewPanel>()) return panel->UIPosition();
    return std::nullopt;
}

bool TutorialHudAdapter::IsSelectPathPanelShowing() const {
    auto* panel = _gameplay.GetChildUIElement<SelectPathViewPanel>();
    return panel && panel->IsShowing();
}

bool TutorialHudAdapter::IsUpgradeRowShown() const { return _container.Resolve<UpgradeStatsView>().IsButtonsShown(); }

}  // namespace Game::Runtime::UI
