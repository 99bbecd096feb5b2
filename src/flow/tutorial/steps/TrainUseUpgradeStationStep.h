#pragma once
// Step 4, the last of the main tutorial: drive to the first depot and buy seats there.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class TrainUseUpgradeStationStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "TrainUseUpgradeStationStep";
    explicit TrainUseUpgradeStationStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "04_train_seats_upgrade", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
    bool _isPressedSeatsButton = false;
};

}  // namespace Game::Runtime::Systems
