#pragma once
// Takes the snapshot a warp is computed from, at the moment of the call: the train's seats, speed
// and income from its saved levels (no boosters, no skin), every open station in the world's
// order, and the length of the open lines that have an open station.
#include "economy/timewarp/ITimeWarpContextProvider.h"

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Providers {
class GameDataProvider;
class TrainStatsDataProvider;
}  // namespace Game::Runtime::Data::Providers
namespace Game::Runtime::Gameplay::World {
class MapController;
}

namespace Game::Runtime::Services::Economy {

class TimeWarpContextProvider final : public ITimeWarpContextProvider {
public:
    static constexpr float BoardingTimePerPassenger = 0.4f;

    TimeWarpContextProvider(Engine::Di::Container& container, Data::Providers::TrainStatsDataProvider& trainStats,
                            Data::Providers::GameDataProvider& gameData);

    TimeWarpContext BuildForCurrentLocation() override;
    static float GetBoardingTimePerPassenger() { return BoardingTimePerPassenger; }

private:
    Gameplay::World::MapController* World();

    Engine::Di::Container& _container;
    Data::Providers::TrainStatsDataProvider& _trainStats;
    Data::Providers::GameDataProvider& _gameData;
    Gameplay::World::MapController* _world = nullptr;
};

}  // namespace Game::Runtime::Services::Economy
