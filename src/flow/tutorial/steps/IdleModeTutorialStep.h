#pragma once
// The idle-mode hint: where the switch is that lets the train drive itself.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class IdleModeTutorialStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "IdleModeTutorialStep";
    explicit IdleModeTutorialStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "idle_mode", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;

private:
    bool _isSwitched = false;
};

}  // namespace Game::Runtime::Systems
