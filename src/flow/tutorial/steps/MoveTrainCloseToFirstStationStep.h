#pragma once
// A spare opening (in no list): the train set down near the first station, and a hold to start.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class MoveTrainCloseToFirstStationStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "MoveTrainCloseToFirstStationStep";
    explicit MoveTrainCloseToFirstStationStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "01_move_train_close_to_first_station", ClassNameOf) {}

    void OnPrepare() override;
    void OnCompleted() override;
    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
};

}  // namespace Game::Runtime::Systems
