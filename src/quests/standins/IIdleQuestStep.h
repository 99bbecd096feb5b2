#pragma once
// A quest that only tells the idle autopilot where to drive.
namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Quests {

// Where to drive; an empty step has no target.
struct IdleStep {
    Engine::Transform* Target = nullptr;
    bool CenterStop = false;
};

class IIdleQuestStep {
public:
    virtual ~IIdleQuestStep() = default;
    virtual IdleStep GetIdleStep() = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
