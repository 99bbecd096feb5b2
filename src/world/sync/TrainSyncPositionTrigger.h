#pragma once
// A place along the rails where the train's place is written into the saved train record as the
// train runs through it, so that a restart puts the train back near where it was.
#include "platform/core/Component.h"
#include "platform/physics/ITriggerListener.h"

namespace Game::Runtime::Gameplay::Train::SyncPosition {

class TrainSyncPositionTrigger final : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr float Radius = 1.5f;

    void OnTriggerEnter(Engine::Collider& other) override;
    int32_t Passes() const { return _passes; }

protected:
    void Awake() override;

private:
    int32_t _passes = 0;
};

}  // namespace Game::Runtime::Gameplay::Train::SyncPosition
