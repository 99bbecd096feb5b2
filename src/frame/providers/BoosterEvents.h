#pragma once
// What the booster manager tells the saved booster list: a timed booster started or was
// extended (type, remaining whole seconds), or it ended or became permanent (type). The booster
// manager derives from this and is bound under it.
#include "frame/types/BoosterType.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace Game::Runtime::Data::Providers {

class BoosterEvents {
public:
    virtual ~BoosterEvents() = default;

    Engine::Event<BoosterType, int32_t> OnAddBooster;
    Engine::Event<BoosterType> OnRemoveBooster;
};

}  // namespace Game::Runtime::Data::Providers
