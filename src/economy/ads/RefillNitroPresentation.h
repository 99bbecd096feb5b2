#pragma once
// The offer that comes when the train runs out of nitro: a nitro refill of its own, outside the
// HUD's rotation, whose window says the tank is empty; for an ad or the refill's gem price.
#include <cstdint>
#include <memory>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Services::Economy {
class NitroAdsButtonWorker;
}

namespace Game::Runtime::UI {

class RefillNitroPresentation final {
public:
    RefillNitroPresentation(const Data::Configs::MainConfig& config, Engine::Di::Container& container);
    ~RefillNitroPresentation();

    void Show();
    int Requests() const { return _requests; }
    Services::Economy::NitroAdsButtonWorker* Worker() const { return _worker.get(); }

private:
    const Data::Configs::MainConfig& _config;
    Engine::Di::Container& _container;
    std::unique_ptr<Services::Economy::NitroAdsButtonWorker> _worker;
    int _requests = 0;
};

}  // namespace Game::Runtime::UI
