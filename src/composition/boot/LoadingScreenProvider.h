#pragma once
// Shows the loading screen while the boot operations run. The screen is made on first use and
// kept; it is bound in the boot scope, so it lives as long as the boot scene.
#include "composition/boot/ILoadingOperation.h"
#include "composition/boot/LoadingScreenView.h"
#include "frame/config/MainConfig.h"
#include "platform/di/Container.h"

namespace Game::Runtime::Boot::LoadingOperations {

class LoadingScreenProvider final : public ILoadingScreenProvider {
public:
    using DiInterfaces = Engine::Di::Interfaces<ILoadingScreenProvider>;

    LoadingScreenProvider(Data::Configs::MainConfig& config, Engine::Di::Container& container);
    Engine::Task<void> Load(LoadingQueue operations) override;

    LoadingScreenView& GetLoadingScreen();

private:
    LoadingScreenView& NewScreen();

    const Data::Configs::LoadingScreenConfig& _config;
    Engine::Handle<LoadingScreenView> _loadingScreen;
    Engine::Di::Container& _container;
};

}  // namespace Game::Runtime::Boot::LoadingOperations
