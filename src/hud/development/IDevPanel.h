#pragma once
// One cheat or tuning panel of the development screen. Init is the panel's injection: it finds
// what it needs and binds its controls. OnOpen runs each time the screen slides in.
namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::UI::Development {

class IDevPanel {
public:
    virtual ~IDevPanel() = default;
    virtual void Init(Engine::Di::Container& container) = 0;
    virtual void OnOpen() {}
};

}  // namespace Game::Runtime::Gameplay::UI::Development
