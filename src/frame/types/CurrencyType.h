#pragma once
// Currencies of the flying reward icons.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class CurrencyType : int32_t { Soft = 0, Hard = 1, Diamond = 2, Stars = 3, Resource = 4 };
RAILTRIP_ENUM_NAMES(CurrencyType, Soft, Hard, Diamond, Stars, Resource)

}  // namespace Game::Runtime::Data
