/*
 * Autopilot settings: two object templates held by name, and the nitro tuning nested as a record
 * of its own.
 */
#pragma once
#include "frame/config/NitroConfig.h"

namespace Game::Runtime::Data::Configs {

struct AutopilotConfig {
    PrefabRef NitroPrefab;
    PrefabRef InfinitivePrefab;
    // The member has the same name as its type, so the type needs the Configs:: qualifier.
    Configs::NitroConfig NitroConfig;

    RAILTRIP_FIELDS(AutopilotConfig, NitroPrefab, InfinitivePrefab, NitroConfig)
};

}  // namespace Game::Runtime::Data::Configs
