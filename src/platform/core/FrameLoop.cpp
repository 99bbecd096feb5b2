#include "platform/core/FrameLoop.h"

#include "platform/core/Clock.h"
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
};
constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;
struct LoopState {
    std::array<std::vector<HookEntry>, kPhaseCount> hooks;
    int nextId = 1;
    double fixedAccumulator = 0.0;
    float maxFrameDelta = 0.25f;
};
LoopState& State() {
    static LoopState state;
    return state;
}
void RunHooks(FramePhase phase) {
    // Copy: a hook may add or remove hooks.
    auto hooks = State().hooks[static_cast<size_t>(phase)];
    for (auto& h : hooks) h.hook();
}
}  // namespace

int FrameLoop::AddHook(FramePhase phase, Hook hook, int order) {
    auto& s = State();
    auto& list = s.hooks[static_cast<size_t>(phase)];
    const int id = s.nextId++;
    auto it = std::upper_bound(list.begin(), list.end(), order, [](int o, const HookEntry& e) { return o < e.order; });
    list.insert(it, HookEntry{id, order, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    for (auto& list : State().hooks)
        list.erase(std::remove_if(list.begin(), list.end(), [id](auto& e) { return e.id == id; }), list.end());
}

void FrameLoop::ClearHooks() {
    for (auto& list : State().hooks) list.clear();
    State().fixedAccumulator = 0.0;
}

void FrameLoop::SetFixedDeltaTime(float seconds) { Time::SetFixedDelta(seconds); }

void FrameLoop::SetMaxFrameDelta(float seconds) { State().maxFrameDelta = seconds; }

void FrameLoop::RunFrame(float unscaledDelta) {
    auto& s = State();
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, s.maxFrameDelta);
    if (Clock::IsSimulated()) Clock::Advance(unscaledDelta);
    Time::BeginFrame(unscaledDelta, Time::RealtimeSinceStartup() + unscaledDelta);

    RunHooks(FramePhase::Input);

    s.fixedAccumulator += Time::DeltaTime();
    const float fixed = Time::FixedDeltaTime();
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
    RunHooks(FramePhase::UiLayout);
    RunHooks(FramePhase::Render);
    SceneManager::FlushDestroyed();
    RunHooks(FramePhase::EndOfFrame);
}

}  // namespace Engine
