/*
 * Keeps one table of named providers for the process and runs them when a report is collected, so
 * computed fields show their state at that moment, while fixed values are wrapped as providers
 * too.
 */
#include "platform/host/RunReport.h"

#include "platform/core/Log.h"
#include "platform/data/OrderedMap.h"

namespace Engine {
namespace {
OrderedMap<std::string, RunReport::Provider>& Fields() {
    // Built on first call, so static initialisers elsewhere can already add fields.
    static OrderedMap<std::string, RunReport::Provider> fields;
    return fields;
}
}  // namespace

void RunReport::Add(const std::string& name, Provider provider) { Fields()[name] = std::move(provider); }

void RunReport::Set(const std::string& name, Json::Value value) {
    Fields()[name] = [value] { return value; };
}

void RunReport::Remove(const std::string& name) { Fields().erase(name); }

void RunReport::Clear() { Fields().clear(); }

Json::Value RunReport::Collect() {
    Json::Value out = Json::Value::object();
    for (auto& [name, provider] : Fields()) {
        try {
            out[name] = provider ? provider() : Json::Value(nullptr);
        } catch (const std::exception& e) {
            Log::Warning("[RunReport] Field {} failed: {}", name, e.what());
            // A provider that throws a standard exception leaves null under its name, and the
            // remaining fields are still collected.
            out[name] = nullptr;
        }
    }
    return out;
}

}  // namespace Engine
