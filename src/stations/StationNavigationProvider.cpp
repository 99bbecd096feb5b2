/*
 * Finds a waiting spot for one passenger by trial. Each attempt draws one random point on the
 * station's current platform plane and accepts it when no other listed unit is within 1 m. The
 * coroutine repeats this once a frame, so a crowded or absent platform delays the walk instead of
 * failing it. The list is borrowed from the caller and read again after each wait, so it must
 * outlive the coroutine.
 */
#include "stations/StationNavigationProvider.h"

#include "platform/core/Transform.h"
#include "stations/StationController.h"
#include "stations/platform/PlatformPlane.h"
#include "stations/platform/UnitPlatform.h"
#include "stations/units/IUnit.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Stations {

Engine::Task<void> StationNavigationProvider::MoveToPlatformAsync(Units::IUnit* unit, Engine::CancellationToken token,
                                                                  const UnitList* units) {
    glm::vec3 point{0.0f};
    while (true) {
        if (token.IsCancellationRequested()) co_return;
        // The unit may have left during the wait; until this passes, its pointer is only compared,
        // not dereferenced.
        if (std::find(units->begin(), units->end(), unit) == units->end()) co_return;
        if (TryGetRandomPositionOnPlatform(point, *units, unit)) break;
        co_await Engine::Async::NextFrame(token);
    }
    unit->MoveTo(point, nullptr);
}

bool StationNavigationProvider::TryGetRandomPositionOnPlatform(glm::vec3& point, const UnitList& units,
                                                               const Units::IUnit* unit) const {
    point = glm::vec3(0.0f);
    auto* platform = _station.UnitPlatform();
    auto* plane = platform ? platform->Plane() : nullptr;
    if (!plane) return false;
    const glm::vec3 candidate = plane->GetRandomPoint();
    if (HasUnitToClose(candidate, units, unit)) return false;
    point = candidate;
    return true;
}

bool StationNavigationProvider::HasUnitToClose(const glm::vec3& point, const UnitList& units, const Units::IUnit* unit) {
    for (auto* other : units) {
        if (other == unit) continue;
        // Compares current positions, not destinations; exactly 1 m is far enough.
        if (glm::distance(other->MyTransform().Position(), point) < 1.0f) return true;
    }
    return false;
}

}  // namespace Game::Runtime::Gameplay::Stations
