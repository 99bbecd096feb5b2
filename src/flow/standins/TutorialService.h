#pragma once
// Stand-in for the scripted tutorial until the real one exists: no step runs, so every step counts
// as completed; whether the main tutorial is done is what the tutorial's saved progress will
// decide (done until then); the step event fires only when something raises it.
#include "platform/core/Event.h"

#include <string_view>

namespace Game::Runtime::Systems {
class TutorialService final {
public:
    bool IsTutorCompleted(std::string_view stepType) const {
        (void)stepType;
        return true;
    }
    bool IsCompletedMainTutorial() const { return _mainTutorialCompleted; }
    void SetCompletedMainTutorial(bool completed) { _mainTutorialCompleted = completed; }
    Engine::Event<> TutorialStepCompletedEvent;

private:
    bool _mainTutorialCompleted = true;
};
}  // namespace Game::Runtime::Systems
