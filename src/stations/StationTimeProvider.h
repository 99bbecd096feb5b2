#pragma once
// How long the train has stayed away from a station, as an income multiplier.
#include "frame/config/StationConfig.h"
#include "stations/TimeCounter.h"

namespace Game::Runtime::Gameplay::Stations {

class StationTimeProvider {
public:
    explicit StationTimeProvider(const Data::Configs::StationConfig::TimeConfig& config) : _config(config) {}

    float CalculateMultiplicator() const;
    float TimeMultiplier() const { return CalculateMultiplicator(); }
    void OnStart() { _timeCounter.Start(); }
    void OnStop() { _timeCounter.Stop(); }
    const TimeCounter& Counter() const { return _timeCounter; }

private:
    Data::Configs::StationConfig::TimeConfig _config;
    TimeCounter _timeCounter;
};

}  // namespace Game::Runtime::Gameplay::Stations
