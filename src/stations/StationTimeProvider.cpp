#include "stations/StationTimeProvider.h"

// The calculator header needs the configuration root before it.
#include "frame/config/MainConfig.h"
#include "train/stats/GameStatsCalculator.h"

namespace Game::Runtime::Gameplay::Stations {

float StationTimeProvider::CalculateMultiplicator() const {
    return Services::Calculations::GameStatsCalculator::CalculateStationIncomeTimeMultiplicator(
        _timeCounter.Seconds(), _config.WaitTrainSecondsThreshold, _config.TimeStep, _config.MaxMultiplicatorValue);
}

}  // namespace Game::Runtime::Gameplay::Stations
