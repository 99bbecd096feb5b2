/*
 * Walks the map's stations from last to first and gathers the distinct resources of the active
 * ones until enough are found.
 */
#include "leaderboard/LastOpenedResourcesProvider.h"

#include "platform/di/Container.h"
#include "stations/StationController.h"
#include "world/map/MapController.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Leaderboard {

std::vector<Data::ResourceType> LastOpenedResourcesProvider::GetLastOpened(int32_t count) const {
    auto* map = _container.TryResolve<World::MapController>();
    if (!map) return {};
    return FromStations(map->GetAllStations(), count);
}

std::vector<Data::ResourceType> LastOpenedResourcesProvider::FromStations(
    const std::vector<Stations::StationController*>& stations, int32_t count) {
    std::vector<Data::ResourceType> out;
    // Stations producing A, B, A with a count of 2 give A, B: the last A is met first and the
    // earlier one is dropped. A count of zero or less gives an empty list.
    for (auto it = stations.rbegin(); it != stations.rend() && static_cast<int32_t>(out.size()) < count; ++it) {
        // Null entries and inactive stations are passed over without using up the count.
        if (!*it || !(*it)->IsActive()) continue;
        const auto type = (*it)->ResourcesProduce().Type;
        if (std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
    }
    return out;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
