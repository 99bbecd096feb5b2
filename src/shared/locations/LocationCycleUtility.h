#pragma once
// Location keys: the one place that knows their form. Cycle 0 is the LocationID member name
// ("Green"); later cycles add "_" and the cycle ("Green_1"). Member names hold no "_".
#include "frame/types/LocationID.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::App::Scripts::Runtime::Util {

class LocationCycleUtility {
public:
    static constexpr std::string_view LoopSeparator = "_";
    // Far past any chain a player can travel (eleven locations a cycle); a key with a larger cycle
    // is not a key: its chain would take millions of steps to walk.
    static constexpr int32_t MaxCycle = 10000;

    // A value without a member name is written as its number.
    static std::string BuildKeyFor(Game::Runtime::Data::LocationID id, int32_t cycle);
    // False (both outputs 0) for anything that is not a key (a cycle above MaxCycle included);
    // member names match without regard to case, and a decimal id is accepted too.
    static bool TryParse(std::string_view key, Game::Runtime::Data::LocationID& id, int32_t& cycle);
    // Green when the key does not parse.
    static Game::Runtime::Data::LocationID ParseBaseId(std::string_view key);
};

}  // namespace Game::App::Scripts::Runtime::Util

namespace Game::Runtime {
// The providers reach the utility under the game's runtime namespace as well.
using App::Scripts::Runtime::Util::LocationCycleUtility;
}  // namespace Game::Runtime
