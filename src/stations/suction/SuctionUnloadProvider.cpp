/*
 * Empties the train at a station: Begin arms a run, and an OnUpdate whose timer has run out moves
 * one passenger from train to station. The run ends at the first failed TryUploadOneUnit.
 */
#include "stations/suction/SuctionUnloadProvider.h"

#include "platform/core/Time.h"
#include "stations/StationController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/TrainSeatRegistry.h"

namespace Game::Runtime::Gameplay::Stations {

void SuctionUnloadProvider::Begin(Train::TrainWorldInteractor& train) {
    _train = &train;
    _releaseTimer = 0.0f;
    _active = true;
}

void SuctionUnloadProvider::OnUpdate() {
    if (!_active || !_train) return;
    _releaseTimer -= Engine::Time::DeltaTime();
    if (_releaseTimer > 0.0f) return;
    Train::Stats::UnitTravelCard card;
    if (!_train->TryUploadOneUnit(_stationController.ID(), card)) {
        _active = false;
        return;
    }
    Engine::Transform* seat = _seats.TakeSeatFor(_stationController.ID());
    _stationController.EjectSuctionUnit(card, seat);
    // Set afresh, without carrying over the overshoot, so a 0.05 second frame still releases one
    // passenger, not five.
    _releaseTimer = WAVE_INTERVAL;
}

void SuctionUnloadProvider::Reset() {
    _train = nullptr;
    _active = false;
    _releaseTimer = 0.0f;
}

}  // namespace Game::Runtime::Gameplay::Stations
