#include "app/ScriptedProgress.h"
#include "app/SceneServices.h"
#include "app/ScriptedQuests.h"

#include "composition/GameStartup.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/upgrades/UpgradeManager.h"
#include "ui/buttons/UIButton.h"
#include "hud/windows/progress/ProgressHud.h"
#include "stations/ui/ProgressionView.h"
#include "stations/ui/ProgressionWidget.h"
#include "train/mode/IGameModeSwitcher.h"
#include "hud/windows/progress/StationMenuPopup.h"
#include "hud/windows/progress/StationMenuWidget.h"
#include "hud/windows/progress/TrainUpgradeStationWidget.h"
#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "world/depot/TrainUpgradeStation.h"

#include <limits>

namespace Game::App {

using Runtime::Gameplay::Stations::StationController;
using Runtime::UI::UIButton;

namespace {
// Long enough for a pop-in or a slide to settle before the next press.
constexpr float TapPause = 0.5f;
constexpr int32_t MaxDepotBuys = 3;

// A player saving for the running quest's build does not pay another station's upgrade with a
// resource that build needs, when paying would leave less of it than the build asks. Coins come
// in all the time; a resource only at the few stations that make it.
bool SpendsWhatTheQuestBuildNeeds(const Runtime::Gameplay::Stations::ProgressionTask* upgrade) {
    const auto* build = ScriptedQuests::BuildAwaitingResources();
    auto* wallet = SceneService<Runtime::Data::Providers::TrainStatsDataProvider>();
    if (!upgrade || !build || upgrade == build || !wallet) return false;
    for (const auto& cost : upgrade->Resources()) {
        if (cost.Required.Type == Runtime::Data::ResourceType::Coin) continue;
        for (const auto& need : build->Resources())
            if (need.Required.Type == cost.Required.Type &&
                wallet->Resources.Get(cost.Required.Type) - cost.Required.Amount < need.Required.Amount)
                return true;
    }
    return false;
}
}  // namespace

Runtime::UI::ProgressHud* ScriptedProgress::Hud() { return SceneService<Runtime::UI::ProgressHud>(); }

bool ScriptedProgress::Tap(UIButton* button) {
    if (!button || !button->gameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    auto* rect = button->gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return false;
    const glm::vec4 r = rect->ScreenRect();
    _tap = glm::vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    Engine::Log::Info("[ScriptedPlayer] Taps {} at {:.2f} s", button->gameObject().Name(), Engine::Time::UnscaledTimeSinceStart());
    _wait = TapPause;
    return true;
}

std::optional<glm::vec2> ScriptedProgress::TakeTap() {
    auto tap = _tap;
    _tap.reset();
    return tap;
}

void ScriptedProgress::Reset() {
    _station = nullptr;
    _step = Step::None;
    _wait = 0.0f;
    _tap.reset();
}

bool ScriptedProgress::AtStation(StationController& station, float deltaTime) {
    if (&station != _station) {
        _station = &station;
        _step = Step::None;
        _wait = TapPause;  // the widgets pop in as the train stops
    }
    auto* hud = Hud();
    // Done once the menu has slid away: a hold coming down on it would not drive the train.
    if (_step == Step::Done) return hud && hud->Menu().gameObject().ActiveInHierarchy();
    if (_wait > 0.0f) {
        _wait -= deltaTime;
        return true;
    }
    if (!hud) return false;
    auto& menu = hud->Menu();
    switch (_step) {
        case Step::None:
            if (!station.IsActive()) {
                // A station to buy: its build widget's button lights up once the resources are there.
                for (auto* widget : hud->BuildWidgets()) {
                    if (!widget->IsShown() || !widget->View() || !widget->View()->Task()) continue;
                    if (widget->View()->Task() != station.UpgradeViewModel()->CurrentTask()) continue;
                    auto* run = widget->View()->RunButton();
                    if (run && run->IsInteractable() && Tap(run)) ++_buildsPressed;
                }
                _step = Step::Done;
                return _tap.has_value();
            }
            if (SpendsWhatTheQuestBuildNeeds(station.UpgradeViewModel() ? station.UpgradeViewModel()->CurrentTask() : nullptr)) {
                _step = Step::Done;
                return false;
            }
            for (auto* widget : hud->MenuWidgets())
                if (widget->Station() == &station && widget->IsShown() && widget->IsAlertShown() && Tap(widget->Button())) {
                    _step = Step::MenuOpening;
                    return true;
                }
            _step = Step::Done;
            return false;
        case Step::MenuOpening:
        case Step::MenuPay:
            if (!menu.IsOpen()) {
                _step = Step::Done;
                return false;
            }
            if (_step == Step::MenuOpening && menu.TaskView() && Tap(menu.TaskView()->RunButton())) {
                ++_buildsPressed;
                _step = Step::MenuClosing;
                return true;
            }
            _step = Step::MenuClosing;
            return true;
        case Step::MenuClosing:
            if (menu.IsOpen()) Tap(menu.CloseButton());
            _step = Step::Done;
            return true;
        case Step::Done: break;
    }
    return false;
}

bool ScriptedProgress::IsIdleDriving() {
    auto* switcher = SceneService<Runtime::Gameplay::GameMode::IGameModeSwitcher>();
    return switcher && switcher->CurrentMode() == Runtime::Gameplay::GameMode::GameMode::Idle;
}

bool ScriptedProgress::AnswerOffer(float deltaTime) {
    auto* hud = Hud();
    if (!hud || !hud->Menu().IsOpen()) {
        _offerPaid = false;
        return false;
    }
    if (_wait > 0.0f) {
        _wait -= deltaTime;
        return true;
    }
    auto& menu = hud->Menu();
    // The same saving as at a stop: an upgrade that would spend what the quest's build needs is left.
    if (!_offerPaid && menu.TaskView() && !SpendsWhatTheQuestBuildNeeds(menu.TaskView()->Task()) &&
        Tap(menu.TaskView()->RunButton())) {
        ++_buildsPressed;
        _offerPaid = true;
        return true;
    }
    Tap(menu.CloseButton());
    return true;
}

bool ScriptedProgress::AnswerOpenMenu(float deltaTime) {
    auto* hud = Hud();
    if (!hud || !hud->Menu().IsOpen()) {
        _offerPaid = false;
        return false;
    }
    // Behind another screen it cannot be touched; it is answered once it shows again.
    if (!hud->Menu().gameObject().ActiveInHierarchy()) return false;
    return AnswerOffer(deltaTime);
}

bool ScriptedProgress::AtDepot(Runtime::Gameplay::Train::TrainWorldInteractor&, float deltaTime) {
    auto* hud = Hud();
    if (!hud) return false;
    // The label hangs over the depot ahead; it goes once the train stands in the shed.
    if (auto* labelled = hud->DepotLabel().Target(); labelled && !_inDepot) _depot = labelled;
    auto* depot = _depot.Get();
    const bool inside = depot && depot->IsTrainInside();
    if (!inside) {
        _inDepot = false;
        _depotDone = false;
        return false;
    }
    if (!_inDepot) {
        // The label over the shed shows whether anything can be bought: stop only then.
        _inDepot = true;
        _depotDone = !hud->DepotLabel().IsAlertShown();
        _depotTime = 0.0f;
        _depotBuys = 0;
        _wait = 1.0f;
    }
    if (_depotDone) return false;
    _depotTime += deltaTime;
    if (_wait > 0.0f) {
        _wait -= deltaTime;
        return true;
    }
    auto& panel = hud->Upgrades();
    if (!panel.IsButtonsShown()) {
        if (_depotTime > 6.0f) _depotDone = true;
        return !_depotDone;
    }
    // The cheapest of the green buttons.
    Runtime::UI::UpgradeStatsButton* cheapest = nullptr;
    int64_t best = std::numeric_limits<int64_t>::max();
    auto* manager = Game::App::LiveStartup()->Scope()->TryResolve<Runtime::Gameplay::UpgradeSystem::UpgradeManager>();
    const Runtime::Data::UpgradeStatsType order[] = {Runtime::Data::UpgradeStatsType::Speed, Runtime::Data::UpgradeStatsType::Capacity,
                                            Runtime::Data::UpgradeStatsType::Income};
    for (size_t i = 0; i < 3 && manager; ++i) {
        if (!manager->IsAffordable(order[i])) continue;
        const int64_t cost = manager->NextCost(order[i]);
        if (cost < best) {
            best = cost;
            cheapest = &panel.Button(i);
        }
    }
    if (!cheapest || _depotBuys >= MaxDepotBuys || !Tap(cheapest->PriceButton())) {
        _depotDone = true;
        return false;
    }
    ++_depotBuys;
    ++_upgradesPressed;
    return true;
}

}  // namespace Game::App
