#pragma once
// The map-overview hint: a sweeping finger shows how to look around.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class OverviewMapModeTutorialStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "OverviewMapModeTutorialStep";
    explicit OverviewMapModeTutorialStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "16_overview_map_mode", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
};

}  // namespace Game::Runtime::Systems
