#pragma once
// One building of a station's plot: closed (a construction sign, or nothing) until the station's
// level opens it, then its model grows out of the ground. Passengers unloaded at the station walk
// to it, and it pops when they arrive. Its look is the BuildingView on the same object.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}

namespace Game::Runtime::Gameplay::World {

class BuildingView;

enum class ConstructionStage { Closed = 0, Build = 1, Completed = 2 };

struct BuildingState {
    float Progress = 0.0f;
    ConstructionStage Stage = ConstructionStage::Closed;
    int32_t MaxUnits = 0;
    int32_t ReceivedUnits = 0;
};

class Building final : public Engine::Component {
public:
    // ---- Designer values ----
    Engine::Transform* UnitPointDestination = nullptr;  // where passengers walk to
    bool HideConstructionSign = false;

    void Init();
    void Open();
    void UpdateProgress(bool animate = false);
    // A delivered passenger arrived.
    void AddUnit(Units::IUnit& unit);
    // The model grows out of the ground in its dust cloud; `celebrate` adds the finished
    // building's sound and sparkle once it stands (an opening the player just earned).
    void TryAnimateOpeningBuilding(bool celebrate = false);

    ConstructionStage Stage() const { return _myState.Stage; }
    float Progress() const { return _myState.Progress; }
    glm::vec3 Destination() const;
    glm::vec3 WidgetWorldPosition() const;
    glm::vec3 LockWidgetWorldPosition() const { return _downWidgetPoint; }
    int32_t ReceivedUnits() const { return _myState.ReceivedUnits; }
    const std::vector<Units::IUnit*>& Units() const { return _units; }
    BuildingView* View() const { return _view; }

    Engine::Event<bool, Building*> OnCompleteBuild;
    Engine::Event<Building*> ChangeProgressEvent;

private:
    std::vector<Units::IUnit*> _units;
    BuildingView* _view = nullptr;
    BuildingState _myState;
    glm::vec3 _downWidgetPoint{0.0f};
    bool _isShowConstructioVfx = false;
};

}  // namespace Game::Runtime::Gameplay::World
