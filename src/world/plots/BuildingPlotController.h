#pragma once
// A station's plot: its buildings open one by one as the station's level rises (level n opens
// the first n), and each delivered passenger walks to one of the opened ones.
#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace Game::Runtime::Gameplay::World {

class Building;

class BuildingPlotController final : public Engine::Component {
public:
    // `delivered`: the station's delivered-passenger figure of its level; above 0 shows the plot.
    void Init(bool hideAllSignsButFirst, int32_t delivered);
    void UnlockBuildingsForStationLevel(int32_t level);
    // A random opened building; the first when none is open; null for an empty plot.
    Building* GetTargetBuilding() const;
    int32_t GetCompletedBuildingCount() const;
    int32_t OpenedBuildingsCount() const { return _openedBuildingsCount; }
    const std::vector<Building*>& Buildings() const { return _buildings; }

protected:
    void Awake() override;

private:
    std::vector<Building*> _buildings;
    int32_t _openedBuildingsCount = 0;
    bool _restored = false;  // the first unlock since Init has run
};

}  // namespace Game::Runtime::Gameplay::World
