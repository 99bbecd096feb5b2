/*
 * Finds services in the container on demand and gathers one navigation wish per pass, which is
 * then sent to the train. Tick has to run before the rules, since it clears the wish and the hold
 * request and picks the quest worker they read. Rules compete through SetNavigation by priority,
 * and Commit passes the surviving wish to the interactor and the train controller.
 */
#include "train/autopilot/AutopilotContext.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "quests/main/QuestManager.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/mode/IDeliveryModeProvider.h"
#include "stations/IStationMenu.h"
#include "train/ITrainHud.h"
#include "train/upgrades/IUpgradePanel.h"
#include "world/map/MapController.h"
#include "world/depot/TrainUpgradeStation.h"

#include <glm/geometric.hpp>

namespace Game::Runtime::Gameplay::GameMode::Autopilot {

namespace {
template <class T>
T* Lazy(Engine::Handle<T>& cached, Engine::Di::Container& container) {
    // An empty handle is looked up again on the next call, so a service that appears late is still
    // found. Until then the result is null, which callers have to check.
    if (!cached) cached = container.TryResolve<T>();
    return cached.Get();
}
}  // namespace

AutopilotContext::AutopilotContext(Engine::Di::Container& container, Quests::QuestManager& questManager)
    : _container(container), _questManager(questManager) {}

Train::TrainController* AutopilotContext::Train() { return Lazy(_train, _container); }
Train::TrainWorldInteractor* AutopilotContext::Interactor() { return Lazy(_interactor, _container); }
World::MapController* AutopilotContext::MapController() { return Lazy(_mapController, _container); }
Train::ITrainHud* AutopilotContext::GameplayScreen() { return Lazy(_gameplayScreen, _container); }
UpgradeSystem::IUpgradePanel* AutopilotContext::UpgradeStats() { return Lazy(_upgradeStats, _container); }
// Not cached: the menu is a scene object of the HUD and the lookup is one per pass.
Stations::IStationMenu* AutopilotContext::StationMenu() { return _container.TryResolve<Stations::IStationMenu>(); }

DeliveryType AutopilotContext::ActiveDeliveryType() {
    if (!_deliveryModeProvider) _deliveryModeProvider = _container.TryResolve<IDeliveryModeProvider>();
    // Without a provider the type reads as General, and the lookup is repeated on the next call.
    return _deliveryModeProvider ? _deliveryModeProvider->ActiveDeliveryType() : DeliveryType::General;
}

void AutopilotContext::Tick() {
    HoldRequested = false;
    _navTarget = nullptr;
    _navCenterStop = false;
    // The lowest int lets the first wish of the pass win whatever its priority.
    _navPriority = INT_MIN;
    ActiveWorker = ResolveActiveWorker();
}

Quests::IMainQuestWorker* AutopilotContext::ResolveActiveWorker() {
    auto* runner = _questManager.MainRunner();
    if (!runner || !_questManager.IsRunning()) return nullptr;
    // The first running, uncompleted worker in list order wins; later ones are ignored.
    for (auto* worker : runner->GetActiveQuests())
        if (worker && worker->IsRunning() && !worker->IsCompleted()) return worker;
    return nullptr;
}

void AutopilotContext::SetNavigation(Engine::Transform* target, bool centerStop, int priority) {
    // Equal priority replaces the earlier wish, so the later of two wishes at 0 stands, while a 0
    // after a 5 is dropped. A null target counts as a wish too and can displace a real one.
    if (priority < _navPriority) return;
    _navTarget = target;
    _navPriority = priority;
    _navCenterStop = centerStop;
}

bool AutopilotContext::HasArrived(const glm::vec3& point) {
    auto* interactor = Interactor();
    if (!interactor || interactor->IsMoving()) return false;
    const glm::vec3 d = point - interactor->TrainCenterPosition();
    // Comparing squares avoids a root: an offset of (3, 0, 4) gives 25 and just counts as arrived.
    return glm::dot(d, d) <= ArriveDistanceSqr;
}

Train::TrainUpgradeStation* AutopilotContext::GetNearestUpgradeStation() {
    auto* interactor = Interactor();
    auto* map = MapController();
    if (!interactor || !map) return nullptr;
    const glm::vec3 centre = interactor->TrainCenterPosition();
    Train::TrainUpgradeStation* best = nullptr;
    float bestDistance = 0.0f;
    for (auto* depot : map->UpgradeStations()) {
        if (!depot || !depot->gameObject().ActiveInHierarchy()) continue;
        const glm::vec3 d = depot->transform().Position() - centre;
        const float distance = glm::dot(d, d);
        // Testing best first admits the first active depot, so the initial distance of 0 is never
        // compared.
        if (!best || distance < bestDistance) {
            best = depot;
            bestDistance = distance;
        }
    }
    return best;
}

void AutopilotContext::Commit() {
    auto* interactor = Interactor();
    auto* train = Train();
    if (!interactor || !train) return;
    // The junction choice reads the target from the interactor once it steers by it.
    interactor->SetIdleNavigationTarget(_navTarget);
    // An empty stop is sent as well, so that a stop from an earlier pass does not linger.
    std::optional<glm::vec3> stop;
    if (_navCenterStop && _navTarget) stop = _navTarget->Position();
    train->SetIdleCenterStop(stop);
}

}  // namespace Game::Runtime::Gameplay::GameMode::Autopilot
