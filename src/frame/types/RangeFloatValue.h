#pragma once
// A min/max pair of the configuration. Negative ends are stored as 0; a minimum above the
// maximum is kept as given. Data reads {"Min": a, "Max": b} through the same rule.
#include "platform/data/Json.h"

namespace Game::Runtime::Util::DataStruct {

class RangeFloatValue {
public:
    constexpr RangeFloatValue() = default;
    constexpr RangeFloatValue(float min, float max) : _min(min < 0.0f ? 0.0f : min), _max(max < 0.0f ? 0.0f : max) {}

    constexpr float Min() const { return _min; }
    constexpr float Max() const { return _max; }

    bool operator==(const RangeFloatValue&) const = default;

private:
    float _min = 0.0f;
    float _max = 0.0f;
};

}  // namespace Game::Runtime::Util::DataStruct

template <>
struct Engine::Json::Adapter<Game::Runtime::Util::DataStruct::RangeFloatValue> {
    static Value ToJson(const Game::Runtime::Util::DataStruct::RangeFloatValue& value);
    static void Populate(Game::Runtime::Util::DataStruct::RangeFloatValue& target, const Value& json,
                         const ReadOptions& options);
};
