#pragma once
// The level-up window for the level-up flow: opened as a priority request with the new line's
// stations or the next location, and answered through WaitForAction (true: take the rewards five
// times over, false: take them plain). A window closed some other way (a tap outside) answers
// false, so the flow always goes on to pay.
#include "flow/levelup/ILevelUpPresentation.h"
#include "frame/config/ConfigRecord.h"
#include "frame/types/LocationID.h"
#include "frame/types/ResourceCost.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "ui/presenters/WindowChoice.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::UI {

class LevelUpWindow;
class WindowManager;

class LevelUpPresentation final : public Systems::ILevelUpPresentation {
public:
    using Rewards = std::vector<Data::Configs::ResourceCost>;

    explicit LevelUpPresentation(WindowManager& windowManager) : _windowManager(windowManager) {}
    ~LevelUpPresentation() { _scope.Cancel(); }

    // Complete once the window is open and filled.
    Engine::Task<void> ShowNewLevelStations(int32_t level, Rewards rewards,
                                            std::vector<Gameplay::Stations::StationController*> nextStations,
                                            int32_t multiplier, int32_t gemsPrice) override;
    Engine::Task<void> ShowNewLevelNextLocation(int32_t level, Rewards rewards, Data::Configs::SpriteRef preview,
                                                Data::LocationID id, int32_t multiplier, int32_t gemsPrice) override;
    Engine::Task<bool> WaitForAction() override { return _choice.WaitForAction(); }
    // Closes the window; later presses change nothing.
    void HideNewLevel() override;
    // Where the rewards fly from; the zero vector without a window.
    glm::vec3 From() const override;

    void ClickMultiply() { _choice.Answer(true); }
    void ClickNoThanks() { _choice.Answer(false); }

    LevelUpWindow* Window() const { return _window; }

private:
    Engine::Task<LevelUpWindow*> Open();

    WindowManager& _windowManager;
    WindowChoice<bool> _choice{false};
    LevelUpWindow* _window = nullptr;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::UI
