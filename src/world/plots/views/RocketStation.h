#pragma once
// A space station: once it is built it lights up in its finished colours and its rocket launches
// again and again: it stands ready on the pad, lifts off into the sky and comes back.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/Material.h"

#include <glm/glm.hpp>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class Building;

class RocketStation final : public Engine::Component {
public:
    Building* _building = nullptr;
    Engine::Transform* _rocket = nullptr;
    float _rocketLaunchTime = 4.0f;
    Engine::GameObject* _rocketParticles = nullptr;
    Engine::Material _completedMaterial;
    float _runDelay = 3.0f;

    bool IsLaunching() const { return _running; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnProgress(Building& building);
    static Engine::Task<void> Launches(Engine::Handle<RocketStation> self, Engine::CancellationToken token);

    Engine::Subscription _progressSubscription;
    // Kept in its parent's space: the station grows out of the ground around it.
    glm::vec3 _rocketStart{0.0f};
    bool _running = false;
};

}  // namespace Game::Runtime::Gameplay::World
