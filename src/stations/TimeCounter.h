#pragma once
// Wall-clock seconds between a start and a stop (or now, while running). The device clock may be
// set back; the count is then negative.
#include <cstdint>

namespace Game::Runtime::Gameplay::Stations {

class TimeCounter {
public:
    void Start();
    void Stop();
    int32_t Seconds() const;
    int32_t Minutes() const { return Seconds() / 60; }
    bool IsRunning() const { return _isRunning; }

private:
    double _startTime = 0.0;
    double _endTime = 0.0;
    bool _isRunning = false;
};

}  // namespace Game::Runtime::Gameplay::Stations
