#pragma once
// Headless and demo runs: a finger that holds the screen for the whole run, so the train drives
// itself in manual mode exactly as a player holding on would make it.
#include <glm/vec2.hpp>

namespace Game::Runtime::Gameplay::Train {

class TrainAutoplay {
public:
    // Presses at `point` (screen pixels, away from the HUD) on the next frame and never lets go.
    static void HoldScreenForRun(glm::vec2 point);
    // Lifts the finger (tests, scene teardown).
    static void Release();
    static bool IsHolding();
};

}  // namespace Game::Runtime::Gameplay::Train
