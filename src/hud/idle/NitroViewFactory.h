#pragma once
// Makes the idle toggle for a variant under the gameplay screen's nitro root: the fuel gauge for
// the nitro variant, the AUTO switch otherwise.
#include "frame/remote/AutoModeVariant.h"
#include "train/nitro/INitroViewFactory.h"

namespace Engine {
class Transform;
namespace Di {
class Container;
}
}  // namespace Engine
namespace Game::Runtime::Data::Configs {
struct AutopilotConfig;
struct MainConfig;
}  // namespace Game::Runtime::Data::Configs

namespace Game::Runtime::Gameplay::UI::Nitro {

class NitroViewFactory final : public GameMode::Nitro::INitroViewFactory {
public:
    NitroViewFactory(Engine::Transform& root, Engine::Di::Container& container, const Data::Configs::MainConfig& config);

    // None, with one log line, when the template is missing.
    GameMode::Nitro::INitroToggleView* Create(Data::AutoModeVariant variant) override;
    Engine::Transform& NitroRoot() const { return _root; }

private:
    Engine::Transform& _root;
    Engine::Di::Container& _container;
    const Data::Configs::AutopilotConfig& _autopilotConfig;
};

}  // namespace Game::Runtime::Gameplay::UI::Nitro
