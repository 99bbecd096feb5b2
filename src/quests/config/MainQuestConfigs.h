#pragma once
// The main quest records of every kind. Designers list them per location and balance; the
// branch-opening record lives with the configuration tree, the others here.
#include "frame/config/MainQuestConfig.h"
#include "frame/config/UnlockBranchMainQuestConfig.h"
#include "frame/types/ResourceType.h"
#include "frame/types/UpgradeStatsType.h"
#include "quests/config/QuestParts.h"

// A derived record without fields of its own: its base's fields.
#define RAILTRIP_DERIVED_ONLY_BASE_FIELDS(Type, Base)                \
    static constexpr std::string_view RecordName() { return #Type; } \
    template <class Visitor>                                         \
    void VisitFields(Visitor&& visit) {                              \
        Base::VisitFields(visit);                                    \
    }                                                                \
    template <class Visitor>                                         \
    void VisitFields(Visitor&& visit) const {                        \
        Base::VisitFields(visit);                                    \
    }

namespace Game::Runtime::Data::Configs {

struct TargetValueMainQuestConfig : MainQuestConfig {
    int32_t TargetValue = 1;

    RAILTRIP_DERIVED_FIELDS(TargetValueMainQuestConfig, MainQuestConfig, TargetValue)
};

struct StationMainQuestConfig : TargetValueMainQuestConfig {
    StationID TargetStation = StationID::Airport;

    RAILTRIP_DERIVED_FIELDS(StationMainQuestConfig, TargetValueMainQuestConfig, TargetStation)
};

struct StationNonTargetQuestConfig : MainQuestConfig {
    StationID TargetStation = StationID::Airport;

    RAILTRIP_DERIVED_FIELDS(StationNonTargetQuestConfig, MainQuestConfig, TargetStation)
};

struct VisitStationMainQuestConfig : MainQuestKind<VisitStationMainQuestConfig, StationNonTargetQuestConfig> {
    MainQuestType Type() const override { return MainQuestType::VisitStation; }

    RAILTRIP_DERIVED_ONLY_BASE_FIELDS(VisitStationMainQuestConfig, StationNonTargetQuestConfig)
};

// TargetValue 1 asks for the purchase of the station; n above 1 for its level n.
struct UpgradeStationMainQuestConfig : MainQuestKind<UpgradeStationMainQuestConfig, StationMainQuestConfig> {
    MainQuestType Type() const override { return MainQuestType::UpgradeStation; }

    RAILTRIP_DERIVED_ONLY_BASE_FIELDS(UpgradeStationMainQuestConfig, StationMainQuestConfig)
};

struct DeliveryPassengersMainQuestConfig
    : MainQuestKind<DeliveryPassengersMainQuestConfig, StationNonTargetQuestConfig> {
    StationPassengersContainer Passengers;

    MainQuestType Type() const override { return MainQuestType::DeliveryPassengers; }

    RAILTRIP_DERIVED_FIELDS(DeliveryPassengersMainQuestConfig, StationNonTargetQuestConfig, Passengers)
};

struct DeliveryWagonMainQuestConfig : MainQuestKind<DeliveryWagonMainQuestConfig, StationNonTargetQuestConfig> {
    PointWagonsContainer Wagons;
    bool AllowPartialDelivery = true;

    MainQuestType Type() const override { return MainQuestType::DeliveryWagon; }

    RAILTRIP_DERIVED_FIELDS(DeliveryWagonMainQuestConfig, StationNonTargetQuestConfig, Wagons, AllowPartialDelivery)
};

struct EventMainQuestConfig : MainQuestKind<EventMainQuestConfig> {
    StationPassengersContainer Passengers;
    PointWagonsContainer Wagons;
    std::vector<EventPlace> Places;  // the first is the default place shown on the offer windows
    std::string LockBoardingExplanation;
    ResourceType FinalResource = ResourceType::Coin;
    bool HasTargetStation = false;
    StationID TargetStation = StationID::Airport;
    int32_t CompleteTime = 60;

    MainQuestType Type() const override { return MainQuestType::Event; }

    RAILTRIP_DERIVED_FIELDS(EventMainQuestConfig, MainQuestConfig, Passengers, Wagons, Places, LockBoardingExplanation,
                            FinalResource, HasTargetStation, TargetStation, CompleteTime)
};

struct UpgradeTrainStatsMainQuestConfig : MainQuestKind<UpgradeTrainStatsMainQuestConfig, TargetValueMainQuestConfig> {
    UpgradeStatsType TargetStats = UpgradeStatsType::Speed;

    MainQuestType Type() const override { return MainQuestType::UpgradeTrainStats; }

    RAILTRIP_DERIVED_FIELDS(UpgradeTrainStatsMainQuestConfig, TargetValueMainQuestConfig, TargetStats)
};

// Makes every kind above known to the configuration reader; called once before the
// configuration tree is loaded (later calls change nothing).
void RegisterMainQuestKinds();

}  // namespace Game::Runtime::Data::Configs
