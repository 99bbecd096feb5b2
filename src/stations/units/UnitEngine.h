#pragma once
// Walking on the navigation mesh: the agent's settings from the unit's configuration, move
// orders, stops and the moving/still events the animation follows.
#include "frame/config/UnitConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

namespace Engine {
class NavMeshAgent;
}

namespace Game::Runtime::Gameplay::Units {

class UnitEngine final : public Engine::Component {
public:
    using EngineConfig = Data::Configs::UnitConfig::EngineConfig;
    static constexpr int HIGHT_PRIORITY = 80;

    enum class MoveResult { AlreadyThere, Walking, NoMesh };

    void Init(const EngineConfig& config) { _config = config; }
    // Puts the agent where the object stands and restores the template's avoidance priority.
    void Prepare();
    // An agent found off the mesh is first put on the nearest walkable point; NoMesh when there is
    // no walkable ground near it at all.
    MoveResult MoveTo(const glm::vec3& destination);
    MoveResult MoveTo(const glm::vec3& destination, float speed);
    void MoveToImmediately(const glm::vec3& origin);
    void Stop();
    void Enable();
    void Disable();
    void SetNormalPriority();
    void SetHightPriority();
    glm::vec3 Velocity() const;
    bool IsDestination() const;
    float StopDistance() const { return _config.StopDistance; }
    float Radius() const { return _config.Radius; }
    float CurrentSpeed() const;
    bool IsOnNavMesh() const;
    Engine::NavMeshAgent* Agent() const { return _agent; }
    glm::vec3 Destination() const { return _destination; }

    Engine::Event<> OnUnitMove;
    Engine::Event<> OnUnitStop;

protected:
    void Awake() override;
    void Update() override;

private:
    MoveResult Walk(const glm::vec3& destination, float speed);

    Engine::NavMeshAgent* _agent = nullptr;
    EngineConfig _config;
    glm::vec3 _destination{0.0f};
    int _normalPrioryty = 50;
    bool _isMove = false;
};

}  // namespace Game::Runtime::Gameplay::Units
