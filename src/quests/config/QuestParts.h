#pragma once
// The small records main quest records are made of: passengers waiting at stations, wagons
// waiting at points, and the places of an event quest.
#include "frame/config/ConfigRecord.h"
#include "frame/constants/QuestPassengerType.h"
#include "frame/constants/SpecialWagonType.h"
#include "frame/types/StationID.h"
#include "frame/constants/QuestItemType.h"
#include "frame/types/EventPlace.h"
#include "frame/types/QuestCutsceneType.h"

namespace Game::Runtime::Data {

// Position in the location's list of quest zone markers.
enum class QuestZone : int32_t { Zone1 = 0, Zone2 = 1, Zone3 = 2, Zone4 = 3, Zone5 = 4, Zone6 = 5, Zone7 = 6 };
RAILTRIP_ENUM_NAMES(QuestZone, Zone1, Zone2, Zone3, Zone4, Zone5, Zone6, Zone7)

enum class PointType : int32_t { Station = 0, QuestZone = 1 };
RAILTRIP_ENUM_NAMES(PointType, Station, QuestZone)

}  // namespace Game::Runtime::Data

namespace Game::Runtime::Data::Configs {

struct PassengerCollection {
    int32_t Count = 0;
    QuestPassengerType PassengerType = QuestPassengerType::Coach;

    RAILTRIP_FIELDS(PassengerCollection, Count, PassengerType)
};

struct StationPassengers {
    StationID Station = StationID::Airport;  // where the passengers wait
    std::vector<PassengerCollection> Passengers;

    RAILTRIP_FIELDS(StationPassengers, Station, Passengers)
};

struct StationPassengersContainer {
    std::vector<StationPassengers> Stations;

    RAILTRIP_FIELDS(StationPassengersContainer, Stations)
};

struct PointWagons {
    PointType Point = PointType::Station;
    Data::StationID StationID = Data::StationID::Airport;  // when Point is Station
    Data::QuestZone QuestZone = Data::QuestZone::Zone1;    // when Point is QuestZone
    SpecialWagonType WagonType = SpecialWagonType::Platform;
    QuestItemType Item = QuestItemType::Asteroid;          // cargo of an item wagon

    // Only platform and crane wagons carry cargo.
    bool IsItemWagon() const { return WagonType == SpecialWagonType::Platform || WagonType == SpecialWagonType::Crane; }

    RAILTRIP_FIELDS(PointWagons, Point, StationID, QuestZone, WagonType, Item)
};

struct PointWagonsContainer {
    std::vector<PointWagons> Points;

    RAILTRIP_FIELDS(PointWagonsContainer, Points)
};


}  // namespace Game::Runtime::Data::Configs
