#pragma once
// Runs the boot operations one after another. The loading screen itself (bar and percent text)
// is drawn by its view; until that exists the operations run without one.
#include "frame/boot/ILoadingOperation.h"
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"

namespace Game::Runtime::Boot::LoadingOperations {

class LoadingScreenProvider final : public ILoadingScreenProvider {
public:
    LoadingScreenProvider(Data::Configs::MainConfig& config, Engine::Di::Container& container);
    Engine::Task<void> Load(LoadingQueue operations) override;

private:
    static Engine::Task<void> RunAll(LoadingQueue operations);

    Data::Configs::MainConfig& _config;
    Engine::Di::Container& _container;
};

}  // namespace Game::Runtime::Boot::LoadingOperations
