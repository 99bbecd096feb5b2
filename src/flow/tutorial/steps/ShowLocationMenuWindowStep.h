#pragma once
// Step 6: once the location is complete, open the locations map.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class ShowLocationMenuWindowStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "ShowLocationMenuWindowStep";
    explicit ShowLocationMenuWindowStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "06_show_location_menu", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
    bool _isLocationButtonPressed = false;
};

}  // namespace Game::Runtime::Systems
