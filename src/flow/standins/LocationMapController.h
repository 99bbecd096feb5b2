#pragma once
// Stand-in for the locations map until the game flow's own exists: it shows the current location
// and the next one on the locations map screen, and a tap on a shown entry asks the location
// selection to travel there. The full chain of locations and the location card come with the
// game flow.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::UI {
class HudManager;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}
namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations {
class SelectLocatioManager;
}

namespace Game::Runtime::Systems {

class LocationMapController final : public Engine::Component {
public:
    void InjectDependencies(Engine::Di::Container& container) override;
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    void Show();
    void Hide();

private:
    UI::HudManager* _hud = nullptr;
    Data::Providers::LocationDataProvider* _locations = nullptr;
    Game::Assets::App::Scripts::Runtime::Gameplay::Locations::SelectLocatioManager* _selectLocation = nullptr;
    Engine::Di::Container* _container = nullptr;
    Engine::Subscription _itemClick;
    bool _isInitialized = false;
};

}  // namespace Game::Runtime::Systems
