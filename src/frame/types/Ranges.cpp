/*
 * Converts the float and integer ranges to and from Json objects with Min and Max. Both Populate
 * adapters forward to one template, which reads the ends into locals and then replaces the target
 * in one assignment; the record name they pass is used in its warnings.
 */
#include "frame/types/RangeFloatValue.h"
#include "frame/types/RangeIntValue.h"

namespace {

// Reads the two ends, keeping the current one for a missing member, and rebuilds the
// value through its constructor so data obeys the same rules as code.
template <class Range, class Number>
void PopulateRange(Range& target, const Engine::Json::Value& json, const Engine::Json::ReadOptions& options,
                   std::string_view record) {
    using namespace Engine::Json;
    // Null leaves the target alone silently, while another wrong type, such as a number or an
    // array, leaves it alone with a warning.
    if (!json.is_object()) {
        if (!json.is_null()) Detail::WarnType(options, record, "an object with Min and Max", json, "left as it was");
        return;
    }
    Number min = target.Min();
    Number max = target.Max();
    // Walks the members rather than looking up the two names, so that an unknown member can be
    // reported.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == "Min")
            Engine::Json::Populate(min, it.value(), options);
        else if (it.key() == "Max")
            Engine::Json::Populate(max, it.value(), options);
        else if (options.WarnUnknown)
            Detail::WarnUnknown(options, record, it.key());
    }
    // With a target of 2 to 8, the data {"Min": -3} reads -3, keeps 8, and ends as 0 to 8 after
    // the constructor's clamp.
    target = Range(min, max);
}

}  // namespace

namespace Engine::Json {

using Game::Runtime::Util::DataStruct::RangeFloatValue;
using Game::Runtime::Util::DataStruct::RangeIntValue;

Value Adapter<RangeFloatValue>::ToJson(const RangeFloatValue& value) {
    Value out = Value::object();
    out["Min"] = FloatValue(value.Min());
    out["Max"] = FloatValue(value.Max());
    return out;
}

void Adapter<RangeFloatValue>::Populate(RangeFloatValue& target, const Value& json, const ReadOptions& options) {
    PopulateRange<RangeFloatValue, float>(target, json, options, "RangeFloatValue");
}

Value Adapter<RangeIntValue>::ToJson(const RangeIntValue& value) {
    Value out = Value::object();
    out["Min"] = value.Min();
    out["Max"] = value.Max();
    return out;
}

void Adapter<RangeIntValue>::Populate(RangeIntValue& target, const Value& json, const ReadOptions& options) {
    // The number type matches the range's own; reading through float would lose exactness for
    // integers above 16777216.
    PopulateRange<RangeIntValue, int32_t>(target, json, options, "RangeIntValue");
}

}  // namespace Engine::Json
