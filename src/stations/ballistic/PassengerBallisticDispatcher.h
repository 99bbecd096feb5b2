#pragma once
// Turns a station's jump request into a timed launch: the flight time grows with the jump's
// length, the arc and the flight time get a little random spread.
#include "stations/ballistic/BallisticLaunchRequest.h"

namespace Game::Runtime::Gameplay::Stations {

class IPassengerBallisticUnit;
class PassengerBallisticLauncher;

class PassengerBallisticDispatcher final {
public:
    explicit PassengerBallisticDispatcher(PassengerBallisticLauncher& launcher) : _launcher(launcher) {}

    // distance01: the jump's length as a share of the longest jump.
    void RequestJump(IPassengerBallisticUnit& passenger, Engine::Transform& target, const glm::vec3& faceDirection,
                     BallisticLandedCallback onLanded, bool followTarget, float distance01);
    void RequestCancel(IPassengerBallisticUnit* passenger);
    void RequestComplete(IPassengerBallisticUnit* passenger);
    bool IsFlying(const Units::IUnit& unit) const;
    bool IsAirborne(const Units::IUnit& unit) const;

    PassengerBallisticLauncher& Launcher() const { return _launcher; }

private:
    PassengerBallisticLauncher& _launcher;
};

}  // namespace Game::Runtime::Gameplay::Stations
