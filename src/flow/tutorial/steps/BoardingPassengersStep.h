#pragma once
// Step 3: passengers board and pay; the counters they fill are pointed out.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class BoardingPassengersStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "BoardingPassengersStep";
    explicit BoardingPassengersStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "03_boarding_passengers", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
};

}  // namespace Game::Runtime::Systems
