#pragma once
// Travel direction along a rail spline; 0 is no direction and never a valid start.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class SplineDirection : int32_t { None = 0, Forward = 1, Backward = -1 };
RAILTRIP_ENUM_NAMES(SplineDirection, None, Forward, Backward)

}  // namespace Game::Runtime::Data
