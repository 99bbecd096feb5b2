/*
 * Groups the numbers that tune a train into nested records, one per concern, inside a single
 * location record. The groups are held by value, so a copied TrainConfig carries its own full set
 * and a change to one copy does not reach another. Each record lists its own fields, and an outer
 * list names a nested record like any other member. Apart from the two acceleration setters, the
 * types carry no logic.
 */
#pragma once
// Train tuning of a location.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct TrainConfig {
    struct EngineConfig {
        float BaseSpeed = 15.0f;
        float MaxSpeedThreshold = 30.0f;
        float IncreaseAcceleration = 2.0f;
        float DecreaseAcceleration = 2.0f;
        float AddictiveSpeedTime = 30.0f;
        float WagonsOffset = 0.2f;

        // Development panel sliders; never below 0.01. They change the shared record for every
        // location that uses it until the app ends.
        void SetIncreaseAccel(float value) { IncreaseAcceleration = value < MinAcceleration ? MinAcceleration : value; }
        // Same floor as above: a value of 0 is stored as 0.01, while 2 is kept as it is.
        void SetDecreaseAccel(float value) { DecreaseAcceleration = value < MinAcceleration ? MinAcceleration : value; }

        // Static, so it takes no space in the record and stays out of the field list below; both
        // setters compare against it, and code that assigns the fields directly does not pass
        // through this floor.
        static constexpr float MinAcceleration = 0.01f;

        RAILTRIP_FIELDS(EngineConfig, BaseSpeed, MaxSpeedThreshold, IncreaseAcceleration, DecreaseAcceleration,
                        AddictiveSpeedTime, WagonsOffset)
    };

    struct ViewConfig {
        float MaxFollowPointOffsetZ = 35.0f;

        RAILTRIP_FIELDS(ViewConfig, MaxFollowPointOffsetZ)
    };

    struct InteractorConfig {
        // Slow motion on a collision.
        struct ContactConfig {
            float MinScale = 0.3f;
            float Delay = 0.2f;
            float RestoreTimeScaleValue = 0.1f;

            RAILTRIP_FIELDS(ContactConfig, MinScale, Delay, RestoreTimeScaleValue)
        };

        struct SeatLayoutConfig {
            int32_t Columns = 3;
            float WidthPadding = 0.15f;
            float LengthPadding = 0.12f;
            float MaxColumnSpacing = 0.7f;
            float MaxRowSpacing = 0.8f;
            float SeatHeight = 0.4f;

            RAILTRIP_FIELDS(SeatLayoutConfig, Columns, WidthPadding, LengthPadding, MaxColumnSpacing, MaxRowSpacing,
                            SeatHeight)
        };

        float MinDropUnitPercentage = 0.1f;
        float MaxDropUnitPercentage = 0.2f;
        float DropUnitHeight = 10.0f;
        float WagonHorSize = 5.0f;
        ContactConfig Contact;
        SeatLayoutConfig SeatLayout;

        RAILTRIP_FIELDS(InteractorConfig, MinDropUnitPercentage, MaxDropUnitPercentage, DropUnitHeight, WagonHorSize,
                        Contact, SeatLayout)
    };

    struct NavigationConfig {
        int32_t ArrowsCount = 10;
        float ArrowsStep = 5.0f;
        float LastArrowMoveMinDelta = 1.0f;
        float ArrowsSpawnTimeInterval = 0.1f;
        float ArrowsShowInterval = 1.0f;
        float ArrowsShowFailInterval = 2.0f;

        RAILTRIP_FIELDS(NavigationConfig, ArrowsCount, ArrowsStep, LastArrowMoveMinDelta, ArrowsSpawnTimeInterval,
                        ArrowsShowInterval, ArrowsShowFailInterval)
    };

    // Fuel tuning. The data spells the second field with a Latin C.
    struct EnergyConfig {
        float StartValue = 1.0f;
        float CriticalChargeLevel = 0.1f;
        // The two consumption times are named in minutes but ChargeSeconds in seconds, so in one
        // unit the defaults are 600, 120 and 10 seconds.
        float IdleTimeEnergyConsumptionMinuts = 10.0f;
        float MoveTimeEnergyConsumptionMinuts = 2.0f;
        float ChargeSeconds = 10.0f;

        // The names also serve as the keys in the data, so renaming a field, the spelling Minuts
        // included, has to go together with a change of the data.
        RAILTRIP_FIELDS(EnergyConfig, StartValue, CriticalChargeLevel, IdleTimeEnergyConsumptionMinuts,
                        MoveTimeEnergyConsumptionMinuts, ChargeSeconds)
    };

    // Base coin amounts of the driving bonuses.
    struct BonusConfig {
        int32_t StopLineBonus = 5;
        int32_t RailwayCrossingBonus = 5;
        float RailwayCrossingBonusApplyDelay = 1.5f;
        int32_t DropPassengerPenalty = 5;

        RAILTRIP_FIELDS(BonusConfig, StopLineBonus, RailwayCrossingBonus, RailwayCrossingBonusApplyDelay,
                        DropPassengerPenalty)
    };

    EngineConfig Engine;
    ViewConfig View;
    InteractorConfig Interactor;
    NavigationConfig Navigation;
    EnergyConfig Energy;
    BonusConfig Bonus;
    int32_t MaxWagonCount = 5;

    RAILTRIP_FIELDS(TrainConfig, Engine, View, Interactor, Navigation, Energy, Bonus, MaxWagonCount)
};

}  // namespace Game::Runtime::Data::Configs
