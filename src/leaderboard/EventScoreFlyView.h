#pragma once
// One flying score token: it jumps from the station onto the ground beside the train, hovers
// there bobbing and spinning, then lifts off in screen space and curves into the HUD's event
// button, where its share of the visit's score is added. All motion is worked out by hand each
// frame; only the landing punch and the return to the pool are tweens.
#include "frame/types/LeaderboardEventId.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "shared/pools/IPoolableItem.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace Engine {
class Camera;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Game::Runtime::Gameplay::Leaderboard {

class EventScoreFlyView final : public Engine::Component,
                                public Services::ObjectPool::IPoolableItem<EventScoreFlyView> {
public:
    enum class Phase : int32_t { None = 0, Ground = 1, Levitate = 2, Liftoff = 3, Fly = 4 };
    using ScreenTarget = std::function<glm::vec2()>;

    // The token of an event: a little model on a spin root, with a sparkle trail.
    static void BuildTemplate(Engine::GameObject& root, Data::LeaderboardEventId id);

    void SetPool(Services::ObjectPool::IPool<EventScoreFlyView>& pool) override { _pool = &pool; }
    void PlayToGround(glm::vec3 from, glm::vec3 groundPoint);
    // `arrive` runs once: when the token reaches the target, or when it is destroyed before.
    void PlayToTarget(Engine::Camera& camera, ScreenTarget target, std::function<void()> arrive);

    Phase CurrentPhase() const { return _phase; }
    bool HasPendingArrival() const { return static_cast<bool>(_arrive); }

    // Copied from the tuning constants when the token is made.
    float FlyDuration, JumpPower, SpinRevolutions, StartScale, EndScale, HoverHeight, HoverRiseDuration, BobAmplitude,
        BobFrequency, IdleSpinSpeed, IdleTiltX, FlyLean, LiftHeight, LiftDip, LiftDuration, LiftPeakAt, FlyInherit,
        LiftReleaseAt, LiftPeakSharpness;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureSetUp();
    void Reset();
    void ApplySpin(float tiltDegrees);
    void SetColor(glm::vec4 color);
    void PlaceAtScreen(glm::vec2 screen);
    glm::vec2 ScreenOf(glm::vec3 world) const;
    glm::vec2 ScreenSize() const;
    void Deliver();
    void Finish();

    float _flySpinSpeed = 220.0f;
    glm::vec3 _spinPivotOffset{0.0f, 0.0f, 0.3f};
    float _flyEaseInPower = 1.3f;
    float _landSettle = 0.1f;
    float _trailStopLead = 0.02f;
    glm::vec4 _flyHighlight{4.0f, 4.0f, 4.0f, 1.0f};

    Engine::Transform* _spinRoot = nullptr;
    Engine::ParticleSystem* _trailParticles = nullptr;
    Engine::MeshRenderer* _modelRenderer = nullptr;

    Services::ObjectPool::IPool<EventScoreFlyView>* _pool = nullptr;
    std::function<void()> _arrive;
    Phase _phase = Phase::None;
    float _elapsed = 0.0f;
    float _duration = 1e-4f;
    glm::vec3 _groundFrom{0.0f}, _groundTo{0.0f}, _idleBase{0.0f};
    float _idleTime = 0.0f;
    float _spinAngle = 0.0f;
    float _tilt = 0.0f;
    Engine::Camera* _camera = nullptr;
    ScreenTarget _target;
    float _screenDepth = 10.0f;
    glm::vec2 _liftStart{0.0f}, _flyStart{0.0f}, _prevLift{0.0f}, _liftVelocity{0.0f};
    float _spinDirection = 1.0f, _spinFactor = 1.0f, _tiltDirection = 1.0f;
    float _bobPhase = 0.0f, _bobFrequencyFactor = 1.0f, _bobAmplitudeFactor = 1.0f;
    bool _trailStopped = false;
    bool _setUp = false;
    glm::vec4 _baseColor{1.0f};
    Engine::TweenPtr _punch;
    Engine::TweenPtr _return;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
