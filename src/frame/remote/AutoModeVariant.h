#pragma once
// How idle mode is offered: A unlimited idle, B idle paid with nitro, None no idle toggle.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class AutoModeVariant : int32_t { A = 0, B = 1, None = 2 };
RAILTRIP_ENUM_NAMES(AutoModeVariant, A, B, None)

}  // namespace Game::Runtime::Data
