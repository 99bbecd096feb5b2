#pragma once
// The tap-fever hint: hold the screen for two seconds to speed up. Whatever it pauses (the timers,
// two autopilot rules, the train) it gives back, also when it is cancelled.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class TapFeverTutorialStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "TapFeverTutorialStep";
    explicit TapFeverTutorialStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "tap_fever", ClassNameOf) {}

    static constexpr float HoldTimeToComplete = 2.0f;
    static constexpr float FadeDelay = 0.5f;
    static constexpr float RemovePulsationDelay = 2.0f;

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
    float HoldTime() const { return _holdTime; }

private:
    float _holdTime = 0.0f;
};

}  // namespace Game::Runtime::Systems
