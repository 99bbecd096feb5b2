#pragma once
// The one JSON line a headless run prints when it ends. Subsystems add the fields they own.
#include "platform/data/Json.h"

#include <functional>
#include <string>

namespace Engine {

class RunReport {
public:
    using Provider = std::function<Json::Value()>;
    // A field read when the run ends; a later Add of the same name replaces it.
    static void Add(const std::string& name, Provider provider);
    static void Set(const std::string& name, Json::Value value);
    static void Remove(const std::string& name);
    static void Clear();
    // Fields in the order they were first added; a provider that throws gives null.
    static Json::Value Collect();
};

}  // namespace Engine
