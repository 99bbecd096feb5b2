/*
 * Declares a tutorial step that hands its id and class name to the TutorialStep base and overrides
 * preparation, execution and completion; it adds no state of its own.
 */
#pragma once
// Step 1: hold the screen to drive.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class ShowControlTrainStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "ShowControlTrainStep";
    explicit ShowControlTrainStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "01_show_control_train", ClassNameOf) {}

    void OnPrepare() override;
    void OnCompleted() override;
    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
};

}  // namespace Game::Runtime::Systems
