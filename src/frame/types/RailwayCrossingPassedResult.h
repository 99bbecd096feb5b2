#pragma once
// How the train passed a level crossing.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

enum class RailwayCrossingPassedResult : int32_t { SuccessStopped = 0, SuccessLucky = 1, FailAccident = 2 };
RAILTRIP_ENUM_NAMES(RailwayCrossingPassedResult, SuccessStopped, SuccessLucky, FailAccident)

}  // namespace Game::Runtime::Data
