/*
 * Groups the speed, look and damage numbers of a vehicle into nested records; EngineConfig and
 * ViewConfig share only their names with those of UnitConfig.
 */
#pragma once
// Tuning of one road vehicle.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct VehicleConfig {
    struct EngineConfig {
        float Speed = 5.0f;
        float RotateSpeed = 120.0f;

        RAILTRIP_FIELDS(EngineConfig, Speed, RotateSpeed)
    };
    struct ViewConfig {
        // Empty unless the data fills it, so a random pick has to allow for no entries.
        std::vector<MaterialRef> Materials;  // one picked at random

        RAILTRIP_FIELDS(ViewConfig, Materials)
    };
    struct DamageConfig {
        float Force = 5.0f;
        float ReclaimDelay = 5.0f;

        RAILTRIP_FIELDS(DamageConfig, Force, ReclaimDelay)
    };

    EngineConfig Engine;
    ViewConfig View;
    DamageConfig Damage;

    RAILTRIP_FIELDS(VehicleConfig, Engine, View, Damage)
};

}  // namespace Game::Runtime::Data::Configs
