#pragma once
// 3-vectors and colours of the designer data, written as arrays: [x, y, z] and [r, g, b, a].
// A value of the wrong shape keeps the default with one warning.
#include "platform/data/Json.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

template <>
struct Engine::Json::Adapter<glm::vec3> {
    static Value ToJson(const glm::vec3& value);
    static void Populate(glm::vec3& target, const Value& json, const ReadOptions& options);
};

template <>
struct Engine::Json::Adapter<glm::vec4> {
    static Value ToJson(const glm::vec4& value);
    static void Populate(glm::vec4& target, const Value& json, const ReadOptions& options);
};
