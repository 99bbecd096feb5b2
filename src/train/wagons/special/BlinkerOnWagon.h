#pragma once
// The flashing signal lights of an emergency wagon: one light on at a time, in turn.
#include "platform/core/Component.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::Train {

class BlinkerOnWagon final : public Engine::Component {
public:
    std::vector<Engine::GameObject*> _blinkers;  // one per light, designer-set
    float _switchTime = 0.3f;

    void Init();
    bool IsStarted() const { return _isInit; }
    int32_t CurrentBlinkerIndex() const { return _currentBlinkerIndex; }

protected:
    void Update() override;

private:
    float _time = 0.0f;
    int32_t _currentBlinkerIndex = 0;
    bool _isInit = false;
};

}  // namespace Game::Runtime::Gameplay::Train
