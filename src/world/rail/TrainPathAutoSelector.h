#pragma once
// A box trigger that a world template may pair with a junction and its path selector. When the
// train enters it only finds the train's world interactor; it keeps no state and steers nothing.
#include "platform/physics/ITriggerListener.h"
#include "world/rail/BasePathSelector.h"
#include "world/rail/JunctionSwitchPath.h"

#include <vector>

namespace Game::Runtime::Gameplay::World {

class TrainPathSelector;

class TrainPathAutoSelector final : public BasePathSelector, public Engine::ITriggerListener {
public:
    JunctionSwitchPath* _junction = nullptr;
    TrainPathSelector* _pathSelector = nullptr;
    std::vector<JunctionSwitchPath::Bridge> _bridges;

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void Awake() override;
};

}  // namespace Game::Runtime::Gameplay::World
