/*
 * Holds a pair of integers that has no setters, so a new pair goes through the clamping
 * constructor; the Json adapter declared below follows the same path when it reads data.
 */
#pragma once
// The integer form of RangeFloatValue, with the same rules.
#include "platform/data/Json.h"

#include <cstdint>

namespace Game::Runtime::Util::DataStruct {

class RangeIntValue {
public:
    constexpr RangeIntValue() = default;
    // Each end is clamped on its own: (-5, 10) becomes 0 and 10, while (7, 3) stays as it is, so
    // callers cannot assume that Min is at most Max.
    constexpr RangeIntValue(int32_t min, int32_t max) : _min(min < 0 ? 0 : min), _max(max < 0 ? 0 : max) {}

    constexpr int32_t Min() const { return _min; }
    constexpr int32_t Max() const { return _max; }

    bool operator==(const RangeIntValue&) const = default;

private:
    int32_t _min = 0;
    int32_t _max = 0;
};

}  // namespace Game::Runtime::Util::DataStruct

template <>
struct Engine::Json::Adapter<Game::Runtime::Util::DataStruct::RangeIntValue> {
    static Value ToJson(const Game::Runtime::Util::DataStruct::RangeIntValue& value);
    static void Populate(Game::Runtime::Util::DataStruct::RangeIntValue& target, const Value& json,
                         const ReadOptions& options);
};
