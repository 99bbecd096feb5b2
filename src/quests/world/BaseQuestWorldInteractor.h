#pragma once
// An order (side quest) played out in the world: placed at the order's spot, it watches the
// train, shows the order's messages, flies the camera to points of interest and ends the order
// with the result window, paying the reward on success. The three kinds of order derive from it.
//
// Exactly one result: success or failure, whichever starts first; a later start of either does
// nothing. Every routine ends with the interactor's object.
#include "frame/config/SideQuestData.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace Engine {
class BoxCollider;
}
namespace Engine::Di {
class Container;
}
namespace Game::Inputs {
class InputHandler;
}
namespace Game::Runtime::Gameplay::Train {
class TrainController;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train
namespace Game::Runtime::Services::Calculations {
class GameStatsCalculator;
}
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::World {
class MapController;
class VirtualCameraController;
}  // namespace Game::Runtime::Gameplay::World
namespace Game::Runtime::Gameplay::Train::Stats {
class TrainStatsService;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}
namespace Game::Runtime::Services::PlayerTime {
class PlayerTimeService;
}
namespace Game::Runtime::Services::Economy {
class RewardSystem;
}
namespace Game::Runtime::UI {
class WindowManager;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Gameplay::Quests {

class IQuestScreen;
class IQuestWorldWidgets;

class BaseQuestWorldInteractor : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr const char* TAP_TO_CONTINUE_MSG = "Tap to continue";
    static constexpr const char* YOU_LOST_WAGON_MSG = "You have lost the car!";
    static constexpr const char* YOU_LOST_PASSENGERS_MSG = "You lost passengers!";
    static constexpr const char* END_TIME_MSG = "Unfortunately, you didn\u2019t complete the order on time!";
    static constexpr const char* SUCCESS_TITLE = "Order completed";
    static constexpr const char* SUCCESS_MSG = "Congratulations, you have successfully completed the order!";
    static constexpr const char* FAILURE_TITLE = "Order failed";
    static constexpr const char* DELIVER_TO_MSG = "Deliver to the ";
    static constexpr float SHOW_DELAY_TIME = 1.0f;
    static constexpr float MessageBottomOffset = 700.0f;

    std::string MsgMain;
    std::string MsgSecond;
    float TimerProgress = 1.0f;
    std::string TimerText;

    virtual Data::SideQuestType Type() const = 0;
    void Init(Engine::Di::Container& container, std::shared_ptr<const Data::Configs::SideQuestData> data);
    // A part of the train stays inside the trigger this physics step.
    virtual void DetectTrain(bool isMoving) { (void)isMoving; }
    virtual void Activate() = 0;
    virtual void ResetQuest() = 0;
    virtual void Clear() = 0;
    // Lets go of the HUD (unless the object is already being destroyed) and destroys the object.
    virtual void Reclaim();
    virtual void Abort() { OnAbortedEvent(); }
    virtual void Accept() {}
    void TriggerEnable(bool isActive);

    void PrintMainMsg(std::string message);
    void PrintSecondMsg(std::string message);
    void PrintTimer(std::string timeString, float progress);
    void ClearAllMsg();
    void HideTimer() { OnTimerStopEvent(*this); }
    void OnStateUpdate() { StateUpdateEvent(*this); }
    void ShowMessageOnScreen(const std::string& message);
    void HideMessageOnScreen();
    float GetBlendTime(const glm::vec3& a, const glm::vec3& b) const;

    // Completes in the first frame the screen is held (the same frame if it already is).
    Engine::Task<void> WaitTupAsync();
    Engine::Task<void> WaitTupToContinueAsync();
    Engine::Task<void> ShowPointAsync(glm::vec3 point, float blendTime, float showDelay, std::function<void()> onShowCompleted);
    Engine::Task<void> ShowSuccessResultAsync();
    Engine::Task<void> ShowFailureResultAsync(std::string failureMessage);
    Engine::Task<void> ShowFailureWindowAsync(std::string failureMessage);
    Engine::Task<void> PlayAddWagonVfx(glm::vec3 startPoint, glm::vec3 endPoint);

    int32_t MainReward() const { return _mainReward; }
    bool IsQuestCompleted() const { return _isQuestCompleted; }
    bool IsQuestAccepted() const { return _isQuestAccepted; }
    const Data::Configs::SideQuestData* Data() const { return _data.get(); }

    void OnTriggerStay(Engine::Collider& other) override;

    Engine::Event<BaseQuestWorldInteractor&> StateUpdateEvent;
    Engine::Event<BaseQuestWorldInteractor&> ResetInteractorEvent;
    Engine::Event<BaseQuestWorldInteractor&> OnTimerUpdateEvent;
    Engine::Event<BaseQuestWorldInteractor&> OnTimerStopEvent;
    Engine::Event<> OnCompletedEvent;
    Engine::Event<> OnFailEvent;
    Engine::Event<> OnAbortedEvent;

protected:
    void Awake() override;
    void OnDestroy() override { _isKilled = true; }
    bool IsPathSelecting() const;
    void EnableTrainMoveUnlessSelecting();
    // True once: on the first stop of the train in the trigger, which opens the order.
    bool IsFirstStop(bool isMoving);
    // What every kind lets go of when its order is reset: the route to the destination and the
    // destination itself; the order is no longer accepted.
    void ReleaseOrder();

    Train::TrainWorldInteractor* _trainInteractor = nullptr;
    Services::Economy::RewardSystem* _rewardSystem = nullptr;
    World::VirtualCameraController* _cameraController = nullptr;
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    IQuestScreen* _questScreen = nullptr;
    IQuestWorldWidgets* _questWidgets = nullptr;
    Services::Calculations::GameStatsCalculator* _calculator = nullptr;
    Inputs::InputHandler* _inputService = nullptr;
    Gameplay::Train::Stats::TrainStatsService* _trainStats = nullptr;
    Train::TrainController* _train = nullptr;
    World::MapController* _mapController = nullptr;
    std::shared_ptr<const Data::Configs::SideQuestData> _data;
    Engine::Di::Container* _diContainer = nullptr;
    Services::PlayerTime::PlayerTimeService* _playerTimeService = nullptr;
    int32_t _mainReward = 0;
    UI::WindowManager* _windowManager = nullptr;
    Engine::BoxCollider* _trigger = nullptr;
    bool _isQuestCompleted = false;
    bool _isKilled = false;
    // Where the order ends; gone with its scene.
    Engine::Handle<Stations::StationController> _toStation;
    bool _isQuestAccepted = false;
    bool _isShowQuestDialog = false;
};

}  // namespace Game::Runtime::Gameplay::Quests
