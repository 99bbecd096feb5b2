#pragma once
// A spare step (in no list): once passengers are aboard at the first station, the camera shows where to bring them.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class DeliveryPassengersStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "DeliveryPassengersStep";
    explicit DeliveryPassengersStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "07_delivery_passengers", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
};

}  // namespace Game::Runtime::Systems
