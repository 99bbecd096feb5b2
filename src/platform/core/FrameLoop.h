#pragma once
// One frame of the engine: input, fixed steps (50 per second of game time by default), update,
// resumed routines, late update, tweens, UI layout, rendering, end of frame (destroys).
// With a simulation step (windowed play) the phases from input to tweens, the destroys and the end
// of frame run in whole steps of simulated time, as many as the frames' real time has made due,
// and UI layout and rendering run once a frame with moving objects blended between the last two
// steps (see PoseInterpolation).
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
    // Seconds of real time one step of the simulation stands for, apart from the displayed frame;
    // 0 (the default): every RunFrame is one step of its own length. Touches are read in a step's
    // input phase, so those that come while frames are only drawn wait for the next step.
    static void SetSimulationStep(float seconds);
    static float SimulationStep();
    // Longest frame the fixed steps catch up on (avoids a spiral after a stall).
    static void SetMaxFrameDelta(float seconds);
};

}  // namespace Engine
