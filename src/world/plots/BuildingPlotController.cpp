/*
 * Gathers the buildings among a plot's direct children and opens them in child order as the
 * station level rises. Init resets them to closed, and the next unlock pass restores the earlier
 * openings without celebration; passes after that celebrate. Delivered passengers get their
 * destination from GetTargetBuilding.
 */
#include "world/plots/BuildingPlotController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "world/plots/Building.h"

namespace Game::Runtime::Gameplay::World {

void BuildingPlotController::Awake() {
    _buildings.clear();
    for (auto* child : transform().Children())
        if (auto* building = child->gameObject().GetComponent<Building>()) _buildings.push_back(building);
}

void BuildingPlotController::Init(bool hideAllSignsButFirst, int32_t delivered) {
    // The flags are set before the buildings' Init, which already reads them to show or hide the
    // signs.
    if (hideAllSignsButFirst)
        for (size_t i = 1; i < _buildings.size(); ++i) _buildings[i]->HideConstructionSign = true;
    if (delivered > 0) gameObject().SetActive(true);
    for (auto* building : _buildings) building->Init();
    _restored = false;
}

void BuildingPlotController::UnlockBuildingsForStationLevel(int32_t level) {
    _openedBuildingsCount = 0;
    bool signCleared = false;
    // With four buildings, signs hidden from the second on, and level 2: buildings 0 and 1 open,
    // building 2 gets its sign, and building 3 ends the loop. At level 0 the first building still
    // has its sign, so the loop stops at once.
    for (size_t i = 0; i < _buildings.size(); ++i) {
        auto* building = _buildings[i];
        if (static_cast<int32_t>(i) < level) {
            if (building->Stage() != ConstructionStage::Completed) {
                building->Open();
                // The first pass of a scene rebuilds what the save already had; later passes
                // open what the player just earned, and that one is celebrated.
                building->TryAnimateOpeningBuilding(_restored);
            }
            ++_openedBuildingsCount;
            continue;
        }
        // Beyond the level one closed building may show its sign: the next to open.
        if (!building->HideConstructionSign || signCleared) break;
        building->HideConstructionSign = false;
        building->UpdateProgress();
        signCleared = true;
    }
    _restored = true;
}

Building* BuildingPlotController::GetTargetBuilding() const {
    if (_buildings.empty()) return nullptr;
    // Opened buildings are the first entries of the list, so the random index is drawn from that
    // front part.
    if (_openedBuildingsCount <= 0) return _buildings.front();
    const int32_t count = std::min<int32_t>(_openedBuildingsCount, static_cast<int32_t>(_buildings.size()));
    return _buildings[static_cast<size_t>(Engine::Random::Range(0, count))];
}

int32_t BuildingPlotController::GetCompletedBuildingCount() const {
    int32_t count = 0;
    for (auto* building : _buildings)
        if (building->Stage() == ConstructionStage::Completed) ++count;
    return count;
}

}  // namespace Game::Runtime::Gameplay::World
