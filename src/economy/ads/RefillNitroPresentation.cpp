#include "economy/ads/RefillNitroPresentation.h"

#include "economy/ads/NitroAdsButtonWorker.h"
#include "frame/config/MainConfig.h"

namespace Game::Runtime::UI {

RefillNitroPresentation::RefillNitroPresentation(const Data::Configs::MainConfig& config, Engine::Di::Container& container)
    : _config(config), _container(container) {}

RefillNitroPresentation::~RefillNitroPresentation() {
    if (_worker) _worker->Dispose();
}

void RefillNitroPresentation::Show() {
    ++_requests;
    // A new offer each time; the one before has closed (or is replaced with its window).
    if (_worker) _worker->Dispose();
    _worker = std::make_unique<Services::Economy::NitroAdsButtonWorker>(_config.Monetization.Button.Nitro, _container);
    _worker->SetOutOfNitro(true);
    _worker->TryShowWindow(glm::vec3(0.0f));
}

}  // namespace Game::Runtime::UI
