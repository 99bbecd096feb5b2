#include "frame/boot/LoadingScreenProvider.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Boot::LoadingOperations {

LoadingScreenProvider::LoadingScreenProvider(Data::Configs::MainConfig& config, Engine::Di::Container& container)
    : _config(config), _container(container) {}

Engine::Task<void> LoadingScreenProvider::Load(LoadingQueue operations) { return RunAll(std::move(operations)); }

Engine::Task<void> LoadingScreenProvider::RunAll(LoadingQueue operations) {
    while (!operations.empty()) {
        auto operation = operations.front();
        operations.pop();
        // A failing step must not keep the player on the loading screen: log it and go on.
        try {
            co_await operation->Load([](float) {});
        } catch (const std::exception& e) {
            Engine::Log::Error("[LoadingScreen] A boot operation failed: {}", e.what());
        }
    }
}

}  // namespace Game::Runtime::Boot::LoadingOperations
