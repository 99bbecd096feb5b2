#pragma once
// The locations map: its screen replaces the gameplay screen until the player closes it.
#include "platform/core/Event.h"
#include "train/input/GameState.h"

namespace Game::Runtime::Gameplay::Train {
class ILocationMapView;
}
namespace Game::Runtime::Systems {
class LocationMapController;
}

namespace Game::Runtime::Gameplay::Player::FSM::State {

class LocationMapState final : public GameState {
public:
    explicit LocationMapState(const Context& context);

    void OnEnter() override;
    void OnExit() override;
    void CloseLocationMapView();

private:
    Train::ILocationMapView* _locationMap = nullptr;  // the HUD's screen of the map, when the scene has one
    Systems::LocationMapController* _locationMapController = nullptr;
    Engine::Subscription _exitPress;
};

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
