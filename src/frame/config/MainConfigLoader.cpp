#include "frame/config/MainConfigLoader.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Game::Runtime::Data::Configs {

const std::vector<std::string>& MainConfigLoader::RootFiles() {
    static const std::vector<std::string> files = {
        "config/main.json",   "config/train.json",         "config/factory.json",
        "config/camera.json", "config/audio.json",         "config/monetization.json",
        "config/level.json",  "config/customization.json", "config/leaderboard.json",
    };
    return files;
}

std::string MainConfigLoader::LocationFile(LocationID id) {
    return fmt::format("config/locations/{}.json", Engine::EnumName(id));
}

std::optional<Engine::Json::Value> MainConfigLoader::ReadJson(std::string_view relative, const TextReader& read,
                                                              std::string* error) {
    auto fail = [&](std::string message) -> std::optional<Engine::Json::Value> {
        Engine::Log::Error("[MainConfigLoader] {}", message);
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    std::optional<std::string> text = read ? read(relative) : std::nullopt;
    if (!text) return fail(fmt::format("{} could not be read", relative));
    try {
        auto json = Engine::Json::Value::parse(text->begin(), text->end());
        if (!json.is_object()) return fail(fmt::format("{} does not hold a JSON object", relative));
        return json;
    } catch (const std::exception& e) {
        return fail(fmt::format("{} does not parse: {}", relative, e.what()));
    }
}

MainConfigLoadResult MainConfigLoader::Load(const TextReader& read) {
    MainConfigLoadResult result;
    auto config = std::make_shared<MainConfig>();

    for (const auto& file : RootFiles()) {
        auto json = ReadJson(file, read, &result.Error);
        if (!json) return result;
        Engine::Json::Populate(*config, *json, {.WarnUnknown = true, .Source = file});
    }

    // Each location has its own file; the list is rebuilt from them in id order so that the
    // entry at position i is always location i.
    config->Level.Maps.clear();
    for (int32_t i = 0; i < LocationCount; ++i) {
        const auto id = static_cast<LocationID>(i);
        const std::string file = LocationFile(id);
        auto json = ReadJson(file, read, &result.Error);
        if (!json) return result;
        LevelConfig::MapCollections map;
        Engine::Json::Populate(map, *json, {.WarnUnknown = true, .Source = file});
        if (map.LocationID != id) {
            Engine::Log::Warning("[MainConfigLoader] {}: LocationID {} does not match the file; using {}", file,
                                 Engine::EnumName(map.LocationID), Engine::EnumName(id));
            map.LocationID = id;
        }
        config->Level.Maps.push_back(std::move(map));
    }

    result.Config = std::move(config);
    return result;
}

}  // namespace Game::Runtime::Data::Configs
