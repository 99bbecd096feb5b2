#pragma once
// Sits on a junction node of the rails and decides, each time the train runs into it, through
// which connection it enters and through which it leaves. The exit side is the single track where
// the ways meet; a train coming from the exit side with several open ways is asked to choose, a
// train coming from a way is sent into the exit side.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/data/Record.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/spline/Node.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Collider;
}
namespace Game::Runtime::Gameplay::Train {
class TrainJunctionInteractor;
}

namespace Game::Runtime::Gameplay::World {

enum class PathDirectionType : int32_t {
    East = 0,
    South = 1,
    West = 2,
    North = 3,
    NorthEast = 4,
    SouthEast = 5,
    SouthWest = 6,
    NorthWest = 7,
};
RAILTRIP_ENUM_NAMES(PathDirectionType, East, South, West, North, NorthEast, SouthEast, SouthWest, NorthWest)

class JunctionSwitchPath : public Engine::Component, public Engine::ITriggerListener {
public:
    struct Bridge {
        PathDirectionType PathDirection = PathDirectionType::North;
        int32_t to = 0;
        JunctionSwitchPath* path = nullptr;
    };

    int32_t exit = 0;
    std::vector<Bridge> bridges;
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    std::string CrossroadsName() const;
    // (entry connection, exit connection) as now set.
    std::pair<Engine::Node::Connection, Engine::Node::Connection> GetConnections();
    // The open ways; the list is the junction's own and is refilled by the next call.
    const std::vector<Bridge>& GetActiveBridges();
    Engine::SplineComputer* GetSpline(int32_t connectionIndex);
    void SwapConnections();
    bool IsTrainEnteringJunction(const Train::TrainJunctionInteractor& interactor) const;
    Bridge FindPreviousBridge(const Train::TrainJunctionInteractor& interactor);
    // Something entered the junction's trigger; a train there gets its way set.
    void CheckTrainEnter(Engine::Collider& other);
    // The train ran into the junction: sets the two choices, asking for a way when there is one to
    // choose. Completes once they are set.
    Engine::Task<void> OnTrainEnter(Train::TrainJunctionInteractor& interactor);

    const Bridge& From() { return EnsureSetUp(), _from; }
    const Bridge& To() { return EnsureSetUp(), _to; }
    const Bridge& ExitBridge() { return EnsureSetUp(), _exit; }

    void OnTriggerEnter(Engine::Collider& other) override { CheckTrainEnter(other); }

protected:
    void Awake() override;

private:
    void EnsureSetUp();
    const std::vector<Engine::Node::Connection>& Connections();
    Engine::Node::Connection ConnectionAt(int32_t index);

    std::vector<Engine::Node::Connection> _connections;
    bool _connectionsTaken = false;
    bool _setUp = false;
    Bridge _to;
    Bridge _from;
    Bridge _exit;
    std::vector<Bridge> _connectedBridgesCached;
};

}  // namespace Game::Runtime::Gameplay::World
