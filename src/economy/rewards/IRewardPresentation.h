#pragma once
// What the economy's grants need of the HUD: the reward flights of coins and gems into their
// counters and of resources into the resource list. Each landing part is handed to onApply; a
// flight that cannot land hands over its whole amount at once. The HUD's reward presenter
// implements it.
#include "frame/types/ResourceCost.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

namespace Game::Runtime::Services::Economy {

class IRewardPresentation {
public:
    using OnApply = std::function<void(int32_t)>;

    virtual ~IRewardPresentation() = default;
    // `from` is a HUD canvas position. Each completes once every part has landed.
    virtual Engine::Task<void> PlayCurrencyFly(int32_t amount, glm::vec3 from, OnApply onApply) = 0;
    virtual Engine::Task<void> PlayGemsFly(int32_t amount, glm::vec3 from, OnApply onApply) = 0;
    virtual Engine::Task<void> PlayResourcesFly(Data::Configs::ResourceCost cost, glm::vec3 from, OnApply onApply) = 0;
    // One icon with the whole amount; completes as soon as it starts moving.
    virtual Engine::Task<void> PlayResourceFly(Data::Configs::ResourceCost cost, glm::vec3 from, OnApply onApply) = 0;
};

}  // namespace Game::Runtime::Services::Economy
