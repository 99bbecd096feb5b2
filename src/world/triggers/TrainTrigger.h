#pragma once
// The game's detector of the player's train at a point of the world: it tells its owner when the
// train comes within a radius of the point, when it has left, and whether it stood still inside.
// Level crossings, stations' neighbours and decorations own one and listen to its two events.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::Train {
class HeadWagonController;
class ITrainWagon;
class TrainController;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train

namespace Game::Runtime::Gameplay::World {

class TrainTrigger final : public Engine::Component {
public:
    float radius = 1.0f;
    // Also holds the train while its front is close in front of the point.
    bool waitForTrainInAdvance = false;
    float waitRadius = 1.0f;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Construct(Train::TrainWorldInteractor* interactor, Train::TrainController* train);

    void DisableTrigger() { _active = false; }
    void EnableTrigger() { _active = true; }
    bool IsEnabled() const { return _active; }

    Train::TrainWorldInteractor* TrainInteractor() const { return _train; }
    bool IsTrainStopped() const { return _isTrainStopped; }

    // The trigger always passes no wagon.
    Engine::Event<Train::ITrainWagon*> OnTrainEnterEvent;
    Engine::Event<Train::ITrainWagon*> OnTrainExitEvent;

    static bool SegmentIntersectsSphere(const glm::vec3& start, const glm::vec3& end, const glm::vec3& center,
                                        float radius);
    // One detection pass (the frame update runs it).
    void Detect();

protected:
    void Update() override { Detect(); }

private:
    void Enter();

    Train::TrainWorldInteractor* _interactor = nullptr;
    Train::HeadWagonController* _headWagon = nullptr;
    Train::TrainWorldInteractor* _train = nullptr;
    bool _isTrainStopped = false;
    bool _active = true;
};

}  // namespace Game::Runtime::Gameplay::World
