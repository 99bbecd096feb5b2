#pragma once
// The three kinds of order: passengers from one station to another against the clock; a quest
// wagon fetched from a spot and brought to a station; and a quest wagon brought to an event at a
// station, finished there with a tapping game.
#include "frame/config/MainQuestConfig.h"
#include "frame/config/SideQuestData.h"
#include "frame/constants/QuestItemType.h"
#include "frame/constants/QuestPassengerType.h"
#include "frame/constants/SpecialWagonType.h"
#include "frame/types/QuestCutsceneType.h"
#include "frame/types/StationID.h"

#include <vector>

namespace Game::Runtime::Data::Configs {

// A kind reads and writes itself from its own field list, as the main quest kinds do.
template <class Self>
using SideQuestKind = MainQuestKind<Self, SideQuestData>;

struct DeliveryPassengers final : SideQuestKind<DeliveryPassengers> {
    struct PassengerCollection {
        int32_t Count = 1;  // below 1 spawns nothing
        QuestPassengerType PassengerType = QuestPassengerType::Coach;
        RAILTRIP_FIELDS(PassengerCollection, Count, PassengerType)
    };

    std::string DeliverySupportingMsg = "Supporting message";  // "{0}": the destination's name
    std::string PickupSupportingMsg = "Pick up passengers from {0}";  // "{0}": the origin's name
    int32_t TimeSeconds = 60;  // from the end of the destination's camera show
    float FromStationDistanceThreshold = 80.0f;
    bool IsRandomFromStation = false;
    StationID FromStation = StationID::Airport;
    StationID ToStation = StationID::Airport;
    std::vector<PassengerCollection> Passengers;

    SideQuestType Type() const override { return SideQuestType::DeliveryPassengers; }
    bool IsCanAutoSkipQuest() const override { return true; }

    RAILTRIP_DERIVED_FIELDS(DeliveryPassengers, SideQuestData, DeliverySupportingMsg, PickupSupportingMsg, TimeSeconds,
                            FromStationDistanceThreshold, IsRandomFromStation, FromStation, ToStation, Passengers)
};

struct DeliveryWagons final : SideQuestKind<DeliveryWagons> {
    std::string PickupMsg;
    bool IsRandomFromStation = false;
    float MinDistToRandomQuestPoint = 80.0f;
    float MinDistanceFromTrainToStation = 80.0f;
    StationID FromStation = StationID::Airport;
    StationID ToStation = StationID::Airport;
    float PickupWagonTime = 2.0f;  // hold time of the pickup and the receive area
    SpecialWagonType WagonType = SpecialWagonType::Platform;
    QuestItemType Item = QuestItemType::Asteroid;  // cargo of a platform wagon only

    bool IsPlatformWagon() const { return WagonType == SpecialWagonType::Platform; }
    SideQuestType Type() const override { return SideQuestType::DeliveryWagon; }
    bool IsCanAutoSkipQuest() const override { return true; }

    RAILTRIP_DERIVED_FIELDS(DeliveryWagons, SideQuestData, PickupMsg, IsRandomFromStation, MinDistToRandomQuestPoint,
                            MinDistanceFromTrainToStation, FromStation, ToStation, PickupWagonTime, WagonType, Item)
};

struct EventQuest final : SideQuestKind<EventQuest> {
    std::string PickupMsg;
    std::string FinalActionMsg;
    bool IsRandomFromStation = false;
    float MinDistToRandomQuestPoint = 80.0f;
    float MinDistanceFromTrainToStation = 80.0f;
    StationID FromStation = StationID::Airport;
    StationID ToStation = StationID::Airport;
    float PickupWagonTime = 2.0f;
    SpecialWagonType WagonType = SpecialWagonType::Platform;
    QuestItemType TransportedItem = QuestItemType::Asteroid;  // cargo of a platform wagon
    QuestItemType CraneItem = QuestItemType::Asteroid;        // load of a crane wagon
    QuestCutsceneType CutsceneType = QuestCutsceneType::Fire;
    int32_t TapComplitionCount = 3;

    bool IsPlatformWagon() const { return WagonType == SpecialWagonType::Platform; }
    bool IsCraneWagon() const { return WagonType == SpecialWagonType::Crane; }
    SideQuestType Type() const override { return SideQuestType::EventQuest; }

    RAILTRIP_DERIVED_FIELDS(EventQuest, SideQuestData, PickupMsg, FinalActionMsg, IsRandomFromStation,
                            MinDistToRandomQuestPoint, MinDistanceFromTrainToStation, FromStation, ToStation,
                            PickupWagonTime, WagonType, TransportedItem, CraneItem, CutsceneType, TapComplitionCount)
};

}  // namespace Game::Runtime::Data::Configs
