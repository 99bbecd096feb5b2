/*
 * Declares the route-choice step, whose Execute waits on two flags set by event handlers.
 */
#pragma once
// Step 5: choose a route at the first junction.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class PlayerSelectPathOnCrossroadsStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "PlayerSelectPathOnCrossroadsStep";
    explicit PlayerSelectPathOnCrossroadsStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "05_select_path_on_crossroad", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
    // Both flags are members because the handlers capture this; Execute clears them at the start
    // of each run.
    bool _isStartSelectPath = false;
    bool _isSelectPathCompleted = false;
};

}  // namespace Game::Runtime::Systems
