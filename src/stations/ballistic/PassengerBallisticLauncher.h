#pragma once
// Releases queued jumps at a fixed rate and moves every flying passenger along its arc once a
// frame. A unit has at most one jump queued or in the air; units are told apart by identity.
#include "platform/di/Hooks.h"
#include "stations/ballistic/BallisticLaunchRequest.h"

#include <deque>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {

class PassengerBallisticLauncher final : public Engine::Di::ITickable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::ITickable, Engine::Di::IDisposable>;

    // Launches per second; not positive: the whole queue starts in one frame.
    explicit PassengerBallisticLauncher(float launchesPerSecond);

    void Enqueue(BallisticLaunchRequest request);
    void Cancel(Units::IUnit& unit);
    void CompleteImmediately(Units::IUnit& unit);
    bool IsFlying(const Units::IUnit& unit) const;
    bool IsAirborne(const Units::IUnit& unit) const;

    void Tick() override;
    // Scene teardown: everything is forgotten, nobody is called back.
    void Dispose() override;

    float LaunchInterval() const { return _launchInterval; }
    size_t QueuedCount() const { return _queue.size(); }
    size_t AirborneCount() const { return _active.size(); }
    const std::vector<BallisticFlight>& ActiveFlights() const { return _active; }
    // Jumps released since the scene started.
    int64_t LaunchedCount() const { return _launched; }

private:
    void ReleaseQueued(float dt);
    void MoveFlights(float dt);
    void StartFlight(BallisticLaunchRequest& request);
    void FinishFlight(size_t index);
    static glm::vec3 Flatten(const glm::vec3& v);

    float _launchInterval = 0.0f;
    std::deque<BallisticLaunchRequest> _queue;
    std::vector<BallisticFlight> _active;
    std::vector<size_t> _finishedIndices;
    std::vector<BallisticLaunchRequest> _queueScratch;
    float _launchTimer = 0.0f;
    int64_t _launched = 0;
};

}  // namespace Game::Runtime::Gameplay::Stations
