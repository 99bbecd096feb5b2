/*
 * Declares a view state built around one camera target and the drag data that moves it. The base
 * class hooks enter, update and leave the state, while the private pointer handlers run from the
 * input subscriptions made in between. Position lives in the target itself; only the last pointer
 * position, the drag flag and the velocity are kept here.
 */
#pragma once
// The overview: the player looks over the location from above and drags the view. A released drag
// glides on and slows down; a view dragged beyond the open lines is pulled back inside them.
#include "frame/config/MapOverviewConfig.h"
#include "platform/async/Async.h"
#include "platform/core/Event.h"
#include "train/input/GameState.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine
namespace Game::Runtime::Services::PlayerTime {
class PlayerTimeService;
}
namespace Game::Runtime::Systems {
class TutorialService;
}

namespace Game::Runtime::Gameplay::Player::FSM::State {

class MapOverviewState final : public GameState {
public:
    static constexpr const char* OVERVIEW_TUTOR_KEY = "OverviewMapTutor";

    explicit MapOverviewState(const Context& context);
    ~MapOverviewState() override;

    void OnEnter() override;
    void AddInputActions() override;
    void RemoveInputActions() override;
    void OnUpdate() override;
    void OnExit() override;

    // Changes the position alone: a running glide goes on from the new point, and a point out of
    // bounds is pulled back by later updates.
    void ResetTargetPosition(const glm::vec3& point);
    glm::vec3 ClampInsideBounds(const glm::vec3& point) const;
    Engine::Transform* CameraTarget() const { return _cameraTarget; }
    glm::vec3 Velocity() const { return velocity; }
    bool IsDragging() const { return dragging; }

private:
    void OnStart(glm::vec3 position);
    void OnMove(glm::vec3 position);
    void OnStop(glm::vec3 position);
    void OnScrollHandler(float amount);
    static Engine::Task<void> ShowTutorialAsync(Systems::TutorialService* tutorial, Engine::CancellationToken token);

    Systems::TutorialService* _tutorialService = nullptr;
    Data::Configs::MapOverviewConfig _config;
    Engine::Camera* _camera = nullptr;
    Engine::Transform* _cameraTarget = nullptr;
    Services::PlayerTime::PlayerTimeService* _playerTimeService = nullptr;
    // Held apart from the mode button, so the pointer handlers can be removed while the button
    // still works.
    Engine::SubscriptionBag _inputActions;
    Engine::Subscription _modeButton;
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
    glm::vec3 lastPointerPos{0.0f};
    bool dragging = false;
    // World units per second, set by the last pointer move and kept after release for the glide.
    glm::vec3 velocity{0.0f};
};

}  // namespace Game::Runtime::Gameplay::Player::FSM::State
