#pragma once
// Suction unloading: the passengers bound for the station leave their seats one by one and jump
// onto the platform.
#include <cstdint>

namespace Game::Runtime::Gameplay::Train {
class TrainSeatRegistry;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train

namespace Game::Runtime::Gameplay::Stations {

class StationController;

class SuctionUnloadProvider final {
public:
    static constexpr float WAVE_INTERVAL = 0.01f;

    SuctionUnloadProvider(StationController& station, Train::TrainSeatRegistry& seats)
        : _stationController(station), _seats(seats) {}

    void Begin(Train::TrainWorldInteractor& train);
    void OnUpdate();
    bool IsComplete() const { return !_active; }
    void Reset();

private:
    StationController& _stationController;
    Train::TrainSeatRegistry& _seats;
    Train::TrainWorldInteractor* _train = nullptr;
    float _releaseTimer = 0.0f;
    bool _active = false;
};

}  // namespace Game::Runtime::Gameplay::Stations
