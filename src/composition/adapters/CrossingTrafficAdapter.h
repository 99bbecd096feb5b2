/*
 * Answers the crossing rule's questions by looking up the map in the container when asked, so the
 * adapter can be built before a map is registered. Until one resolves, it reports not ready, no
 * positions and no cars.
 */
#pragma once
// The location world's level crossings and road traffic as the autopilot's crossing rule sees them.
#include "platform/di/Container.h"
#include "train/autopilot/ICrossingTraffic.h"
#include "world/crossings/RailwayCrossingController.h"
#include "world/map/MapController.h"
#include "world/roads/TrafficManager.h"

namespace Game::Runtime::Boot {

class CrossingTrafficAdapter final : public Gameplay::GameMode::Autopilot::ICrossingTraffic {
public:
    explicit CrossingTrafficAdapter(Engine::Di::Container& container) : _container(container) {}

    // Both the map and its traffic manager must exist; a map alone is not enough.
    bool IsReady() override { return Map() && Map()->TrafficManager(); }
    std::vector<glm::vec3> ActiveCrossingPositions() override {
        std::vector<glm::vec3> positions;
        if (auto* map = Map())
            for (auto* crossing : map->RailwayCrossings())
                if (crossing && crossing->IsActive()) positions.push_back(crossing->MyPosition());
        return positions;
    }
    // False also covers a missing map or traffic manager, so it means a free crossing only once
    // IsReady is true.
    bool IsCrossingOccupiedByCars(const glm::vec3& crossing, float radius) override {
        auto* map = Map();
        auto* traffic = map ? map->TrafficManager() : nullptr;
        return traffic && traffic->IsCrossingOccupiedByCars(crossing, radius);
    }

private:
    Gameplay::World::MapController* Map() {
        // An empty handle is looked up again on the next call, so a failed lookup is not
        // remembered.
        if (!_map) _map = _container.TryResolve<Gameplay::World::MapController>();
        return _map.Get();
    }

    Engine::Di::Container& _container;
    Engine::Handle<Gameplay::World::MapController> _map;
};

}  // namespace Game::Runtime::Boot
