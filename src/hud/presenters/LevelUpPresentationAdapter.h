/*
 * Implements the flow's interface on top of a LevelUpPresentation held by reference, so that the
 * flow depends on the interface alone.
 */
#pragma once
// The HUD's LevelUpPresentation as the level-up flow sees it.
#include "flow/levelup/ILevelUpPresentation.h"

namespace Game::Runtime::UI {

// A forward declaration is enough because only a reference is kept here; the calls that need the
// full type are in the .cpp.
class LevelUpPresentation;

class LevelUpPresentationAdapter final : public Systems::ILevelUpPresentation {
public:
    explicit LevelUpPresentationAdapter(LevelUpPresentation& presentation) : _presentation(presentation) {}

    Engine::Task<void> ShowNewLevelStations(int32_t level, Rewards rewards,
                                            std::vector<Gameplay::Stations::StationController*> nextStations,
                                            int32_t multiplier, int32_t gemsPrice) override;
    Engine::Task<void> ShowNewLevelNextLocation(int32_t level, Rewards rewards, Data::Configs::SpriteRef preview,
                                                Data::LocationID id, int32_t multiplier, int32_t gemsPrice) override;
    Engine::Task<bool> WaitForAction() override;
    void HideNewLevel() override;
    glm::vec3 From() const override;

private:
    // Not owned: the presentation has to outlive this adapter and any task obtained through it.
    LevelUpPresentation& _presentation;
};

}  // namespace Game::Runtime::UI
