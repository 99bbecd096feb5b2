#pragma once
// What one passenger carries: where it gets off and whether it is a quest passenger.
#include "frame/constants/QuestPassengerType.h"

#include <cstdint>

namespace Game::Runtime::Gameplay::Train::Stats {

struct UnitTravelCard {
    int32_t DestinationStationId = 0;
    bool IsQuestPassenger = false;
    Data::QuestPassengerType QuestPassengerType = Data::QuestPassengerType::Coach;

    bool operator==(const UnitTravelCard&) const = default;
};

// A passenger boarding the train, as the ledger sees it.
class IUnit {
public:
    virtual ~IUnit() = default;
    virtual const UnitTravelCard& TravelCard() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Train::Stats
