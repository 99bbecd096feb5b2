#include "frame/config/MainConfigLoader.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <future>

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

namespace {
// A text parsed, perhaps on a worker thread: the value, or why it does not parse.
struct Parsed {
    std::optional<Engine::Json::Value> Value;
    std::string Error;
};

Parsed ParseText(const std::string& text) {
    try {
        return {Engine::Json::Value::parse(text.begin(), text.end()), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
}

std::optional<Engine::Json::Value> Fail(std::string message, std::string* error) {
    Engine::Log::Error("[MainConfigLoader] {}", message);
    if (error) *error = std::move(message);
    return std::nullopt;
}

// The value of a file's text, or one line saying why there is none.
std::optional<Engine::Json::Value> Take(std::string_view relative, const std::optional<std::string>& text, Parsed parsed,
                                        std::string* error) {
    if (!text) return Fail(fmt::format("{} could not be read", relative), error);
    if (!parsed.Value) return Fail(fmt::format("{} does not parse: {}", relative, parsed.Error), error);
    if (!parsed.Value->is_object()) return Fail(fmt::format("{} does not hold a JSON object", relative), error);
    return std::move(parsed.Value);
}
}  // namespace

std::optional<Engine::Json::Value> MainConfigLoader::ReadJson(std::string_view relative, const TextReader& read,
                                                              std::string* error) {
    std::optional<std::string> text = read ? read(relative) : std::nullopt;
    return Take(relative, text, text ? ParseText(*text) : Parsed{}, error);
}

MainConfigLoadResult MainConfigLoader::Load(const TextReader& read) {
    MainConfigLoadResult result;
    auto config = std::make_shared<MainConfig>();

    // The files are read in order, up to the first that cannot be read, and parsed side by side on
    // worker threads; their values are taken in order, so the first bad file stops the load with
    // its own line, as reading them one after another does.
    std::vector<std::string> files = RootFiles();
    for (int32_t i = 0; i < LocationCount; ++i) files.push_back(LocationFile(static_cast<LocationID>(i)));
    std::vector<std::optional<std::string>> texts;
    for (const auto& file : files) {
        texts.push_back(read ? read(file) : std::nullopt);
        if (!texts.back()) break;
    }
    std::vector<std::future<Parsed>> parsed;
    for (const auto& text : texts)
        if (text) parsed.push_back(std::async(std::launch::async, [&text] { return ParseText(*text); }));
    size_t next = 0;
    auto json = [&](const std::string& file) {
        const size_t at = next++;
        const std::optional<std::string> none;
        const auto& text = at < texts.size() ? texts[at] : none;
        return Take(file, text, text ? parsed[at].get() : Parsed{}, &result.Error);
    };

    for (const auto& file : RootFiles()) {
        auto value = json(file);
        if (!value) return result;
        Engine::Json::Populate(*config, *value, {.WarnUnknown = true, .Source = file});
    }

    // Each location has its own file; the list is rebuilt from them in id order so that the
    // entry at position i is always location i.
    config->Level.Maps.clear();
    for (int32_t i = 0; i < LocationCount; ++i) {
        const auto id = static_cast<LocationID>(i);
        const std::string file = LocationFile(id);
        auto value = json(file);
        if (!value) return result;
        LevelConfig::MapCollections map;
        Engine::Json::Populate(map, *value, {.WarnUnknown = true, .Source = file});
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
