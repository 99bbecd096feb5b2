#pragma once
// "Buy a station" (target 1) or "upgrade a station to level n": done on the purchase, or when the
// station reaches the level or its upgrade's countdown starts. In idle driving it gathers what
// the build lacks, drives to the station and opens its menu there.
#include "quests/config/MainQuestConfigs.h"
#include "quests/main/BaseMainQuestWorker.h"
#include "quests/main/IIdleQuestExecutor.h"
#include "quests/main/IIdleQuestStep.h"
#include "stations/progression/ResourcesAmounts.h"

#include <vector>

namespace Game::Runtime::Gameplay::Quests {

class IQuestWorldWidgets;

class UpgradeStationMainQuestWorker final : public BaseMainQuestWorker<Data::Configs::UpgradeStationMainQuestConfig>,
                                            public IIdleQuestStep,
                                            public IIdleQuestExecutor {
public:
    using BaseMainQuestWorker::BaseMainQuestWorker;

    MainQuestType Type() const override { return MainQuestType::UpgradeStation; }
    void Start() override;
    void Stop() override;
    IdleStep GetIdleStep() override;
    void TickIdle(GameMode::Autopilot::AutopilotContext& context) override;

    // The station this quest looks after; the autopilot's own upgrade offers leave it alone.
    Stations::StationController* TargetStation() const { return _targetStation.Get(); }

protected:
    void OnTryShowQuestDetail() override;

private:
    bool IsReached() const;
    void OnResourcesChanged(const std::vector<Stations::ResourcesAmounts>& lines);
    void OnTaskStartedOrDone();
    void ShowGuidance();
    void HideGuidance();
    IQuestWorldWidgets* Screen() const;

    bool _isResourcesEnough = false;
    bool _popupShownThisVisit = false;
    bool _awaitingReturn = false;
    bool _leftSinceDismiss = false;
    Engine::Subscription _buySubscription;
    Engine::SubscriptionBag _taskSubscriptions;
};

}  // namespace Game::Runtime::Gameplay::Quests
