#pragma once
// Plays the reward flights of the economy on the HUD: coins and gems into their counters,
// resources into the resource list. Each landing part is handed to the caller's onApply; a flight
// that cannot land (no counter, the screen gone) hands over its whole amount at once.
#include "economy/rewards/IRewardPresentation.h"
#include "frame/types/ResourceCost.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

namespace Game::Runtime::UI {

class GameplayScreen;

class RewardPresentation final : public Services::Economy::IRewardPresentation {
public:
    using OnApply = Services::Economy::IRewardPresentation::OnApply;

    explicit RewardPresentation(GameplayScreen& screen) : _screen(screen) {}

    // `from` is a HUD canvas position. Each completes once every part has landed.
    Engine::Task<void> PlayCurrencyFly(int32_t amount, glm::vec3 from, OnApply onApply) override;
    Engine::Task<void> PlayGemsFly(int32_t amount, glm::vec3 from, OnApply onApply) override;
    Engine::Task<void> PlayResourcesFly(Data::Configs::ResourceCost cost, glm::vec3 from, OnApply onApply) override;
    // One icon with the whole amount; completes as soon as it starts moving.
    Engine::Task<void> PlayResourceFly(Data::Configs::ResourceCost cost, glm::vec3 from, OnApply onApply) override;

    int32_t FlightsStarted() const { return _flightsStarted; }

private:
    GameplayScreen& _screen;
    int32_t _flightsStarted = 0;
};

}  // namespace Game::Runtime::UI
