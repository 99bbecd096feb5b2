#pragma once
// The resources produced by the location's open stations, latest station first, each once.
#include "frame/types/ResourceType.h"

#include <vector>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::Gameplay::Leaderboard {

class LastOpenedResourcesProvider final {
public:
    explicit LastOpenedResourcesProvider(Engine::Di::Container& container) : _container(container) {}

    // Empty when the scene has no location world.
    std::vector<Data::ResourceType> GetLastOpened(int32_t count) const;
    // The same over stations in the world's order.
    static std::vector<Data::ResourceType> FromStations(const std::vector<Stations::StationController*>& stations,
                                                        int32_t count);

private:
    Engine::Di::Container& _container;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
