/*
 * Drives each frame through a fixed order of scene passes and hook phases. RunFrame either
 * simulates once per frame with the frame's own length, or cuts time into equal steps and draws a
 * blend between the last two. Hooks live in one list per phase, sorted by order, and all functions
 * share a single loop state. Hooks may add or remove hooks while running, because edits to a
 * running phase are put off until it ends.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/PoseInterpolation.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {
namespace {
struct HookEntry {
    int id;
    int order;
    FrameLoop::Hook hook;
    bool removed = false;
};
constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;
struct PhaseHooks {
    std::vector<HookEntry> hooks;
    // While the phase runs its list stays put: new hooks wait here, removed ones are only marked.
    std::vector<HookEntry> added;
    // A depth, not a flag: a hook may run its own phase again, and only the outermost run may edit
    // the list.
    int running = 0;
    bool anyRemoved = false;
};
struct LoopState {
    std::array<PhaseHooks, kPhaseCount> phases;
    int nextId = 1;
    // Both accumulators hold time not yet used up by whole steps: this one feeds the fixed updates
    // inside Simulate, stepAccumulator the simulation steps in RunFrame.
    double fixedAccumulator = 0.0;
    float maxFrameDelta = 0.25f;
    float simulationStep = 0.0f;
    double stepAccumulator = 0.0;
};
LoopState& State() {
    static LoopState state;
    return state;
}
void Insert(std::vector<HookEntry>& list, HookEntry entry) {
    // Lower orders come first, and equal orders keep the order they were added in: adding order 0
    // to 0, 0, 10 puts it third.
    auto it = std::upper_bound(list.begin(), list.end(), entry.order,
                               [](int o, const HookEntry& e) { return o < e.order; });
    list.insert(it, std::move(entry));
}
void RunHooks(FramePhase phase) {
    // Hooks added by a hook run from the next time; a removed hook does not run again.
    PhaseHooks& p = State().phases[static_cast<size_t>(phase)];
    ++p.running;
    for (size_t i = 0; i < p.hooks.size(); ++i)
        if (!p.hooks[i].removed) p.hooks[i].hook();
    if (--p.running > 0) return;
    if (p.anyRemoved) {
        // Marked hooks leave before the waiting ones are merged in, once no loop is walking the
        // list.
        std::erase_if(p.hooks, [](const HookEntry& e) { return e.removed; });
        p.anyRemoved = false;
    }
    if (!p.added.empty()) {
        for (auto& entry : p.added) Insert(p.hooks, std::move(entry));
        p.added.clear();
    }
}
}  // namespace

int FrameLoop::AddHook(FramePhase phase, Hook hook, int order) {
    auto& s = State();
    PhaseHooks& p = s.phases[static_cast<size_t>(phase)];
    // Ids start at 1 and are shared by all phases, so RemoveHook needs no phase, and 0 is never a
    // hook's id.
    const int id = s.nextId++;
    HookEntry entry{id, order, std::move(hook)};
    if (p.running > 0)
        p.added.push_back(std::move(entry));
    else
        Insert(p.hooks, std::move(entry));
    return id;
}

void FrameLoop::RemoveHook(int id) {
    for (auto& p : State().phases) {
        std::erase_if(p.added, [id](const HookEntry& e) { return e.id == id; });
        if (p.running > 0) {
            // Only marked, since erasing would shift entries under the loop in RunHooks and could
            // destroy the function now being called.
            for (auto& e : p.hooks)
                if (e.id == id) e.removed = p.anyRemoved = true;
        } else {
            std::erase_if(p.hooks, [id](const HookEntry& e) { return e.id == id; });
        }
    }
}

void FrameLoop::ClearHooks() {
    for (auto& p : State().phases) {
        p.added.clear();
        if (p.running > 0) {
            for (auto& e : p.hooks) e.removed = p.anyRemoved = true;
        } else {
            p.hooks.clear();
        }
    }
    State().fixedAccumulator = 0.0;
    State().stepAccumulator = 0.0;
}

void FrameLoop::SetFixedDeltaTime(float seconds) { Time::SetFixedDelta(seconds); }

void FrameLoop::SetMaxFrameDelta(float seconds) { State().maxFrameDelta = seconds; }

void FrameLoop::SetSimulationStep(float seconds) {
    auto& s = State();
    // Zero or less turns stepping off, and RunFrame then simulates once per frame. Time left over
    // from the old step length is dropped.
    s.simulationStep = seconds > 0.0f ? seconds : 0.0f;
    s.stepAccumulator = 0.0;
    PoseInterpolation::Clear();
}

float FrameLoop::SimulationStep() { return State().simulationStep; }

namespace {
// What moves the game: one step of `unscaledDelta` seconds.
void Simulate(float unscaledDelta) {
    auto& s = State();
    if (Clock::IsSimulated()) Clock::Advance(unscaledDelta);
    Time::BeginFrame(unscaledDelta, Time::RealtimeSinceStartup() + unscaledDelta);

    RunHooks(FramePhase::Input);

    s.fixedAccumulator += Time::DeltaTime();
    const float fixed = Time::FixedDeltaTime();
    // The small tolerance lets a step run when rounding leaves the sum just short of it. With a
    // delta of 0.05 and a fixed step of 0.02, two steps run and 0.01 waits for the next call. A
    // fixed step of zero skips the loop, which would otherwise never end.
    while (fixed > 0.0f && s.fixedAccumulator >= fixed - 1e-7) {
        s.fixedAccumulator -= fixed;
        Time::SetFixedStepDelta(true);
        SceneManager::RunFixedUpdate();
        RunHooks(FramePhase::FixedStep);
        Time::SetFixedStepDelta(false);
    }

    SceneManager::RunStartAndUpdate();
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Routines);
    SceneManager::RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Tweens);
}

void EndStep() {
    // Destroyed objects are flushed first, so EndOfFrame hooks run after the clean-up.
    SceneManager::FlushDestroyed();
    RunHooks(FramePhase::EndOfFrame);
}
}  // namespace

void FrameLoop::RunFrame(float unscaledDelta) {
    auto& s = State();
    // Caps the catch-up work after a long stall: with the default limit a 2 second frame counts as
    // 0.25. A negative delta becomes 0.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, s.maxFrameDelta);
    if (s.simulationStep <= 0.0f) {
        Simulate(unscaledDelta);
        RunHooks(FramePhase::UiLayout);
        RunHooks(FramePhase::Render);
        EndStep();
        return;
    }

    const double step = s.simulationStep;
    s.stepAccumulator += unscaledDelta;
    // With a step of 0.05, a frame of 0.12 runs two steps and leaves 0.02, so the blend below uses
    // 0.4. A short frame may run no step at all and still be laid out and drawn.
    while (s.stepAccumulator >= step - 1e-7) {
        // The tolerance can let a step run slightly early; the floor at 0 keeps the blend share
        // from going negative.
        s.stepAccumulator = std::max(0.0, s.stepAccumulator - step);
        PoseInterpolation::BeginStep();
        PoseInterpolation::SetRecording(true);
        Simulate(s.simulationStep);
        EndStep();
        PoseInterpolation::SetRecording(false);
    }
    // The frame shows the world between the last two steps, by the share of the next step that
    // is already due: objects glide at the display's rate whatever the simulation's.
    Time::BeginPresentation(unscaledDelta);
    PoseInterpolation::Apply(static_cast<float>(s.stepAccumulator / step));
    RunHooks(FramePhase::UiLayout);
    RunHooks(FramePhase::Render);
    // Apply and Restore enclose layout and rendering, so the blended poses are there for drawing
    // and not for the next step.
    PoseInterpolation::Restore();
    Time::EndPresentation();
}

}  // namespace Engine
