#pragma once
// The train skin catalogue; its entries come with the customization records.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct TrainItemsCollectionConfig {
    RAILTRIP_NO_FIELDS(TrainItemsCollectionConfig)
};

}  // namespace Game::Runtime::Data::Configs
