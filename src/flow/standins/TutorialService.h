#pragma once
// Stand-in for the scripted tutorial until the real one exists: no step runs, so every step counts
// as completed and the main tutorial as done; the step event never fires.
#include "platform/core/Event.h"

#include <string_view>

namespace Game::Runtime::Systems {
class TutorialService final {
public:
    bool IsTutorCompleted(std::string_view stepType) const {
        (void)stepType;
        return true;
    }
    bool IsCompletedMainTutorial() const { return true; }
    Engine::Event<> TutorialStepCompletedEvent;
};
}  // namespace Game::Runtime::Systems
