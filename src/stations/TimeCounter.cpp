/*
 * Stores a clock reading at start and at stop; a running count is measured against the present
 * moment on every call.
 */
#include "stations/TimeCounter.h"

#include "platform/core/Clock.h"

namespace Game::Runtime::Gameplay::Stations {

void TimeCounter::Start() {
    _isRunning = true;
    _startTime = Engine::Clock::UnixSecondsPrecise();
}

void TimeCounter::Stop() {
    _isRunning = false;
    _endTime = Engine::Clock::UnixSecondsPrecise();
}

int32_t TimeCounter::Seconds() const {
    const double end = _isRunning ? Engine::Clock::UnixSecondsPrecise() : _endTime;
    // The cast drops the fraction: 59.9 seconds count as 59.
    return static_cast<int32_t>(end - _startTime);
}

}  // namespace Game::Runtime::Gameplay::Stations
