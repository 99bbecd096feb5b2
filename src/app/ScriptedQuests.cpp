#include "app/ScriptedQuests.h"
#include "app/SceneServices.h"

#include "app/ScriptedWindows.h"

#include "composition/GameStartup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "quests/main/IIdleQuestStep.h"
#include "quests/main/QuestManager.h"
#include "stations/StationController.h"
#include "stations/progression/ProgressionTask.h"
#include "train/TrainController.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "hud/direction/DirectionControl.h"
#include "hud/path/SelectPathButton.h"
#include "hud/windows/online/RateUsWindow.h"
#include "stations/ui/ProgressionView.h"
#include "stations/ui/ProgressionWidget.h"
#include "platform/spline/SplineComputer.h"
#include "world/rail/JunctionSwitchPath.h"
#include "world/map/MapController.h"

#include <algorithm>
#include <cmath>

namespace Game::App {

namespace {
using namespace Runtime;
constexpr float TapPause = 1.0f;
// How long a train may push against a buffer before the player notices it goes nowhere.
constexpr float StuckSeconds = 3.0f;

Gameplay::Quests::IMainQuestWorker* ActiveQuest() {
    auto* quests = SceneService<Gameplay::Quests::QuestManager>();
    auto* runner = quests ? quests->MainRunner() : nullptr;
    if (!runner) return nullptr;
    for (auto* worker : runner->GetActiveQuests())
        if (worker->IsRunning() && !worker->IsCompleted()) return worker;
    return nullptr;
}

// A button a person can press: its middle is on the screen.
bool OnScreen(const glm::vec4& r) {
    const glm::vec2 size = Engine::Screen::Size();
    const glm::vec2 middle(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    return r.z > 0.0f && middle.x > 0.0f && middle.y > 0.0f && middle.x < size.x && middle.y < size.y;
}
}  // namespace

bool ScriptedQuests::TapButton(UI::UIButton* button) {
    if (!button || !button->gameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    auto* rect = button->gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return false;
    const glm::vec4 r = rect->ScreenRect();
    if (!OnScreen(r)) return false;
    // Where the button shows: its middle, else the part of it that nothing else covers (a
    // station's build widget can slide under the quest card).
    for (const glm::vec2 at : {glm::vec2(0.5f, 0.5f), glm::vec2(0.5f, 0.85f), glm::vec2(0.5f, 0.15f), glm::vec2(0.15f, 0.5f),
                               glm::vec2(0.85f, 0.5f)}) {
        const glm::vec2 point(r.x + r.z * at.x, r.y + r.w * at.y);
        Engine::GameObject* hit = Engine::Ui::UiSystem::Raycast(point);
        if (!hit || !hit->transform().IsChildOf(button->transform())) continue;
        _tap = point;
        _wait = TapPause;
        return true;
    }
    return false;
}

bool ScriptedQuests::IsStuckAtRailEnd(float deltaTime) {
    auto* train = SceneService<Gameplay::Train::TrainController>();
    if (!train) {
        _lastDistance = -1.0;
        _pushingSeconds = 0.0f;
        return false;
    }
    // At the end of an open rail the locomotive keeps its speed but covers no distance.
    const double distance = train->DistanceTravelled();
    const bool pushing = _lastDistance >= 0.0 && train->CurrentSpeed() > 0.0f && std::abs(distance - _lastDistance) < 1e-4;
    _lastDistance = distance;
    _pushingSeconds = pushing ? _pushingSeconds + deltaTime : 0.0f;
    return _pushingSeconds > StuckSeconds;
}

void ScriptedQuests::Tick(float deltaTime) {
    _wait = std::max(0.0f, _wait - deltaTime);
    const bool stuck = IsStuckAtRailEnd(deltaTime);
    if (_wait > 0.0f || _tap) return;
    auto* screen = SceneService<UI::GameplayScreen>();
    if (!screen) return;
    if (auto* control = stuck ? screen->GetChildUIElement<UI::DirectionControl>() : nullptr; control && TapButton(control->_toggle)) {
        _pushingSeconds = 0.0f;
        Engine::Log::Info("[ScriptedPlayer] Turns the train round at the end of its rail at {:.2f} s",
                          Engine::Time::UnscaledTimeSinceStart());
        return;
    }
    // The rate-us request after the fifth quest: the player answers "later" and plays on.
    if (auto* window = _rateUs.Shown(); window && window->transform().IsChildOf(screen->transform()) &&
                                                         TapButton(window->NegativeButton())) {
        Engine::Log::Info("[ScriptedPlayer] Answers the rate-us request at {:.2f} s", Engine::Time::UnscaledTimeSinceStart());
        return;
    }
    auto* quest = ActiveQuest();
    auto* task = quest ? quest->ProgressionTask() : nullptr;
    // A line's build at its dead ends, or the build widget of the station the quest asks for.
    if (!quest || !task || !task->CanRun()) return;
    for (auto* widget : screen->gameObject().GetComponentsInChildren<UI::ProgressionWidget>(false)) {
        auto* view = widget->View();
        if (!view || view->Task() != task) continue;
        if (!TapButton(view->RunButton())) continue;
        ++_buildsPaid;
        Engine::Log::Info("[ScriptedPlayer] Taps the build of {} at {:.2f} s", quest->QuestId(),
                          Engine::Time::UnscaledTimeSinceStart());
        return;
    }
}

const Gameplay::Stations::ProgressionTask* ScriptedQuests::BuildAwaitingResources() {
    auto* quest = ActiveQuest();
    const auto* task = quest ? quest->ProgressionTask() : nullptr;
    return task && task->State() == Gameplay::Stations::ProgressionTask::TaskState::Resources ? task : nullptr;
}

std::optional<glm::vec2> ScriptedQuests::TakeTap() {
    auto tap = _tap;
    _tap.reset();
    return tap;
}

UI::SelectPathButton* ScriptedQuests::PreferredWay(const std::vector<UI::SelectPathButton*>& buttons) const {
    for (auto* button : buttons)
        if (button->Data().IsQuestDirection) return button;
    auto* step = dynamic_cast<Gameplay::Quests::IIdleQuestStep*>(ActiveQuest());
    const auto wish = step ? step->GetIdleStep() : Gameplay::Quests::IdleStep::None();
    auto* map = SceneService<Gameplay::World::MapController>();
    auto* train = SceneService<Gameplay::Train::TrainController>();
    if (!wish.Target || !map || !train) return nullptr;
    // Sent for a resource: each way's button shows its next station and what that station makes;
    // the player takes the way to that station, else one to a station making the same.
    if (auto* station = wish.CenterStop ? nullptr : wish.Target->gameObject().GetComponent<Gameplay::Stations::StationController>()) {
        for (auto* button : buttons)
            if (button->Data().Station == station) return button;
        for (auto* button : buttons)
            if (button->Data().Station && button->Data().NextStationResource == station->ResourcesProduce().Type)
                return button;
    }
    // The target's own object or the nearest one above it that has a component (a station's platform point).
    const Engine::Component* target = nullptr;
    for (auto* t = wish.Target; t && !target; t = t->Parent()) target = t->gameObject().GetComponent<Engine::Component>();
    if (!target) return nullptr;
    if (const auto* path = map->GetPathManager().FindPath(train->RailPlace(), *target)) {
        for (auto* button : buttons)
            if (button->Data().PathNode && std::find(path->begin(), path->end(), button->Data().PathNode) != path->end())
                return button;
        return nullptr;
    }
    // No way on the rail graph (a line's dead end has no node of its own): the way whose rail
    // runs nearest to the target, as a person reading the map would take.
    UI::SelectPathButton* nearest = nullptr;
    float best = 0.0f;
    const glm::vec3 goal = wish.Target->Position();
    for (auto* button : buttons) {
        const auto& bridge = button->Data().Bridge;
        auto* rail = bridge.path ? bridge.path->GetSpline(bridge.to) : nullptr;
        if (!rail) continue;
        const glm::vec3 d = rail->Project(goal).position - goal;
        const float distance = glm::dot(d, d);
        if (!nearest || distance < best) {
            nearest = button;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace Game::App
