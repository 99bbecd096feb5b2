#pragma once
// The cause given with every value change of a synced timer.
#include "platform/data/Record.h"

#include <cstdint>

namespace Utils::Timing {

enum class TimeChangingSource : int32_t {
    TimerStarted = 0,
    TimerFinished = 1,
    TimerPaused = 2,
    TimerUnpaused = 3,
    TimePassed = 4,
    TimeForceChanged = 5,
};
RAILTRIP_ENUM_NAMES(TimeChangingSource, TimerStarted, TimerFinished, TimerPaused, TimerUnpaused, TimePassed,
                    TimeForceChanged)

}  // namespace Utils::Timing
