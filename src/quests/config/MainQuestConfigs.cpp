/*
 * Registers the concrete main quest records, one call per kind, with the registry.
 */
#include "quests/config/MainQuestConfigs.h"

#include "frame/config/MainQuestConfigRegistry.h"

namespace Game::Runtime::Data::Configs {

// A new kind needs its own line here. Shared bases such as StationMainQuestConfig are left out, as
// they are not kinds themselves.
void RegisterMainQuestKinds() {
    MainQuestConfigRegistry::Register<VisitStationMainQuestConfig>();
    MainQuestConfigRegistry::Register<UpgradeStationMainQuestConfig>();
    MainQuestConfigRegistry::Register<DeliveryPassengersMainQuestConfig>();
    MainQuestConfigRegistry::Register<DeliveryWagonMainQuestConfig>();
    MainQuestConfigRegistry::Register<UnlockBranchMainQuestConfig>();
    MainQuestConfigRegistry::Register<EventMainQuestConfig>();
    MainQuestConfigRegistry::Register<UpgradeTrainStatsMainQuestConfig>();
}

}  // namespace Game::Runtime::Data::Configs
