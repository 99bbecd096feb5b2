#pragma once
// A spare step (in no list): the camera shows the first station of line A under the big arrow.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class ShowStationPositionStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "ShowStationPositionStep";
    explicit ShowStationPositionStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "02_show_station_position", ClassNameOf) {}

    void OnPrepare() override;
    void OnCompleted() override;
    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;
};

}  // namespace Game::Runtime::Systems
