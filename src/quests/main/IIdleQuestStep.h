#pragma once
// A quest that only tells the idle autopilot where to drive.
namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Quests {

// Where to drive; an empty step (None) has no target.
struct IdleStep {
    Engine::Transform* Target = nullptr;
    bool CenterStop = false;  // stop with the train centred on the target rather than merely reaching it

    static constexpr IdleStep None() { return {}; }
    bool operator==(const IdleStep&) const = default;
};

class IIdleQuestStep {
public:
    virtual ~IIdleQuestStep() = default;
    virtual IdleStep GetIdleStep() = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
