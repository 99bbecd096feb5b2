#include "app/ScriptedFlow.h"
#include "train/TrainController.h"
#include "app/SceneServices.h"

#include "composition/GameStartup.h"
#include "frame/providers/LocationDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "train/input/PlayerController.h"
#include "train/input/TrainControlState.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "hud/HudManager.h"
#include "hud/LocationMapItemView.h"
#include "hud/LocationMapItemWidget.h"
#include "hud/LocationMapScreen.h"
#include "flow/ui/LocationExitWidget.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/ads/AdsButtonWindow.h"
#include "hud/windows/progress/ProgressionTaskWindow.h"
#include "hud/windows/flow/LevelUpWindow.h"
#include "hud/windows/flow/LocationMapItemWindow.h"
#include "hud/windows/flow/OfflineEarningsWindow.h"
#include "hud/windows/flow/WelcomeWindow.h"
#include "world/exit/LocationExitManager.h"
#include "world/map/MapController.h"

namespace Game::App {

namespace UI = Runtime::UI;

namespace {
constexpr float SettleSeconds = 0.8f;  // a window slides in before a person reads and taps it
constexpr float TaskOfferSeconds = 5.0f;  // a build offer the player reads and leaves
constexpr float TapSpacing = 0.5f;
// How long a window no answer of ours knows is left to the scripted player before it is closed.
constexpr float UnansweredSeconds = 4.0f;
// An ad offer of the HUD still open after this long is closed as well.
constexpr float AdOfferSeconds = 30.0f;

// A point of a UI element that a tap would hit now (its centre, or where asked: a dimmed
// background shows only beside the card it lies under); none while something else covers it.
// Points of a window's dimmed background that lie beside its card.
constexpr std::initializer_list<glm::vec2> BesideCard = {{0.5f, 0.03f}, {0.5f, 0.97f}, {0.03f, 0.5f}, {0.97f, 0.5f}};

std::optional<glm::vec2> HitPoint(Engine::Transform& element, std::initializer_list<glm::vec2> at = {{0.5f, 0.5f}}) {
    auto* rect = element.gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!rect || !element.gameObject().ActiveInHierarchy()) return std::nullopt;
    const glm::vec4 r = rect->ScreenRect();
    for (const glm::vec2 relative : at) {
        const glm::vec2 point{r.x + r.z * relative.x, r.y + r.w * relative.y};
        Engine::GameObject* hit = Engine::Ui::UiSystem::Raycast(point);
        if (hit && hit->transform().IsChildOf(element)) return point;
    }
    return std::nullopt;
}
}  // namespace

void ScriptedFlow::TapAt(Engine::Component* element) {
    if (element) TapAt(element->transform(), {{0.5f, 0.5f}});
}

void ScriptedFlow::TapAt(Engine::Transform& element, std::initializer_list<glm::vec2> at) {
    const auto point = HitPoint(element, at);
    if (!point) return;
    if (!_fingers) _fingers = std::make_unique<ScreenPointTaps>();
    _fingers->Tap(*point);
    _cooldown = TapSpacing;
    ++_taps;
}

bool ScriptedFlow::AnswerWindow(UI::BaseUIWindow& window) {
    if (_seenWindow != &window) {
        _seenWindow = &window;
        _seenFor = 0.0f;
    }
    if (_seenFor < SettleSeconds) return true;
    if (auto* levelUp = dynamic_cast<UI::LevelUpWindow*>(&window)) {
        if (_keepOpen == "level_up") return true;
        TapAt(levelUp->NoThanksButton());
        return true;
    }
    if (auto* offline = dynamic_cast<UI::OfflineEarningsWindow*>(&window)) {
        if (_keepOpen == "offline_earnings") return true;
        TapAt(offline->CloseButton());
        return true;
    }
    if (auto* welcome = dynamic_cast<UI::WelcomeWindow*>(&window)) {
        if (_keepOpen == "welcome") return true;
        TapAt(welcome->ContinueButton());
        return true;
    }
    // A build's shortcut offer (skip the time, get the resources) left standing: the player waits
    // the build out and drives on.
    if (auto* task = dynamic_cast<UI::ProgressionTaskWindow*>(&window)) {
        if (_seenFor < TaskOfferSeconds) return true;
        TapAt(task->CloseButton());
        return true;
    }
    // Any other window: the scripted player's own answers (an ad offer it takes, the offer it buys
    // when playing offline) come first; one still open after that is closed as a person closes
    // it, by its close button, else beside its card, else by the first button it offers.
    if (!_keepOpen.empty() || _seenFor < SettleSeconds + UnansweredSeconds) return true;
    // The HUD's ad offers are the scripted player's own: it takes the ad or closes them itself. One
    // left standing much longer than that (an offer with the no-ads pass inside) is closed, never
    // bought: by its close button, unless the train drives itself.
    const bool adOffer = dynamic_cast<UI::AdsButtonWindow*>(&window) != nullptr;
    // In idle driving the autopilot drives on under an open offer; by hand, the offer stops the
    // scripted driver, so it goes after a while.
    auto* train = SceneService<Runtime::Gameplay::Train::TrainController>();
    if (adOffer && (_seenFor < SettleSeconds + AdOfferSeconds || (train && train->IsIdleMode()))) return true;
    if (adOffer) {
        if (auto* close = window.CloseButton(); close && HitPoint(close->transform())) {
            if (_closingLogged != &window)
                Engine::Log::Info("[ScriptedFlow] Closing {} that nothing else answered", window.gameObject().Name());
            _closingLogged = &window;
            TapAt(close);
        }
        return true;
    }
    if (_closingLogged != &window) Engine::Log::Info("[ScriptedFlow] Closing {} that nothing else answered", window.gameObject().Name());
    _closingLogged = &window;
    if (auto* close = window.CloseButton(); close && HitPoint(close->transform())) {
        TapAt(close);
        return true;
    }
    if (auto* background = window.transform().Find("Background"); background && HitPoint(*background, BesideCard)) {
        TapAt(*background, BesideCard);
        return true;
    }
    for (auto* button : window.gameObject().GetComponentsInChildren<UI::UIButton>())
        if (button->IsInteractable() && HitPoint(button->transform())) {
            TapAt(button);
            return true;
        }
    return true;
}

bool ScriptedFlow::MoveOn() {
    auto* startup = Game::App::LiveStartup();
    auto* scope = startup->Scope();
    // Asked every frame, and nearly always answered by the location's level: that comes first.
    auto* locations = SceneService<Runtime::Data::Providers::LocationDataProvider>();
    if (!locations || !locations->IsMaxLevel() || !locations->HasNextLocationToOpen()) return false;
    auto* hud = scope->TryResolve<UI::HudManager>();
    auto* player = scope->TryResolve<Runtime::Gameplay::Player::PlayerController>();
    auto* windows = scope->TryResolve<UI::WindowManager>();
    if (!hud || !player || !windows) return false;
    const int32_t next = locations->NextLocationAbsoluteIndex();

    auto* screen = hud->LocationMap();
    if (screen && screen->IsActive()) {
        auto* card = screen->MapItemWindow();
        if (card && card->IsOpened()) {
            if (_seenWindow != card) {
                _seenWindow = card;
                _seenFor = 0.0f;
            }
            if (_seenFor < SettleSeconds) return true;
            if (card->Data().Id == next && card->MoveButton() && card->MoveButton()->IsInteractable())
                TapAt(card->MoveButton());
            else if (auto* background = card->transform().Find("Background"))
                // Not the one to travel to: a tap on the dimmed background beside the card closes it.
                TapAt(*background, BesideCard);
            return true;
        }
        for (auto* item : screen->Items())
            if (item->gameObject().ActiveSelf() && item->Widget().AbsoluteIndex() == next) {
                TapAt(item->Widget()._button);
                return true;
            }
        return false;
    }
    // From the driving view, with nothing else going on.
    auto* map = scope->TryResolve<Runtime::Gameplay::World::MapController>();
    if (!player->IsIn<Runtime::Gameplay::Player::FSM::State::TrainControlState>() || !windows->IsAllWindowsClosed() ||
        (map && map->IsShowLocationRunning()))
        return false;
    auto* gameplay = hud->Gameplay();
    auto* buttons = gameplay ? gameplay->HudButtons() : nullptr;
    // The train waiting in the open exit: leave by the sign's button.
    if (gameplay)
        for (auto* widget : gameplay->ExitWidgets())
            if (auto* exit = widget->Exit(); exit && exit->IsAvailable() && exit->NextLocationIndex == next) {
                TapAt(widget->Button());
                return true;
            }
    if (!buttons || !buttons->SelectLocationButton) return false;
    TapAt(buttons->SelectLocationButton);
    return true;
}

void ScriptedFlow::Tick(float deltaTime) {
    _cooldown -= deltaTime;
    _seenFor += deltaTime;
    auto* startup = Game::App::LiveStartup();
    auto* scope = startup && startup->IsInitialized() ? startup->Scope() : nullptr;
    if (!scope) {
        _seenWindow = nullptr;
        return;
    }
    if (_cooldown > 0.0f || (_fingers && !_fingers->IsIdle())) return;
    if (auto* windows = SceneService<UI::WindowManager>()) {
        const auto& open = windows->OpenedWindows();
        // The top window answers first; anyone else's window is not ours to touch.
        if (!open.empty()) {
            AnswerWindow(*open.back());
            return;
        }
    }
    if (_moveOn) MoveOn();
}

}  // namespace Game::App
