/*
 * Provides the shared base for side quest objects placed in the world: train detection, messages
 * and timer text, camera tours, and the success and failure endings. Init fills the service
 * pointers from the container, and since a lookup may give null, the methods test them before use.
 * Text is stored in fields first and then announced by an event carrying this object, from which
 * listeners read it. Both endings share _isQuestCompleted, so the first to start shuts out the
 * other. The longer flows are coroutines whose waits are tied to this object's lifetime token.
 */
#include "quests/world/BaseQuestWorldInteractor.h"

#include "economy/rewards/RewardSystem.h"
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/physics/BoxCollider.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/input/InputHandler.h"
#include "shared/time/PlayerTimeService.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/GameStatsCalculator.h"
#include "train/stats/TrainStatsService.h"
#include "quests/ui/GameQuestPanel.h"
#include "quests/ui/IQuestScreen.h"
#include "quests/ui/IQuestWorldWidgets.h"
#include "ui/windows/WindowManager.h"
#include "quests/ui/sidequests/QuestResultWindow.h"
#include "world/audio/AudioManager.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"
#include "world/rail/PathManager.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Quests {

void BaseQuestWorldInteractor::Awake() {
    // A trigger assigned beforehand is kept; the component lookup is a fallback.
    if (!_trigger) _trigger = GetComponent<Engine::BoxCollider>();
    if (_trigger) _trigger->IsTrigger = true;
}

void BaseQuestWorldInteractor::Init(Engine::Di::Container& container, std::shared_ptr<const Data::Configs::SideQuestData> data) {
    _diContainer = &container;
    _data = std::move(data);
    _windowManager = container.TryResolve<UI::WindowManager>();
    _trainStats = container.TryResolve<Gameplay::Train::Stats::TrainStatsService>();
    _train = container.TryResolve<Train::TrainController>();
    _cameraController = container.TryResolve<World::VirtualCameraController>();
    _itemGenerator = container.TryResolve<Services::Items::ItemGenerator>();
    _questScreen = container.TryResolve<IQuestScreen>();
    _questWidgets = container.TryResolve<IQuestWorldWidgets>();
    _calculator = container.TryResolve<Services::Calculations::GameStatsCalculator>();
    _inputService = container.TryResolve<Inputs::InputHandler>();
    _trainInteractor = container.TryResolve<Train::TrainWorldInteractor>();
    _rewardSystem = container.TryResolve<Services::Economy::RewardSystem>();
    _mapController = container.TryResolve<World::MapController>();
    _playerTimeService = container.TryResolve<Services::PlayerTime::PlayerTimeService>();
    if (auto* panel = _questScreen ? _questScreen->QuestPanel() : nullptr) panel->BindWithQuestInteractor(*this);
    // The reward is worked out once and stored, so the amount shown in the result window and the
    // amount paid come from the same number. It needs the calculator and data set above, and is 0
    // without either.
    _mainReward = _calculator && _data ? _calculator->CalculateSideQuestRewardCoinAmount(_data->CoinRewardAmount) : 0;
}

// Listens to staying rather than entering, so a train that rolls in and halts later is still
// noticed. Colliders without a train interactor are ignored.
void BaseQuestWorldInteractor::OnTriggerStay(Engine::Collider& other) {
    auto* train = other.gameObject().GetComponent<Train::TrainWorldInteractor>();
    if (train) DetectTrain(train->IsMoving());
}

void BaseQuestWorldInteractor::TriggerEnable(bool isActive) {
    if (_trigger) _trigger->SetEnabled(isActive);
}

// Listeners get the reset event before the object is destroyed, while the reference they receive
// is still valid.
void BaseQuestWorldInteractor::Reclaim() {
    if (!_isKilled) ResetInteractorEvent(*this);
    Engine::GameObject::Destroy(&gameObject());
}

// Turns the repeated stay callbacks into one answer: the first call with a standing train returns
// true, and later ones return false for as long as the flag stays set.
bool BaseQuestWorldInteractor::IsFirstStop(bool isMoving) {
    if (isMoving || _isShowQuestDialog) return false;
    _isShowQuestDialog = true;
    return true;
}

void BaseQuestWorldInteractor::ReleaseOrder() {
    if (_trainInteractor) _trainInteractor->DisableQuestNavigation();
    _toStation = nullptr;
    _isQuestAccepted = false;
}

void BaseQuestWorldInteractor::PrintMainMsg(std::string message) {
    MsgMain = std::move(message);
    StateUpdateEvent(*this);
}

void BaseQuestWorldInteractor::PrintSecondMsg(std::string message) {
    MsgSecond = std::move(message);
    StateUpdateEvent(*this);
}

// The timer has its own event, so a tick does not raise the general state update that the messages
// use.
void BaseQuestWorldInteractor::PrintTimer(std::string timeString, float progress) {
    TimerText = std::move(timeString);
    TimerProgress = progress;
    OnTimerUpdateEvent(*this);
}

void BaseQuestWorldInteractor::ClearAllMsg() {
    MsgMain.clear();
    MsgSecond.clear();
    TimerText.clear();
    StateUpdateEvent(*this);
}

void BaseQuestWorldInteractor::ShowMessageOnScreen(const std::string& message) {
    if (auto* screen = _diContainer ? _diContainer->TryResolve<IQuestScreen>() : nullptr)
        screen->ShowMessageOnScreen(message, MessageBottomOffset);
}

void BaseQuestWorldInteractor::HideMessageOnScreen() {
    if (auto* screen = _diContainer ? _diContainer->TryResolve<IQuestScreen>() : nullptr) screen->HideMessageOnScreen();
}

// Falls back to one second when there is no calculator.
float BaseQuestWorldInteractor::GetBlendTime(const glm::vec3& a, const glm::vec3& b) const {
    return _calculator ? _calculator->GetCameraBlendTimeFromPoint(a, b) : 1.0f;
}

bool BaseQuestWorldInteractor::IsPathSelecting() const {
    auto* paths = _diContainer ? _diContainer->TryResolve<World::PathManager>() : nullptr;
    return paths && paths->IsTrainInSelectingPath();
}

// A train waiting for a path choice stays stopped; enabling it here would let it move before the
// choice is made.
void BaseQuestWorldInteractor::EnableTrainMoveUnlessSelecting() {
    if (_train && !IsPathSelecting()) _train->EnableMove();
}

// With no input handler the condition holds at once, so a flow waiting for a tap goes on instead
// of hanging.
Engine::Task<void> BaseQuestWorldInteractor::WaitTupAsync() {
    auto* input = _inputService;
    co_await Engine::Async::WaitUntil([input] { return !input || input->IsPressed; }, Engine::Async::LifetimeToken(*this));
}

Engine::Task<void> BaseQuestWorldInteractor::WaitTupToContinueAsync() {
    ShowMessageOnScreen(TAP_TO_CONTINUE_MSG);
    co_await WaitTupAsync();
    HideMessageOnScreen();
}

Engine::Task<void> BaseQuestWorldInteractor::ShowPointAsync(glm::vec3 point, float blendTime, float showDelay,
                                                            std::function<void()> onShowCompleted) {
    const auto token = Engine::Async::LifetimeToken(*this);
    if (_train) _train->DisableMove();
    if (_questScreen) _questScreen->ShowQuestOverviewMapUI();
    const double t0 = Engine::Time::TimeSinceStart();
    if (_cameraController)
        co_await _cameraController->ShowLocationPointAsync(point, 0.5f, blendTime, showDelay,
                                                           World::VirtualCameraController::LocationPointCameraType::Quest, token);
    // Measures how long the camera blend really took by removing the display delay from the
    // elapsed time. With 4.0 s elapsed and a delay of 1.5 s this is 2.5 s.
    const float realBlend = static_cast<float>(Engine::Time::TimeSinceStart() - t0) - showDelay;
    co_await WaitTupToContinueAsync();
    if (_cameraController) _cameraController->ActiveFollowCamera();
    // Gives the camera time to travel back before the train may move. The clamp turns 2.5 s into
    // 2.0 s, and a negative value, as when there is no camera controller, into 0.5 s.
    co_await Engine::Async::Delay(std::clamp(realBlend, 0.5f, 2.0f), token);
    EnableTrainMoveUnlessSelecting();
    if (_questScreen) _questScreen->ShowMainUI();
    if (onShowCompleted) onShowCompleted();
}

Engine::Task<void> BaseQuestWorldInteractor::ShowSuccessResultAsync() {
    if (_isQuestCompleted) co_return;
    // Set before the first wait, so a second call made while this one is suspended returns at the
    // guard above.
    _isQuestCompleted = true;
    const auto token = Engine::Async::LifetimeToken(*this);
    if (_train) _train->DisableMove();
    ClearAllMsg();
    OnTimerStopEvent(*this);
    ClearAllMsg();
    ResetInteractorEvent(*this);
    co_await Engine::Async::Delay(0.5f, token);
    UI::QuestResultWindow* window = nullptr;
    if (_windowManager) window = co_await _windowManager->OpenWindowAsync<UI::QuestResultWindow>(false, token);
    if (window) window->PostInit(SUCCESS_TITLE, SUCCESS_MSG, true, _mainReward);
    ResetQuest();
    Clear();
    // Without a window the multiplier stays 1 and the reward is still paid. A main reward of 200
    // with a multiplier of 2 from the window pays 400.
    int32_t multiplier = 1;
    glm::vec3 from{0.0f};
    if (window) {
        // Position is taken before waiting for the close, while the window is still open, and
        // later serves as the starting point of the currency.
        from = window->transform().Position();
        multiplier = co_await window->WaitCloseAsync(token);
    }
    // The order's own reward, the same whatever boosters or skins run; paid once, here.
    if (_rewardSystem && _mainReward > 0) _rewardSystem->GiveCurrency(multiplier * _mainReward, from).Forget();
    EnableTrainMoveUnlessSelecting();
    if (_data)
        Services::Analytics::GameAnalyticsService::Instance().OnSideQuestRewardClaimed(Type(), _data->id, "main_screen");
    OnCompletedEvent();
}

Engine::Task<void> BaseQuestWorldInteractor::ShowFailureResultAsync(std::string failureMessage) {
    if (_isQuestCompleted) co_return;
    // Claims the shared flag, so a success arriving after a failure has begun pays nothing.
    _isQuestCompleted = true;
    // Player time stays paused until the result window has closed; the matching Resume is the last
    // step of this method.
    if (_playerTimeService) _playerTimeService->Pause();
    if (_train) _train->FastStopAndDisableMove();
    ClearAllMsg();
    OnTimerStopEvent(*this);
    // Quest state is cleaned up before the window opens, unlike the success path, which does it
    // once the window is up.
    ResetQuest();
    Clear();
    ResetInteractorEvent(*this);
    ClearAllMsg();
    co_await ShowFailureWindowAsync(std::move(failureMessage));
    EnableTrainMoveUnlessSelecting();
    if (_playerTimeService) _playerTimeService->Resume();
}

Engine::Task<void> BaseQuestWorldInteractor::ShowFailureWindowAsync(std::string failureMessage) {
    const auto token = Engine::Async::LifetimeToken(*this);
    UI::QuestResultWindow* window = nullptr;
    if (_windowManager) window = co_await _windowManager->OpenWindowAsync<UI::QuestResultWindow>(false, token);
    if (window) {
        window->PostInit(FAILURE_TITLE, failureMessage, false, 0);
        co_await window->WaitCloseAsync(token);
    }
    // Raised after the window closes, and also when no window could be opened, so listeners learn
    // of the failure either way.
    OnFailEvent();
}

// Plays one sound, then a dust effect at the start point and another at the end point a tenth of a
// second later. Audio and effects are optional, and the delay runs even without them. The
// quaternion is the identity, as glm takes w first.
Engine::Task<void> BaseQuestWorldInteractor::PlayAddWagonVfx(glm::vec3 startPoint, glm::vec3 endPoint) {
    if (auto* audio = _diContainer ? _diContainer->TryResolve<Audio::AudioManager>() : nullptr) audio->PlayAddingTrainSound();
    if (auto* dust = _itemGenerator ? _itemGenerator->GetVFX(Data::VFXType::ConstructionSpawn, startPoint, glm::quat(1, 0, 0, 0))
                                    : nullptr)
        dust->Play();
    co_await Engine::Async::Delay(0.1f, Engine::Async::LifetimeToken(*this));
    if (auto* dust = _itemGenerator ? _itemGenerator->GetVFX(Data::VFXType::ConstructionSpawn, endPoint, glm::quat(1, 0, 0, 0))
                                    : nullptr)
        dust->Play();
}

}  // namespace Game::Runtime::Gameplay::Quests
