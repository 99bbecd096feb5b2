#pragma once
// What every saved record header needs. Saved records are plain public fields named as in the
// document; a member that may be absent (written as null) is an optional, and a record's
// constructor sets only its non-zero defaults.
#include "platform/data/Json.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/OrderedSet.h"
#include "platform/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Runtime::Data {

using Engine::OrderedMap;
using Engine::OrderedSet;

}  // namespace Game::Runtime::Data
