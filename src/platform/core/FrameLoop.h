#pragma once
// One frame of the engine: input, fixed steps (50 per second of game time by default), update,
// resumed routines, late update, tweens, UI layout, rendering, end of frame (destroys).
// Modules hook themselves into a phase; hooks of a phase run in `order`, then in the order added.
// A hook added while its phase runs first runs the next time; a removed hook never runs again.
#include <functional>

namespace Engine {

enum class FramePhase {
    Input,       // touches and window events
    FixedStep,   // once per fixed step, after the scene's FixedUpdate (physics, fixed ticks)
    Update,      // after the scene's Update (container ticks)
    Routines,    // awaiting tasks resume here
    LateUpdate,  // after the scene's LateUpdate (late ticks, camera rig)
    Tweens,
    UiLayout,    // world-anchored widgets and layout, after all movement
    Render,
    EndOfFrame,  // after destroyed objects are gone
};

class FrameLoop {
public:
    using Hook = std::function<void()>;

    static int AddHook(FramePhase phase, Hook hook, int order = 0);
    static void RemoveHook(int id);
    static void ClearHooks();  // test teardown

    // Runs one frame of `unscaledDelta` seconds (real seconds in a window, the fixed step headless).
    static void RunFrame(float unscaledDelta);
    static void SetFixedDeltaTime(float seconds);
    // Longest frame the fixed steps catch up on (avoids a spiral after a stall).
    static void SetMaxFrameDelta(float seconds);
};

}  // namespace Engine
