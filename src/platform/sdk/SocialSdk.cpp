/*
 * Keeps the start result, the visibility callback and an activation count in one process-wide
 * state. Init must succeed before ActivateApp counts or writes anything; until then the activation
 * is dropped without a message.
 */
#include "platform/sdk/SocialSdk.h"

#include "platform/sdk/AnalyticsSink.h"

namespace Engine {
namespace {
struct SocialState {
    bool initialized = false;
    bool failNext = false;
    int activations = 0;
    SocialSdk::VisibilityCallback visibility;
};

SocialState& State() {
    static SocialState state;
    return state;
}
}  // namespace

void SocialSdk::Init(InitCallback onInitComplete, VisibilityCallback onHideUnity) {
    auto& state = State();
    state.visibility = std::move(onHideUnity);
    // The armed failure is used up by this start. The result is stored before the callback runs,
    // so the callback can already ask IsInitialized.
    state.initialized = !state.failNext;
    state.failNext = false;
    if (onInitComplete) onInitComplete();
}

bool SocialSdk::IsInitialized() { return State().initialized; }

void SocialSdk::ActivateApp() {
    if (!State().initialized) return;
    ++State().activations;
    AnalyticsSink::Write("social", "activate_app", Json::Value::object());
}

void SocialSdk::FailNextInit() { State().failNext = true; }

void SocialSdk::RaiseVisibility(bool isGameShown) {
    if (State().visibility) State().visibility(isGameShown);
}

int SocialSdk::Activations() { return State().activations; }

void SocialSdk::Reset() { State() = SocialState{}; }

}  // namespace Engine
