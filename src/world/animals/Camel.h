#pragma once
// A camel on its path: waits, stands a moment, then walks on, over and over.
#include "platform/async/Async.h"
#include "world/animals/BaseAnimal.h"

#include <string_view>

namespace Game::Runtime::Gameplay::World::Animals {

class Camel final : public BaseAnimal {
public:
    static constexpr float IDLE_ANIM_DURATION = 1.55f;
    static constexpr std::string_view WAIT = "WAIT";
    static constexpr std::string_view IDLE = "IDLE";
    static constexpr std::string_view MOVE = "MOVE";

    AnimalType Type() const override { return AnimalType::Camel; }
    void OnUpdate() override;

    bool IsMoving() const { return _isMove; }
    std::string_view AnimationState() const { return _state; }
    // The model whose gait shows the state (a nod while walking).
    Engine::Transform* _model = nullptr;

private:
    void CrossFade(std::string_view state) { _state = state; }
    static Engine::Task<void> StartWalkAsync(Engine::Handle<Camel> self, Engine::CancellationToken token);

    float _timer = 0.0f;
    bool _isMove = false;
    float _gait = 0.0f;
    std::string_view _state = WAIT;
};

}  // namespace Game::Runtime::Gameplay::World::Animals
