/*
 * Keeps the frame clock: adds up scaled and unscaled time once a frame, and lets fixed steps and
 * presentation swap the current delta for a while and then put the earlier one back.
 */
#include "platform/core/Time.h"

namespace Engine {

void Time::BeginFrame(float unscaledDelta, double realtime) {
    s_unscaledDelta = unscaledDelta;
    s_frameDelta = unscaledDelta * s_timeScale;
    s_delta = s_frameDelta;
    s_time += s_delta;
    s_unscaledTime += unscaledDelta;
    s_realtime = realtime;
    ++s_frameCount;
}

void Time::BeginPresentation(float unscaledDelta) {
    // One slot holds the saved deltas, so presentations cannot nest: EndPresentation has to run
    // before the next one begins.
    s_stepDelta = s_delta;
    s_stepUnscaledDelta = s_unscaledDelta;
    s_unscaledDelta = unscaledDelta;
    s_delta = unscaledDelta * s_timeScale;
}

void Time::EndPresentation() {
    s_delta = s_stepDelta;
    s_unscaledDelta = s_stepUnscaledDelta;
}

void Time::SetFixedStepDelta(bool inFixedStep) { s_delta = inFixedStep ? s_fixedDelta : s_frameDelta; }

void Time::Reset() {
    s_delta = s_unscaledDelta = s_frameDelta = 0.0f;
    s_fixedDelta = 0.02f;
    s_timeScale = 1.0f;
    s_time = s_unscaledTime = s_realtime = 0.0;
    s_frameCount = 0;
    s_targetFrameRate = 60;
}

}  // namespace Engine
