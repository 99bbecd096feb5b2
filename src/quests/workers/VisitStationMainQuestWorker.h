/*
 * Declares a quest worker driven by train stop events, which also offers its station as an idle
 * driving step, so the autopilot can fulfil it without the player.
 */
#pragma once
// "Visit a station": done when the train stops at the target station.
#include "quests/config/MainQuestConfigs.h"
#include "quests/main/BaseMainQuestWorker.h"
#include "quests/main/IIdleQuestStep.h"

namespace Game::Runtime::Gameplay::Quests {

class VisitStationMainQuestWorker final : public BaseMainQuestWorker<Data::Configs::VisitStationMainQuestConfig>,
                                          public IIdleQuestStep {
public:
    using BaseMainQuestWorker::BaseMainQuestWorker;

    MainQuestType Type() const override { return MainQuestType::VisitStation; }
    void Start() override;
    void Stop() override;
    IdleStep GetIdleStep() override;

protected:
    void OnTryShowQuestDetail() override;

private:
    void OnTrainStop(Stations::StationController* station);

    // Held from Start until arrival or Stop; Stop also reads it as a sign that the arrow is
    // showing.
    Engine::Subscription _stopSubscription;
};

}  // namespace Game::Runtime::Gameplay::Quests
