/*
 * Groups a unit's movement numbers into three nested records that UnitConfig holds by value. The
 * structs declare no range checks and no link between fields, so values that belong together have
 * to be kept in step by hand.
 */
#pragma once
// Walking and jumping of passengers and other units.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct UnitConfig {
    struct EngineConfig {
        RangeFloatValue Speed{3.0f, 4.0f};
        float StopDistance = 0.6f;
        float Acceleration = 60.0f;
        float Rotation = 360.0f;
        float Radius = 0.3f;

        RAILTRIP_FIELDS(EngineConfig, Speed, StopDistance, Acceleration, Rotation, Radius)
    };

    struct ViewConfig {
        float RotationDegreesDelta = 60.0f;

        RAILTRIP_FIELDS(ViewConfig, RotationDegreesDelta)
    };

    struct BallisticConfig {
        float Duration = 0.6f;
        // A number of its own, not derived from Duration: bringing Duration below 0.12 does not
        // lower it.
        float MinDuration = 0.12f;
        float DurationJitter = 0.1f;
        float ArcHeight = 4.0f;
        float ArcHeightJitter = 1.0f;
        float RotationTimeFraction = 0.35f;

        RAILTRIP_FIELDS(BallisticConfig, Duration, MinDuration, DurationJitter, ArcHeight, ArcHeightJitter,
                        RotationTimeFraction)
    };

    EngineConfig Engine;
    ViewConfig View;
    BallisticConfig Ballistic;

    RAILTRIP_FIELDS(UnitConfig, Engine, View, Ballistic)
};

}  // namespace Game::Runtime::Data::Configs
