#pragma once
// Frame time as the game sees it. The frame loop sets it; everything else only reads.
#include <cstdint>

namespace Engine {

class Time {
public:
    static float DeltaTime() { return s_delta; }                  // scaled seconds of this frame
    static float UnscaledDeltaTime() { return s_unscaledDelta; }
    static float FixedDeltaTime() { return s_fixedDelta; }        // seconds per physics step (game time)
    static float TimeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0.0f ? 0.0f : scale; }
    static double TimeSinceStart() { return s_time; }             // scaled game seconds since start
    static double UnscaledTimeSinceStart() { return s_unscaledTime; }
    static double RealtimeSinceStartup() { return s_realtime; }   // real (wall) seconds, or simulated in headless runs
    static int64_t FrameCount() { return s_frameCount; }
    static int TargetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps; }

    // Frame loop only.
    static void BeginFrame(float unscaledDelta, double realtime);
    static void SetFixedDelta(float dt) { s_fixedDelta = dt; }
    static void SetFixedStepDelta(bool inFixedStep);  // DeltaTime reads the fixed delta inside FixedUpdate
    // Layout and drawing of a frame apart from the simulation's steps read the frame's own delta.
    static void BeginPresentation(float unscaledDelta);
    static void EndPresentation();
    static void Reset();

private:
    static inline float s_delta = 0.0f;
    static inline float s_unscaledDelta = 0.0f;
    static inline float s_frameDelta = 0.0f;
    static inline float s_stepDelta = 0.0f;
    static inline float s_stepUnscaledDelta = 0.0f;
    static inline float s_fixedDelta = 0.02f;
    static inline float s_timeScale = 1.0f;
    static inline double s_time = 0.0;
    static inline double s_unscaledTime = 0.0;
    static inline double s_realtime = 0.0;
    static inline int64_t s_frameCount = 0;
    static inline int s_targetFrameRate = 60;
};

}  // namespace Engine
