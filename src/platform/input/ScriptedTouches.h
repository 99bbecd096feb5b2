#pragma once
// Touches from a script, for tests and headless runs: each finger follows its own list of steps
// (press, move, hold, release, wait), one frame at a time, with the phases a real screen gives.
// Installed, it writes the touches in the frame loop's Input phase after any window backend.
#include "platform/input/Input.h"

#include <deque>
#include <map>

namespace Engine {

class ScriptedTouches {
public:
    ScriptedTouches() = default;
    ~ScriptedTouches();
    ScriptedTouches(const ScriptedTouches&) = delete;
    ScriptedTouches& operator=(const ScriptedTouches&) = delete;

    ScriptedTouches& Press(glm::vec2 at, int finger = 0);              // one frame: Began
    ScriptedTouches& MoveTo(glm::vec2 to, float seconds = 0.0f, int finger = 0);  // Moved frames
    ScriptedTouches& Hold(float seconds, int finger = 0);              // Stationary frames
    ScriptedTouches& Release(int finger = 0);                          // one frame: Ended
    ScriptedTouches& Wait(float seconds, int finger = 0);              // nothing new for a while
    ScriptedTouches& Tap(glm::vec2 at, int finger = 0) { return Press(at, finger).Release(finger); }
    ScriptedTouches& HoldAt(glm::vec2 at, float seconds, int finger = 0) {
        return Press(at, finger).Hold(seconds, finger).Release(finger);
    }

    // Runs one frame of `delta` seconds and hands its touches to Input.
    void Step(float delta);
    // True when every step has run and no finger is down.
    bool Done() const;
    void Clear();

    // Steps itself every frame (unscaled delta) in the Input phase until destroyed.
    void Install(int order = 100);
    void Uninstall();

    const std::vector<Touch>& FrameTouches() const { return _frame; }

private:
    enum class Kind { Press, Move, Hold, Release, Wait };
    struct ScriptStep {
        Kind kind;
        glm::vec2 target{0.0f};
        float seconds = 0.0f;
    };
    struct Finger {
        std::deque<ScriptStep> steps;
        bool down = false;
        glm::vec2 position{0.0f};
        glm::vec2 moveFrom{0.0f};
        float elapsed = 0.0f;
        bool stepStarted = false;
    };
    ScriptedTouches& Add(int finger, ScriptStep step);
    bool StepFinger(int id, Finger& f, float delta, Touch& out);

    std::map<int, Finger> _fingers;
    std::vector<Touch> _frame;
    int _hook = 0;
};

}  // namespace Engine
