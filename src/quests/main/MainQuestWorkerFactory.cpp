/*
 * Turns a quest kind into a newly allocated worker, which the caller owns from then on, and passes
 * the same service bundle to whichever worker class it picks.
 */
#include "quests/main/MainQuestWorkerFactory.h"

#include "quests/delivery/DeliveryPassengersQuestWorker.h"
#include "quests/delivery/DeliveryWagonMainQuestWorker.h"
#include "quests/events/EventMainQuestWorker.h"
#include "quests/main/QuestWorkerDataProvider.h"
#include "quests/workers/UnlockBranchMainQuestWorker.h"
#include "quests/workers/UpgradeStationMainQuestWorker.h"
#include "quests/workers/UpgradeTrainStatsMainQuestWorker.h"
#include "quests/workers/VisitStationMainQuestWorker.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game::Runtime::Gameplay::Quests {

std::unique_ptr<IMainQuestWorker> MainQuestWorkerFactory::Create(Data::MainQuestType type,
                                                                 const QuestWorkerDataProvider& data) {
    using Data::MainQuestType;
    // The switch has no default branch, so a compiler that warns about unhandled enum values can
    // point at a kind added without a case. At run time such a kind falls out of the switch and
    // reaches the throw below.
    switch (type) {
        case MainQuestType::VisitStation: return std::make_unique<VisitStationMainQuestWorker>(data);
        case MainQuestType::UpgradeStation: return std::make_unique<UpgradeStationMainQuestWorker>(data);
        case MainQuestType::UnlockBranch: return std::make_unique<UnlockBranchMainQuestWorker>(data);
        case MainQuestType::UpgradeTrainStats: return std::make_unique<UpgradeTrainStatsMainQuestWorker>(data);
        case MainQuestType::DeliveryPassengers: return std::make_unique<DeliveryPassengersQuestWorker>(data);
        case MainQuestType::DeliveryWagon: return std::make_unique<DeliveryWagonMainQuestWorker>(data);
        case MainQuestType::Event: return std::make_unique<EventMainQuestWorker>(data);
    }
    // The kind is printed as its number because a value cast from data may match no enumerator at
    // all; an unhandled 42 ends the message with [42].
    throw std::invalid_argument(fmt::format("There is no worker for the quest type [{}]", static_cast<int32_t>(type)));
}

}  // namespace Game::Runtime::Gameplay::Quests
