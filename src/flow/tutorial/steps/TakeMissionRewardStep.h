#pragma once
// A spare step (in no list): one quest card on screen, and the finger on it until the reward of a
// station quest is taken. Being in no list, it counts as complete.
#include "flow/tutorial/steps/TutorialStep.h"

namespace Game::Runtime::Systems {

class TakeMissionRewardStep final : public TutorialStep {
public:
    static constexpr std::string_view ClassNameOf = "TakeMissionRewardStep";
    explicit TakeMissionRewardStep(Engine::Di::Container& diContainer) : TutorialStep(diContainer, "11_take_mission_reward_step", ClassNameOf) {}

    Engine::Task<void> Execute(Engine::CancellationToken token, std::function<void()> startTutorialMainProcessCallback) override;

    bool IsAwardTaken() const { return _isAwardTaken; }

private:
    bool _isAwardTaken = false;
};

}  // namespace Game::Runtime::Systems
