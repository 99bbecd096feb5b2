#pragma once
// The mark on the HUD shop button: shown exactly while something in the shop is free.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {
class GameObject;
}
namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Services::Economy {
class ShopNotifierSystem;
}

namespace Game::Runtime::UI {

class ShopIconNotifier final : public Engine::Component {
public:
    Engine::GameObject* _notification = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void UpdateState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Services::Economy::ShopNotifierSystem* _system = nullptr;
    Engine::Subscription _subscription;
};

}  // namespace Game::Runtime::UI
