#pragma once
// The player's view states: driving (the camera follows the train, holding the screen drives),
// the overview (drag the view over the location) and the locations map. The HUD's buttons switch
// between them; every scene starts driving. Ticked each frame, its last state is left when the
// scene ends.
#include "platform/di/Hooks.h"
#include "train/input/GameState.h"
#include "train/input/LocationMapState.h"
#include "train/input/MapOverviewState.h"
#include "train/input/TrainControlState.h"

#include <memory>
#include <vector>

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::Player {

class PlayerController final : public Engine::Di::ITickable, public Engine::Di::IDisposable {
public:
    PlayerController(Engine::Di::Container& scope, Inputs::InputHandler& input) : _diContainer(scope), _input(input) {}

    // False, with one log line, when the scope has no train yet; the player then cannot drive.
    bool Init();
    void Tick() override;
    void Dispose() override;

    // Leaves the current state (even for itself) and enters the first state of type T.
    template <class T>
    void SwitchState() {
        FSM::GameState* next = nullptr;
        for (auto& state : _allStates)
            if (auto* typed = dynamic_cast<T*>(state.get())) {
                next = typed;
                break;
            }
        if (_currentState) _currentState->OnExit();
        _currentState = next;
        if (_currentState) _currentState->OnEnter();
    }

    FSM::GameState* CurrentState() const { return _currentState; }
    template <class T>
    bool IsIn() const {
        return dynamic_cast<T*>(_currentState) != nullptr;
    }
    FSM::State::TrainControlState* DrivingState() const;
    FSM::State::MapOverviewState* OverviewState() const;

private:
    Engine::Di::Container& _diContainer;
    Inputs::InputHandler& _input;
    std::vector<std::unique_ptr<FSM::GameState>> _allStates;
    FSM::GameState* _currentState = nullptr;
    bool _isInit = false;
};

}  // namespace Game::Runtime::Gameplay::Player
