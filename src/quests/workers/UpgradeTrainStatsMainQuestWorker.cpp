/*
 * Compares a train stat's level with the configured target and completes the quest once it is
 * reached, either at Start or on a later upgrade event. CurrentLevel and TargetLevel choose by the
 * same configured stat, and IsTargetReached joins them for the other methods. TickIdle drives to a
 * depot while an upgrade can be bought, with _idleAtStationShown recording whether the depot hint
 * is up so that it is hidden once.
 */
#include "quests/workers/UpgradeTrainStatsMainQuestWorker.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/upgrades/UpgradeManager.h"
#include "quests/ui/IUpgradeRowGuide.h"
#include "world/depot/TrainUpgradeStation.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Quests {

using Data::UpgradeStatsType;

// Without the stats provider the level reads 0, so a positive target stays unreached.
int32_t UpgradeTrainStatsMainQuestWorker::CurrentLevel() const {
    auto* stats = _questWorkerDataProvider.TrainStatsDataProvider;
    if (!stats) return 0;
    switch (Config().TargetStats) {
        case UpgradeStatsType::Speed: return stats->SpeedLvl();
        case UpgradeStatsType::Income: return stats->IncomeLvl();
        case UpgradeStatsType::Capacity: return stats->CapacityLvl();
        case UpgradeStatsType::Fuel: return stats->EnergyLvl();
        default: return 0;
    }
}

// Capacity is capped by what the train can hold: target 12 with a maximum of 10 gives 10, which
// keeps the quest reachable. A stat outside the four cases gives 0 here and in CurrentLevel, so it
// counts as reached at once.
int32_t UpgradeTrainStatsMainQuestWorker::TargetLevel() const {
    const int32_t target = Config().TargetValue;
    switch (Config().TargetStats) {
        case UpgradeStatsType::Speed:
        case UpgradeStatsType::Income:
        case UpgradeStatsType::Fuel: return target;
        case UpgradeStatsType::Capacity: {
            auto* stats = _questWorkerDataProvider.TrainStatsDataProvider;
            return stats ? std::min(target, stats->GetMaxTrainCapacity()) : target;
        }
        default: return 0;
    }
}

void UpgradeTrainStatsMainQuestWorker::Start() {
    MainQuestWorkerBase::Start();
    if (IsTargetReached()) {
        CompleteQuest();
        return;
    }
    if (auto* stats = _questWorkerDataProvider.TrainStatsDataProvider)
        _upgradeSubscription = stats->UpgradeTrainStatsEvent.Subscribe([this](UpgradeStatsType type) {
            if (type != Config().TargetStats || !IsTargetReached()) return;
            // Dropping the subscription before completing keeps a further upgrade of the same stat
            // from completing the quest twice.
            _upgradeSubscription.Reset();
            HideIdleAtStation();
            CompleteQuest();
        });
}

void UpgradeTrainStatsMainQuestWorker::Stop() {
    MainQuestWorkerBase::Stop();
    _upgradeSubscription.Reset();
    HideIdleAtStation();
}

void UpgradeTrainStatsMainQuestWorker::OnTryShowQuestDetail() {
    if (auto* info = _questWorkerDataProvider.ShowInfoProvider) info->ShowUpgradeStatsMenuItem(Config().TargetStats);
}

IUpgradeRowGuide* UpgradeTrainStatsMainQuestWorker::UpgradeView() const {
    auto* container = _questWorkerDataProvider.Container;
    return container ? container->TryResolve<IUpgradeRowGuide>() : nullptr;
}

// The flag is set after a view was found, so with no view yet the next idle tick tries again.
void UpgradeTrainStatsMainQuestWorker::ShowIdleAtStation() {
    if (_idleAtStationShown) return;
    if (auto* view = UpgradeView()) {
        view->ShowIdleAtStation();
        _idleAtStationShown = true;
    }
}

void UpgradeTrainStatsMainQuestWorker::HideIdleAtStation() {
    if (!_idleAtStationShown) return;
    _idleAtStationShown = false;
    if (auto* view = UpgradeView()) view->HideIdleAtStation();
}

void UpgradeTrainStatsMainQuestWorker::TickIdle(GameMode::Autopilot::AutopilotContext& context) {
    if (IsTargetReached()) return;
    auto* container = _questWorkerDataProvider.Container;
    auto* upgrades = container ? container->TryResolve<UpgradeSystem::UpgradeManager>() : nullptr;
    // Navigation is set again on each tick because the nearest depot can change as the train
    // moves. The hold waits for arrival; holding earlier would stop the train on its way.
    if (upgrades && upgrades->CanAutoUpgrade(Config().TargetStats)) {
        auto* depot = context.GetNearestUpgradeStation();
        if (!depot) return;
        context.SetNavigation(&depot->transform(), true, 0);
        if (context.HasArrived(depot->transform().Position())) {
            ShowIdleAtStation();
            context.RequestHold();
        }
        return;
    }
    // With nothing to buy, the hint goes and neither navigation nor a hold is requested.
    HideIdleAtStation();
}

}  // namespace Game::Runtime::Gameplay::Quests
