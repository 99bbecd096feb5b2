#pragma once
// Which tick of the time invoker drives a synced timer.
#include "platform/data/Record.h"

#include <cstdint>

namespace Utils::Timing {

enum class TimerType : int32_t {
    UpdateTick = 0,          // every frame, scaled frame time
    UpdateTickUnscaled = 1,  // every frame, real frame time
    OneSecTick = 2,          // every synced second of scaled time
    OneSecTickUnscaled = 3,  // every synced second of real time
};
RAILTRIP_ENUM_NAMES(TimerType, UpdateTick, UpdateTickUnscaled, OneSecTick, OneSecTickUnscaled)

}  // namespace Utils::Timing
