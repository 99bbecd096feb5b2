/*
 * Passes every call of the level-up flow straight to the wrapped LevelUpPresentation and keeps no
 * state of its own. The tasks are returned as they come, without a coroutine here, so the flow
 * awaits the presentation's own work and sees its result or failure directly.
 */
#include "hud/presenters/LevelUpPresentationAdapter.h"

#include "hud/presenters/LevelUpPresentation.h"

#include <utility>

namespace Game::Runtime::UI {

Engine::Task<void> LevelUpPresentationAdapter::ShowNewLevelStations(
    int32_t level, Rewards rewards, std::vector<Gameplay::Stations::StationController*> nextStations,
    int32_t multiplier, int32_t gemsPrice) {
    // Rewards and stations arrived by value, so they are moved on and not copied again.
    return _presentation.ShowNewLevelStations(level, std::move(rewards), std::move(nextStations), multiplier,
                                              gemsPrice);
}

Engine::Task<void> LevelUpPresentationAdapter::ShowNewLevelNextLocation(int32_t level, Rewards rewards,
                                                                        Data::Configs::SpriteRef preview,
                                                                        Data::LocationID id, int32_t multiplier,
                                                                        int32_t gemsPrice) {
    return _presentation.ShowNewLevelNextLocation(level, std::move(rewards), std::move(preview), id, multiplier,
                                                  gemsPrice);
}

// The answer comes from the one choice inside the presentation, so presses on its window reach a
// flow waiting through this adapter.
Engine::Task<bool> LevelUpPresentationAdapter::WaitForAction() { return _presentation.WaitForAction(); }

void LevelUpPresentationAdapter::HideNewLevel() { _presentation.HideNewLevel(); }

glm::vec3 LevelUpPresentationAdapter::From() const { return _presentation.From(); }

}  // namespace Game::Runtime::UI
