/*
 * Holds one prefab reference, which the field list makes loadable from data.
 */
#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct LoadingScreenConfig {
    PrefabRef LoadingScreenPrefab;

    RAILTRIP_FIELDS(LoadingScreenConfig, LoadingScreenPrefab)
};

}  // namespace Game::Runtime::Data::Configs
