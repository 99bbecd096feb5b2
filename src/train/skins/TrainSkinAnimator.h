#pragma once
// Runs an animated skin's animator at half the wagon's speed (the showcase's preview train).
#include "platform/core/Component.h"

namespace Engine {
class Animator;
}

namespace Game::Runtime::Gameplay::Train {

class TrainSkinAnimator : public Engine::Component {
public:
    static constexpr float AnimationMultiplier = 0.5f;

    void Init(Engine::Animator* animator) { _animator = animator; }
    void SetSpeed(float wagonSpeed);

private:
    Engine::Animator* _animator = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Train
