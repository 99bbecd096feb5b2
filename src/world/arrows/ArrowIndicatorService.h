#pragma once
// The 3D arrows over the things quests and the tutorial point at: at most one arrow per target,
// taken from the pool "ArrowIndicator_POOL". A hidden arrow is forgotten at once and shrinks away
// by itself, so a target shown again right after gets a fresh arrow.
#include "shared/pools/UniversalPoolGO.h"
#include "world/arrows/ArrowIndicator.h"

#include <map>
#include <memory>

namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::Gameplay::ArrowIndicator {

class ArrowIndicatorService final {
public:
    static constexpr const char* POOL_NAME = "ArrowIndicator_POOL";

    ArrowIndicatorService(Services::Items::ItemGenerator& itemGenerator, Services::Factories::Factory& factory,
                          const Data::Configs::MainConfig& config);

    void ShowArrow(Engine::Transform& target, Size size, Height height);
    void HideArrow(const Engine::Transform& target);
    void HideAll();

    // The target's arrow while it is shown, else null.
    ArrowIndicator* FindArrow(const Engine::Transform& target) const;
    size_t ActiveCount() const { return _activeIndicators.size(); }

private:
    ArrowIndicator* GetArrowIndicator();

    Services::Items::ItemGenerator& _itemGenerator;
    Services::Factories::Factory& _factory;
    std::string _prefabName;
    std::unique_ptr<Services::ObjectPool::UniversalPoolGO<ArrowIndicator>> _pool;
    std::map<const Engine::Transform*, Engine::Handle<ArrowIndicator>> _activeIndicators;
};

}  // namespace Game::Runtime::Gameplay::ArrowIndicator
