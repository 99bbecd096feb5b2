/*
 * Passes the light from one blinker to the next at a fixed interval. Update waits until Init has
 * lit the first one, and a null entry still takes its turn.
 */
#include "train/wagons/special/BlinkerOnWagon.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Game::Runtime::Gameplay::Train {

void BlinkerOnWagon::Init() {
    for (size_t i = 0; i < _blinkers.size(); ++i)
        if (_blinkers[i]) _blinkers[i]->SetActive(i == 0);
    _currentBlinkerIndex = 0;
    _time = 0.0f;
    _isInit = true;
}

void BlinkerOnWagon::Update() {
    if (!_isInit || _blinkers.empty()) return;
    _time += Engine::Time::DeltaTime();
    if (_time <= _switchTime) return;
    // Subtracting keeps the overshoot: 0.32 s against 0.3 s carries 0.02 s into the next turn.
    _time -= _switchTime;
    if (auto* current = _blinkers[static_cast<size_t>(_currentBlinkerIndex)]) current->SetActive(false);
    _currentBlinkerIndex = (_currentBlinkerIndex + 1) % static_cast<int32_t>(_blinkers.size());
    if (auto* next = _blinkers[static_cast<size_t>(_currentBlinkerIndex)]) next->SetActive(true);
}

}  // namespace Game::Runtime::Gameplay::Train
