/*
 * Plays scripted finger steps as touches, one frame per Step call. Calls such as Press and MoveTo
 * only append to a finger's queue; Step then lets StepFinger work each queue from the front,
 * gathers the fingers that show a touch into _frame and gives that list to Input with no pinch. A
 * timed step keeps its progress in the Finger between frames, so Step must be given the frame's
 * own delta. Install makes the frame loop do this until Uninstall or destruction.
 */
#include "platform/input/ScriptedTouches.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {
// Frame deltas added up in floats can end a hair below the step's length; without this slack the
// step would take one more frame.
constexpr float kTimeEpsilon = 1e-5f;
}

ScriptedTouches::~ScriptedTouches() { Uninstall(); }

ScriptedTouches& ScriptedTouches::Add(int finger, ScriptStep step) {
    _fingers[finger].steps.push_back(step);
    return *this;
}

ScriptedTouches& ScriptedTouches::Press(glm::vec2 at, int finger) { return Add(finger, {Kind::Press, at, 0.0f}); }
ScriptedTouches& ScriptedTouches::MoveTo(glm::vec2 to, float seconds, int finger) {
    return Add(finger, {Kind::Move, to, seconds});
}
ScriptedTouches& ScriptedTouches::Hold(float seconds, int finger) { return Add(finger, {Kind::Hold, {}, seconds}); }
ScriptedTouches& ScriptedTouches::Release(int finger) { return Add(finger, {Kind::Release, {}, 0.0f}); }
ScriptedTouches& ScriptedTouches::Wait(float seconds, int finger) { return Add(finger, {Kind::Wait, {}, seconds}); }

bool ScriptedTouches::Done() const {
    for (auto& [id, f] : _fingers)
        if (!f.steps.empty() || f.down) return false;
    return true;
}

void ScriptedTouches::Clear() {
    _fingers.clear();
    _frame.clear();
}

// Returns true when the finger shows a touch this frame.
bool ScriptedTouches::StepFinger(int id, Finger& f, float delta, Touch& out) {
    const glm::vec2 frameStart = f.position;
    out.FingerId = id;
    // A step that cannot run (press while down, release while up) is skipped with a warning,
    // and the next step gets the frame.
    while (!f.steps.empty()) {
        ScriptStep& s = f.steps.front();
        if (s.kind == Kind::Press) {
            if (f.down) {
                Log::Warning("[ScriptedTouches] Finger {} is already down; press skipped", id);
                f.steps.pop_front();
                continue;
            }
            // A press or a release takes the whole frame, so Tap shows Began in one frame and
            // Ended in the next.
            f.down = true;
            f.position = s.target;
            f.steps.pop_front();
            out.Position = f.position;
            out.DeltaPosition = glm::vec2(0.0f);
            out.Phase = TouchPhase::Began;
            return true;
        }
        if (s.kind == Kind::Release) {
            if (!f.down) {
                Log::Warning("[ScriptedTouches] Finger {} is not down; release skipped", id);
                f.steps.pop_front();
                continue;
            }
            f.down = false;
            f.steps.pop_front();
            out.Position = f.position;
            out.DeltaPosition = glm::vec2(0.0f);
            out.Phase = TouchPhase::Ended;
            return true;
        }
        if (s.kind == Kind::Move && !f.down) {
            Log::Warning("[ScriptedTouches] Finger {} is not down; move skipped", id);
            f.steps.pop_front();
            continue;
        }
        if (!f.stepStarted) {
            f.stepStarted = true;
            f.elapsed = 0.0f;
            f.moveFrom = f.position;
        }
        // Time left over is not carried into the next step: with frames of 0.02 s, a hold of 0.05
        // s ends on the third frame at 0.06 and the spare 0.01 is dropped.
        f.elapsed += delta;
        const bool finished = f.elapsed >= s.seconds - kTimeEpsilon;
        if (s.kind == Kind::Move) {
            const float t = s.seconds <= 0.0f ? 1.0f : std::min(f.elapsed / s.seconds, 1.0f);
            f.position = finished ? s.target : f.moveFrom + (s.target - f.moveFrom) * t;
        }
        // s refers into the queue, so its kind is copied before pop_front destroys the step.
        const Kind kind = s.kind;
        if (finished) {
            f.steps.pop_front();
            f.stepStarted = false;
        }
        // A wait, or a hold with the finger up, uses up its time without showing a touch.
        if (!f.down) return false;
        out.Position = f.position;
        out.DeltaPosition = f.position - frameStart;
        out.Phase = kind == Kind::Move && out.DeltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
        return true;
    }
    if (!f.down) return false;
    out.Position = f.position;
    out.DeltaPosition = glm::vec2(0.0f);
    out.Phase = TouchPhase::Stationary;
    return true;
}

void ScriptedTouches::Step(float delta) {
    _frame.clear();
    for (auto& [id, f] : _fingers) {
        Touch touch;
        if (StepFinger(id, f, delta, touch)) _frame.push_back(touch);
    }
    Input::SetFrame(_frame, 0.0f);
}

void ScriptedTouches::Install(int order) {
    // Removing the old hook first keeps a second Install from stepping the script twice a frame.
    Uninstall();
    _hook = FrameLoop::AddHook(FramePhase::Input, [this] { Step(Time::UnscaledDeltaTime()); }, order);
}

void ScriptedTouches::Uninstall() {
    if (_hook) FrameLoop::RemoveHook(_hook);
    _hook = 0;
}

}  // namespace Engine
