#pragma once
// A quest that steers the idle autopilot itself: navigation, holds and arrival tests on the pass.
namespace Game::Runtime::Gameplay::GameMode::Autopilot {
class AutopilotContext;
}

namespace Game::Runtime::Gameplay::Quests {

class IIdleQuestExecutor {
public:
    virtual ~IIdleQuestExecutor() = default;
    virtual void TickIdle(GameMode::Autopilot::AutopilotContext& context) = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
