#include "app/ScriptedPlayer.h"

#include "platform/input/Input.h"
#include "stations/BoardingPassengersProvider.h"
#include "stations/StationController.h"
#include "train/interactor/TrainWorldInteractor.h"

namespace Game::App {

using Runtime::Gameplay::Stations::StationController;

void ScriptedPlayer::Install(Runtime::Gameplay::Train::TrainWorldInteractor& train, glm::vec2 touchPoint,
                             float maxStopSeconds) {
    Uninstall();
    _train = &train;
    _touchPoint = touchPoint;
    _maxStopSeconds = maxStopSeconds;
    _phase = Phase::Holding;
    _subscriptions += train.TrainCenteredAtStationEvent.Subscribe([this](StationController* station) {
        if (_phase != Phase::Holding || !station || !station->IsActive()) return;
        _station = station;
        _phase = Phase::Stopping;
        _stopReported = false;
        _stopTime = 0.0f;
    });
    _subscriptions += train.TrainStopAtStationEvent.Subscribe([this](StationController* station) {
        if (station == _station) _stopReported = true;
    });
}

void ScriptedPlayer::Uninstall() {
    _subscriptions.Clear();
    _train = nullptr;
}

bool ScriptedPlayer::IsBoardingDone() const {
    if (!_station || !_train) return true;
    if (_station->IsBoardingLocked() || _train->IsTrainFull()) return true;
    // Done when nobody is left waiting, or nobody left is queued for a door any more.
    return _station->OutCount() == 0;
}

void ScriptedPlayer::Tick(float deltaTime) {
    if (!_train) return;
    switch (_phase) {
        case Phase::Holding: break;
        case Phase::Stopping:
            _stopTime += deltaTime;
            if (_stopReported) _phase = Phase::Boarding;
            break;
        case Phase::Boarding:
            _stopTime += deltaTime;
            if (IsBoardingDone() || _stopTime > _maxStopSeconds) {
                ++_stops;
                _phase = Phase::Holding;
            }
            break;
    }
    // Also give up a stop that never came (no door over the platform).
    if (_phase == Phase::Stopping && _stopTime > _maxStopSeconds) _phase = Phase::Holding;

    const bool wantDown = _phase == Phase::Holding;
    std::vector<Engine::Touch> touches;
    if (wantDown) {
        touches.push_back({0, _touchPoint, {0.0f, 0.0f}, _touchDown ? Engine::TouchPhase::Stationary : Engine::TouchPhase::Began});
    } else if (_touchDown) {
        touches.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
    }
    _touchDown = wantDown;
    Engine::Input::SetFrame(std::move(touches));
}

}  // namespace Game::App
