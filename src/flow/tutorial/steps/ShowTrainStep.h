#pragma once
// A spare step (in no list): the arrow stays over the first station while the camera comes back to the train.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class ShowTrainStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "ShowTrainStep";
    explicit ShowTrainStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "03_show_train", ClassNameOf) {}

    void OnPrepare() override;
    void OnCompleted() override;
    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
};

}  // namespace Game::Runtime::Systems
