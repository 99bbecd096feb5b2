#pragma once
// Step 2: stop at the first station; the first quest card is shown on the way.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class StopTrainAtFirstStationStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "StopTrainAtFirstStationStep";
    explicit StopTrainAtFirstStationStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "02_stop_train_at_first_station", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
};

}  // namespace Game::Runtime::Systems
