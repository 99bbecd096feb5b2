#pragma once
// A big arrow that bounces above a point of the world, once or over and over, to show the player
// where to look.
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace Game::Runtime::Systems {

class TutorialArrow3D final : public Engine::Component {
public:
    static constexpr float ShowDelay = 0.5f;
    static constexpr float BounceDuration = 2.0f;
    static constexpr float BounceDepth = 3.0f;

    void Show(glm::vec3 position, bool loop);
    void Hide();
    bool IsModelShown() const;
    Engine::GameObject* ArrowView() const { return _arrowView; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Task<void> AnimationRoutine(TutorialArrow3D* self, glm::vec3 position, bool loop,
                                               Engine::CancellationToken token);
    void PlayBounce();
    void KillBounce();
    void StopRoutine();

    Engine::GameObject* _arrowView = nullptr;
    bool _isAnimationsStop = true;
    std::optional<Engine::CancellationTokenSource> _animationRoutine;
    std::shared_ptr<Engine::Sequence> _sequence;
};

}  // namespace Game::Runtime::Systems
