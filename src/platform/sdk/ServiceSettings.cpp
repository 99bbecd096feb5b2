/*
 * Builds one JSON object of settings from up to three layers and answers lookups by path from it.
 * The first call of All loads the layers in rising priority: asset, data folder file, environment
 * file. Lookups go through Find, which goes through All, so they need no explicit start. A layer
 * that cannot be used is skipped and the others still count.
 */
#include "platform/sdk/ServiceSettings.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

struct SettingsState {
    Json::Value values = Json::Value::object();
    bool loaded = false;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Parse errors name the file only: the text around the error may be a key.
std::optional<Json::Value> ParseObject(const std::string& text, std::string_view source) {
    // The limits are checked on the raw text, before the parser spends memory or stack on it.
    if (auto over = Json::CheckLimits(text, Json::OverrideFileLimits)) {
        Log::Error("[ServiceSettings] {} is {}; its settings are left out", source, *over);
        return std::nullopt;
    }
    Json::Value parsed = Json::Value::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("[ServiceSettings] {} is not a JSON object; its settings are left out", source);
        return std::nullopt;
    }
    return parsed;
}

void LayOver(SettingsState& state, const std::string& path) {
    const auto text = Json::ReadFileText(path, Json::OverrideFileLimits.MaxBytes, "ServiceSettings");
    if (!text) return;
    // A merge patch joins nested objects member by member, replaces arrays whole and removes a
    // member whose new value is null.
    if (auto parsed = ParseObject(*text, path)) state.values.merge_patch(*parsed);
}

// The result points into the shared settings, so use it before the next Override or reload. An
// empty path gives the root.
const Json::Value* Find(std::initializer_list<std::string_view> path) {
    const Json::Value* node = &ServiceSettings::All();
    for (auto name : path) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(name);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

void Load(SettingsState& state) {
    state.loaded = true;
    // Starting from an empty object drops what an earlier load or Override had put in.
    state.values = Json::Value::object();
    if (auto text = Resources::LoadText(ServiceSettings::ASSET))
        if (auto parsed = ParseObject(*text, ServiceSettings::ASSET)) state.values = std::move(*parsed);

    if (const std::string& dir = Resources::DataDir(); !dir.empty()) {
        const auto path = (std::filesystem::path(dir) / ServiceSettings::OVERRIDE_FILE).string();
        if (std::filesystem::exists(path)) LayOver(state, path);
    }
    if (const char* file = std::getenv(ServiceSettings::ENVIRONMENT_FILE); file && *file) LayOver(state, file);
}

}  // namespace

const Json::Value& ServiceSettings::All() {
    auto& state = State();
    if (!state.loaded) Load(state);
    return state.values;
}

std::string ServiceSettings::GetString(std::initializer_list<std::string_view> path) {
    const Json::Value* node = Find(path);
    return node && node->is_string() ? node->get<std::string>() : std::string();
}

std::vector<std::string> ServiceSettings::GetStrings(std::initializer_list<std::string_view> path) {
    std::vector<std::string> out;
    const Json::Value* node = Find(path);
    if (!node || !node->is_array()) return out;
    for (const auto& item : *node)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

void ServiceSettings::Override(const Json::Value& values) {
    // Loads first: otherwise the first lookup afterwards would run Load and wipe the values laid
    // over here.
    All();
    State().values.merge_patch(values);
}

void ServiceSettings::Reload() { State().loaded = false; }

}  // namespace Engine
