/*
 * Stands between the stations and the launcher. A jump request is turned into concrete numbers
 * from the passenger's own config, the passenger is switched into its flight state, and the
 * request joins the launcher's queue. Cancelling, completing and state queries are passed on by
 * the unit that identifies the passenger.
 */
#include "stations/ballistic/PassengerBallisticDispatcher.h"

#include "platform/core/Random.h"
#include "stations/ballistic/IBallisticFlightUnit.h"
#include "stations/ballistic/PassengerBallisticLauncher.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Stations {

void PassengerBallisticDispatcher::RequestJump(IPassengerBallisticUnit& passenger, Engine::Transform& target,
                                               const glm::vec3& faceDirection, BallisticLandedCallback onLanded,
                                               bool followTarget, float distance01) {
    const auto& config = passenger.BallisticConfig();
    // Both draws happen even for a refused request, so the random sequence does not depend on it.
    const float durationJitter = Engine::Random::Range(-config.DurationJitter, config.DurationJitter);
    const float arcJitter = Engine::Random::Range(-config.ArcHeightJitter, config.ArcHeightJitter);
    Units::IUnit* unit = passenger.Unit();
    // A unit already queued or in the air is refused before its state is touched; the new onLanded
    // callback is dropped without being called.
    if (!unit || _launcher.IsFlying(*unit)) return;

    // The flight state begins here, not at launch, so a passenger still waiting in the queue is
    // already in it.
    passenger.BeginBallisticFlight();
    const float d = std::clamp(distance01, 0.0f, 1.0f);
    // Blends from MinDuration to Duration by distance: with 0.4 and 0.8, a half-length jump takes
    // 0.6 s before jitter. The floor of 0.05 keeps the launcher's division by the duration valid.
    const float duration =
        std::max(0.05f, config.MinDuration + d * (config.Duration - config.MinDuration) + durationJitter);
    const float arc = std::max(0.0f, config.ArcHeight + arcJitter);
    // The launcher divides by this share as well, so it must stay above zero.
    const float rotation = std::clamp(config.RotationTimeFraction, 0.05f, 1.0f);
    _launcher.Enqueue(
        BallisticLaunchRequest(unit, &target, faceDirection, std::move(onLanded), followTarget, duration, arc, rotation));
}

void PassengerBallisticDispatcher::RequestCancel(IPassengerBallisticUnit* passenger) {
    if (!passenger) return;
    if (Units::IUnit* unit = passenger->Unit()) _launcher.Cancel(*unit);
}

void PassengerBallisticDispatcher::RequestComplete(IPassengerBallisticUnit* passenger) {
    if (!passenger || !passenger->IsInBallisticState()) return;
    if (Units::IUnit* unit = passenger->Unit()) _launcher.CompleteImmediately(*unit);
}

bool PassengerBallisticDispatcher::IsFlying(const Units::IUnit& unit) const { return _launcher.IsFlying(unit); }
bool PassengerBallisticDispatcher::IsAirborne(const Units::IUnit& unit) const { return _launcher.IsAirborne(unit); }

}  // namespace Game::Runtime::Gameplay::Stations
