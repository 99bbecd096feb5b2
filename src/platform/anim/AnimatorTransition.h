#pragma once
#include <string>
#include <vector>

namespace Engine {

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string Parameter;
    Mode Test = Mode::If;  // If / IfNot for bools and triggers; the others compare with Threshold
    float Threshold = 0.0f;
};

// From one state (or from any state when From is empty) to another once every condition holds
// (and, with an exit time, once the state's normalized time has reached it).
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    float Duration = 0.1f;  // seconds of cross-fade
    bool HasExitTime = false;
    float ExitTime = 1.0f;
};

}  // namespace Engine
