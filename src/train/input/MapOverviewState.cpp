/*
 * Drags a scene object across the location and lets the overview camera work from it. OnEnter
 * places this target at the train's follow point, hands it to the camera controller, pauses player
 * time and subscribes to the pointer. The pointer handlers shift the target and leave a velocity
 * behind, which OnUpdate uses up while keeping the target near the map's bounds. Each OnEnter
 * needs its OnExit, which resumes player time, drops the subscriptions and cancels the tutorial
 * task.
 */
#include "train/input/MapOverviewState.h"

#include "flow/tutorial/TutorialService.h"
#include "frame/config/MainConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "shared/input/InputHandler.h"
#include "shared/time/PlayerTimeService.h"
#include "train/TrainController.h"
#include "train/input/PlayerController.h"
#include "train/input/TrainControlState.h"
#include "train/ITrainHud.h"
#include "train/input/IGameModeButtons.h"
#include "world/camera/MainCameraHolder.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/MapController.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Player::FSM::State {

MapOverviewState::MapOverviewState(const Context& context) : GameState(context) {
    // Every service here is optional: a missing one stays null and is checked at its use, and
    // without a main config the map settings keep their defaults.
    if (auto* container = context.Container) {
        _tutorialService = container->TryResolve<Systems::TutorialService>();
        if (auto* config = container->TryResolve<Data::Configs::MainConfig>()) _config = config->MapOverview;
        if (auto* holder = container->TryResolve<World::MainCameraHolder>()) _camera = &holder->Camera();
        _playerTimeService = container->TryResolve<Services::PlayerTime::PlayerTimeService>();
    }
    _cameraTarget = &Engine::GameObject::Create("OverviewCameraTarget").transform();
}

MapOverviewState::~MapOverviewState() {
    // Covers a state destroyed without OnExit, so a tutorial task still waiting sees the cancelled
    // token.
    if (_cts) _cts->Cancel();
}

void MapOverviewState::OnEnter() {
    // Without a train or a follow point the target stays where the previous overview left it.
    if (_context.TrainController)
        if (auto* follow = _context.TrainController->FollowPoint()) _cameraTarget->SetPosition(follow->Position());
    if (_context.MapController) _context.MapController->SetActiveOverviewMode(true);
    if (_context.CameraController) _context.CameraController->ActiveOverviewMapCamera(*_cameraTarget);
    if (auto* screen = _context.GameplayScreen) {
        screen->ShowOverviewMapUI();
        if (auto* buttons = screen->ModeButtons()) {
            buttons->SetMapGameModeView();
            _modeButton = buttons->GameModePressEvent().Subscribe([this] {
                if (_context.Switcher) _context.Switcher->SwitchState<TrainControlState>();
            });
        }
    }
    if (_playerTimeService) _playerTimeService->Pause();
    AddInputActions();
    if (_cts) _cts->Cancel();
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    ShowTutorialAsync(_tutorialService, _cts->Token()).Forget();
}

void MapOverviewState::OnExit() {
    _modeButton = {};
    if (_playerTimeService) _playerTimeService->Resume();
    RemoveInputActions();
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    dragging = false;
}

// Offered once per run of the app: the boot clears the key at every start.
Engine::Task<void> MapOverviewState::ShowTutorialAsync(Systems::TutorialService* tutorial, Engine::CancellationToken token) {
    // The value 1 marks the tutorial as already shown; a missing key reads as 0.
    if (Engine::PlayerPrefs::GetInt(OVERVIEW_TUTOR_KEY, 0) == 1 || !tutorial) co_return;
    auto shown = tutorial->TryShowNonMainTutorial("OverviewMapModeTutorialStep", false);
    co_await std::move(shown);
    // Leaving the overview while the tutorial is awaited keeps the key unset, so the next entry
    // tries again. The method is static and gets what it needs as arguments, so it can resume
    // without the state.
    if (token.IsCancellationRequested()) co_return;
    Engine::PlayerPrefs::SetInt(OVERVIEW_TUTOR_KEY, 1);
    Engine::PlayerPrefs::Save();
}

void MapOverviewState::AddInputActions() {
    // Clearing first makes a repeated call replace the handlers; otherwise one pointer move would
    // shift the target twice.
    _inputActions.Clear();
    if (!_context.Input) return;
    _inputActions += _context.Input->OnClick.Subscribe([this](glm::vec3 p) { OnStart(p); });
    _inputActions += _context.Input->OnMove.Subscribe([this](glm::vec3 p) { OnMove(p); });
    _inputActions += _context.Input->OnPointerUp.Subscribe([this](glm::vec3 p) { OnStop(p); });
    _inputActions += _context.Input->TouchScrollEvent.Subscribe([this](float s) { OnScrollHandler(s); });
}

void MapOverviewState::RemoveInputActions() { _inputActions.Clear(); }

void MapOverviewState::OnStart(glm::vec3 position) {
    lastPointerPos = position;
    dragging = true;
    // A new touch stops a glide that is still running.
    velocity = glm::vec3(0.0f);
}

void MapOverviewState::OnMove(glm::vec3 position) {
    if (!dragging) return;
    const float dx = position.x - lastPointerPos.x;
    const float dy = position.y - lastPointerPos.y;
    lastPointerPos = position;
    const glm::vec3 right = _camera ? _camera->transform().Right() : glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec3 forward = _camera ? _camera->transform().Forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    forward.y = 0.0f;
    // A tilted view direction of (0, -0.8, 0.6) becomes (0, 0, 1). Looking straight down leaves
    // nothing to normalize, so zero is used and vertical drags do nothing.
    forward = glm::length(forward) <= 0.00001f ? glm::vec3(0.0f) : glm::normalize(forward);
    // The minus sign moves the target against the pointer, so the map seems to follow the finger:
    // dx 50 at moveSpeed 0.01 with right (1, 0, 0) gives -0.5 along x.
    const glm::vec3 move = -(right * dx + forward * dy) * _config.moveSpeed;
    _cameraTarget->SetPosition(_cameraTarget->Position() + move);
    const float dt = Engine::Time::DeltaTime();
    // A shift of 0.5 in a frame of 0.02 s is 25 units per second; a zero frame time gives no glide
    // instead of a division by zero.
    velocity = dt > 0.0f ? move / dt : glm::vec3(0.0f);
}

void MapOverviewState::OnStop(glm::vec3) { dragging = false; }

void MapOverviewState::OnUpdate() {
    const float dt = Engine::Time::DeltaTime();
    // The dot product is a squared speed, so the glide ends at about 0.03 units per second.
    if (!dragging && glm::dot(velocity, velocity) > 0.001f) {
        _cameraTarget->SetPosition(_cameraTarget->Position() + velocity * dt);
        // With inertiaDamp 5 and a frame of 0.02 s, a tenth of the speed is lost: 10 becomes 9.
        // The clamp keeps a long frame from reversing the direction.
        velocity = velocity + (glm::vec3(0.0f) - velocity) * std::clamp(dt * _config.inertiaDamp, 0.0f, 1.0f);
    }
    if (!_context.MapController) return;
    const glm::vec3 position = _cameraTarget->Position();
    const glm::vec3 inside = _context.MapController->ClampInsideActiveBranchesBounds(position);
    const glm::vec3 d = inside - position;
    if (glm::dot(d, d) < 0.0000000001f) return;
    // The pull also works during a drag. At elasticStrength 5 and 0.02 s, a target 2 units outside
    // comes back by 0.2; the upper clamp prevents overshoot.
    _cameraTarget->SetPosition(position + d * std::clamp(dt * _config.elasticStrength, 0.0f, 1.0f));
}

void MapOverviewState::OnScrollHandler(float amount) {
    if (_config.IsUseMapZoom && _context.CameraController) _context.CameraController->SetOverviewMapCameraFOV(_config.ZoomMapSpeed * amount);
}

void MapOverviewState::ResetTargetPosition(const glm::vec3& point) { _cameraTarget->SetPosition(point); }

glm::vec3 MapOverviewState::ClampInsideBounds(const glm::vec3& point) const {
    return _context.MapController ? _context.MapController->ClampInsideActiveBranchesBounds(point) : point;
}

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
