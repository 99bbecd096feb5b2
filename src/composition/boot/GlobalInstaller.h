#pragma once
// The app-wide scope: what lives for the whole run and outlives every scene.
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"

#include <memory>

namespace Game::Runtime::Boot {

class GlobalInstaller {
public:
    explicit GlobalInstaller(std::shared_ptr<Data::Configs::MainConfig> mainConfig);
    void InstallBindings(Engine::Di::Container& container);

private:
    std::shared_ptr<Data::Configs::MainConfig> _mainConfig;
};

}  // namespace Game::Runtime::Boot
