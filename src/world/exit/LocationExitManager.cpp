/*
 * Runs a location's gate from closed to open to left, and tells listeners when its state may have
 * changed. Update tracks the train only once the gate is active, so a train already waiting there
 * is noticed on the next update.
 */
#include "world/exit/LocationExitManager.h"

#include "world/exit/LocationExitView.h"

#include "platform/async/Awaitables.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Game::Runtime::Gameplay::Locations {

LocationExitView* LocationExitManager::View() const { return gameObject().GetComponent<LocationExitView>(); }

std::vector<Engine::GameObject*> LocationExitManager::GetNotActiveDecorations() const {
    auto* view = View();
    return view ? view->NotActiveDecorations : std::vector<Engine::GameObject*>{};
}

void LocationExitManager::TryActivate() {
    if (_isActive) return;
    _isActive = true;
    if (auto* view = View()) view->Activate();
    UpdateState();
}

Engine::Task<void> LocationExitManager::TryActivateAsync() {
    if (_isActive) co_return;
    // Set before the wait, so a second call during the show returns at once.
    _isActive = true;
    auto token = Engine::Async::LifetimeToken(*this);
    if (auto* view = View()) co_await view->ActivateAsync(token);
    UpdateState();
}

glm::vec3 LocationExitManager::WidgetPosition() const {
    return transform().Position() + glm::vec3(0.0f, WidgetHeight, 0.0f);
}

void LocationExitManager::LeaveLocation() {
    if (!IsAvailable()) return;
    if (NextLocationIndex < 0) {
        if (!_reportedNowhere)
            Engine::Log::Warning("[LocationExitManager] {} leads to no location; the train stays", gameObject().Name());
        // Warns once, and returns before the leaving flag is set, so the gate stays available.
        _reportedNowhere = true;
        return;
    }
    // Set before the events, so listeners already see the gate as unavailable and a repeated
    // request does nothing.
    _isPlayerLeaveLocation = true;
    UpdateState();
    PlayerExitLocationEvent.Invoke(NextLocationIndex);
}

void LocationExitManager::Update() {
    if (!_isActive || !TrainPoint) return;
    // Testing in local space lets the box turn with the gate.
    const glm::vec3 local = transform().InverseTransformPoint(TrainPoint());
    const bool inside = std::abs(local.x) <= TriggerHalfExtents.x && std::abs(local.y) <= TriggerHalfExtents.y &&
                        std::abs(local.z) <= TriggerHalfExtents.z;
    if (inside == _trainInside) return;
    _trainInside = inside;
    UpdateState();
}

}  // namespace Game::Runtime::Gameplay::Locations
