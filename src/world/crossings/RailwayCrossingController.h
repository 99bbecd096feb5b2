#pragma once
// A level crossing where a road meets the rails: when the train arrives its barriers come down
// and its lights change, when the train has passed they go up again and the passage is judged:
// stopped before the crossing, a lucky run straight through (paid with a coin bonus), or a road
// vehicle hit the train. Road traffic stops before it while the barriers are down.
#include "frame/types/BranchType.h"
#include "frame/types/RailwayCrossingPassedResult.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Game::Runtime::Gameplay::Train {
class TrainWorldInteractor;
}

namespace Game::Runtime::Gameplay::World {

class BaseStopLineController;
class TrainTrigger;

enum class RailwayCrossingState : int32_t { OPEN = 0, CLOSE = 1 };
using Data::RailwayCrossingPassedResult;

class RailwayCrossingController final : public Engine::Component {
public:
    enum class BarrierMovementType : int32_t { Angle = 0, BlendShape = 1 };
    struct BarrierView {
        Engine::GameObject* Barrier = nullptr;
        BarrierMovementType MovementType = BarrierMovementType::Angle;
        float OpenAngleZ = 0.0f;
        float CloseAngleZ = 0.0f;
    };

    Data::BranchType _branch = Data::BranchType::A;
    TrainTrigger* _entityTrigger = nullptr;
    std::vector<BarrierView> _barriers;
    float _moveDuration = 2.0f;
    Engine::GameObject* _greenLights = nullptr;
    Engine::GameObject* _redLights = nullptr;
    BaseStopLineController* _stopLineController = nullptr;
    bool _isLuckyBonusEnabled = true;

    Data::BranchType Branch() const { return _branch; }
    bool IsActive() const { return _isActive; }
    // The crossing's line was opened: its stop line counts for quest navigation.
    void Activate();
    RailwayCrossingState MyState() const { return _state; }
    glm::vec3 MyPosition() const { return transform().Position(); }
    bool IsTrainExist() const;
    const std::string& CrossingID() const;
    RailwayCrossingPassedResult LastResult() const { return _lastResult; }

    Engine::Event<> OpenCompletedEvent;

    // Passages of any crossing since the counter was reset (the run report reads it).
    static int64_t PassedCount() { return s_passed; }
    static void ResetPassedCount() { s_passed = 0; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpBarrierImmediately();
    void SetState(RailwayCrossingState state);
    void TrainEnter();
    void TrainExit();
    void KillAllBarrierProcess();
    void DownBarrierProcess();
    // Adds to the running barrier sequence the tween of a shaped barrier's weight.
    void JoinShapeTween(Engine::GameObject& barrier, float from, float to);
    void UpBarrierProcess();
    RailwayCrossingPassedResult CheckRailwayCrossingPassedResult();

    RailwayCrossingState _state = RailwayCrossingState::OPEN;
    Train::TrainWorldInteractor* _interactor = nullptr;
    Engine::Subscription _accidentSubscription;
    Engine::SubscriptionBag _triggerSubscriptions;
    std::shared_ptr<Engine::Sequence> _barriersSequence;
    bool _isAccident = false;
    bool _isActive = false;
    bool _subscribed = false;
    RailwayCrossingPassedResult _lastResult = RailwayCrossingPassedResult::SuccessStopped;
    static inline int64_t s_passed = 0;
};

}  // namespace Game::Runtime::Gameplay::World
