#pragma once
// One view state of the player: what touches do and what the screen shows while it is in force.
#include "platform/core/Event.h"

namespace Engine::Di {
class Container;
}
namespace Game::Inputs {
class InputHandler;
}
namespace Game::Runtime::Gameplay::Train {
class ITrainHud;
class TrainController;
}
namespace Game::Runtime::Gameplay::World {
class MapController;
class VirtualCameraController;
}  // namespace Game::Runtime::Gameplay::World

namespace Game::Runtime::Gameplay::Player {
class PlayerController;
}

namespace Game::Runtime::Gameplay::Player::FSM {

class GameState {
public:
    // What every state works with; the parts a scene lacks stay null.
    struct Context {
        PlayerController* Switcher = nullptr;
        Engine::Di::Container* Container = nullptr;
        Train::TrainController* TrainController = nullptr;
        Train::ITrainHud* GameplayScreen = nullptr;
        World::MapController* MapController = nullptr;
        Inputs::InputHandler* Input = nullptr;
        World::VirtualCameraController* CameraController = nullptr;
    };

    explicit GameState(const Context& context) : _context(context) {}
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    virtual void OnEnter() {}
    virtual void AddInputActions() {}
    virtual void RemoveInputActions() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    Context _context;
};

}  // namespace Game::Runtime::Gameplay::Player::FSM
