/*
 * Converts vectors of three and four components to and from Json arrays. Both readers share one
 * template that checks the whole array before it writes, so a target is either fully replaced or
 * left untouched.
 */
#include "frame/types/VectorJson.h"

namespace {

template <int N, class Vec>
void PopulateArray(Vec& target, const Engine::Json::Value& json, const Engine::Json::ReadOptions& options,
                   std::string_view what) {
    using namespace Engine::Json;
    // Null counts as no value given, so it keeps the target without the warning that a wrong shape
    // gets.
    if (json.is_null()) return;
    if (!json.is_array() || json.size() != N) {
        Detail::WarnType(options, what, N == 3 ? "an array of 3 numbers" : "an array of 4 numbers", json, "left as it was");
        return;
    }
    // The items are checked in a pass of their own: [1, 2, "x"] is refused before the first
    // component is written, so no half-read vector can remain.
    for (const auto& item : json) {
        if (!item.is_number()) {
            Detail::WarnType(options, what, "an array of numbers", json, "left as it was");
            return;
        }
    }
    // Whole numbers pass the check too, so [1, 0, 0] reads the same as [1.0, 0.0, 0.0].
    for (int i = 0; i < N; ++i) target[i] = static_cast<float>(json[static_cast<size_t>(i)].get<double>());
}

}  // namespace

namespace Engine::Json {

Value Adapter<glm::vec3>::ToJson(const glm::vec3& value) {
    return Value::array({FloatValue(value.x), FloatValue(value.y), FloatValue(value.z)});
}
void Adapter<glm::vec3>::Populate(glm::vec3& target, const Value& json, const ReadOptions& options) {
    PopulateArray<3>(target, json, options, "vector");
}

Value Adapter<glm::vec4>::ToJson(const glm::vec4& value) {
    return Value::array({FloatValue(value.x), FloatValue(value.y), FloatValue(value.z), FloatValue(value.w)});
}
void Adapter<glm::vec4>::Populate(glm::vec4& target, const Value& json, const ReadOptions& options) {
    PopulateArray<4>(target, json, options, "colour");
}

}  // namespace Engine::Json
