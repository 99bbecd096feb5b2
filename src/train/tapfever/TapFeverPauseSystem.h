#pragma once
// Tap fever rests while the player is busy elsewhere: another view, the shop, a station's menu, a
// window, the depot, or a train that is locked or held still by the autopilot.
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"
#include "train/ITrainHud.h"

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::UI {
class WindowManager;
}
namespace Game::Runtime::Gameplay::Stations {
class IStationMenu;
}
namespace Game::Runtime::Gameplay::Player {
class PlayerController;
}
namespace Game::Runtime::Gameplay::Customization {
class CustomizationPresenter;
}
namespace Game::Runtime::Gameplay::Train {
class TrainController;
}
namespace Game::Runtime::Gameplay::GameMode::TapFever {
class TapFeverController;
}

namespace Game::Runtime::Systems::TapFever {

class TapFeverPauseSystem final : public Engine::Di::ITickable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::ITickable>;

    TapFeverPauseSystem(Gameplay::GameMode::TapFever::TapFeverController& controller, UI::WindowManager& windowManager,
                        Gameplay::Player::PlayerController& playerController, Gameplay::Train::ITrainHud& gameplayScreen,
                        Gameplay::Customization::CustomizationPresenter& customizationPresenter,
                        Engine::Di::Container& diContainer);

    void Tick() override;
    bool IsBusyElsewhere();

private:
    Gameplay::GameMode::TapFever::TapFeverController& _controller;
    UI::WindowManager& _windowManager;
    Gameplay::Player::PlayerController& _playerController;
    Gameplay::Train::ITrainHud& _gameplayScreen;
    Gameplay::Customization::CustomizationPresenter& _customizationPresenter;
    Engine::Di::Container& _diContainer;
    Engine::Handle<Gameplay::Train::TrainController> _trainController;
    Engine::Handle<Gameplay::Stations::IStationMenu> _stationMenu;
};

}  // namespace Game::Runtime::Systems::TapFever
