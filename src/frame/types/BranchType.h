#pragma once
// A rail line of a location; A is always open, line n opens at location level n + 1.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class BranchType : int32_t { Exit = -1, A = 0, B = 1, C = 2, D = 3, E = 4 };
RAILTRIP_ENUM_NAMES(BranchType, Exit, A, B, C, D, E)

}  // namespace Game::Runtime::Data
