/*
 * Holds one prefab reference, exposed to configuration reading by its field list.
 */
#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct LocationMapConfig {
    PrefabRef Prefab;

    RAILTRIP_FIELDS(LocationMapConfig, Prefab)
};

}  // namespace Game::Runtime::Data::Configs
