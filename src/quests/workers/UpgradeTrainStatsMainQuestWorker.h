#pragma once
// "Upgrade a train stat to level n": done when the stat's level reaches the target (seats stop
// at what a fully built train holds). In idle driving it drives to the nearest depot and waits
// there while an upgrade can be bought.
#include "quests/config/MainQuestConfigs.h"
#include "quests/main/BaseMainQuestWorker.h"
#include "quests/main/IIdleQuestExecutor.h"

namespace Game::Runtime::Gameplay::Quests {

class IUpgradeRowGuide;

class UpgradeTrainStatsMainQuestWorker final
    : public BaseMainQuestWorker<Data::Configs::UpgradeTrainStatsMainQuestConfig>,
      public IIdleQuestExecutor {
public:
    using BaseMainQuestWorker::BaseMainQuestWorker;

    MainQuestType Type() const override { return MainQuestType::UpgradeTrainStats; }
    void Start() override;
    void Stop() override;
    void TickIdle(GameMode::Autopilot::AutopilotContext& context) override;

    Data::UpgradeStatsType TargetStat() const { return Config().TargetStats; }
    int32_t CurrentLevel() const;
    int32_t TargetLevel() const;
    bool IsTargetReached() const { return CurrentLevel() >= TargetLevel(); }

protected:
    void OnTryShowQuestDetail() override;

private:
    IUpgradeRowGuide* UpgradeView() const;
    void ShowIdleAtStation();
    void HideIdleAtStation();

    Engine::Subscription _upgradeSubscription;
    bool _idleAtStationShown = false;
};

}  // namespace Game::Runtime::Gameplay::Quests
