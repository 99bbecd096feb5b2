#pragma once
// Icons of the depot window; filled in with the customization records.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct SkinUiConfig {
    RAILTRIP_NO_FIELDS(SkinUiConfig)
};

}  // namespace Game::Runtime::Data::Configs
