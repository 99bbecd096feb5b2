#pragma once
// Reads the configuration tree from the designer data under assets/config/ (layout in
// assets/config/README.md). A file with an unknown field loads with one warning per field; a
// missing or unparsable file fails the whole load with an error naming it.
#include "frame/config/MainConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Data::Configs {

struct MainConfigLoadResult {
    std::shared_ptr<MainConfig> Config;  // empty when the load failed
    std::string Error;                   // names the file that failed

    explicit operator bool() const { return Config != nullptr; }
};

class MainConfigLoader {
public:
    // Text of an asset by its path relative to the assets root; empty when it cannot be read.
    using TextReader = std::function<std::optional<std::string>(std::string_view relative)>;

    // Fragments of the root, read in this order into the same MainConfig.
    static const std::vector<std::string>& RootFiles();
    // The file of one location; the locations are read in LocationID order into Level.Maps.
    static std::string LocationFile(LocationID id);

    static MainConfigLoadResult Load(const TextReader& read);
    // Through Engine::Resources.
    static MainConfigLoadResult LoadFromAssets();

    // One record of a scene-held configuration file (station, vehicle, unit tuning and the like).
    template <class T>
    static std::optional<T> LoadRecord(std::string_view relative, const TextReader& read,
                                       std::string* error = nullptr) {
        auto json = ReadJson(relative, read, error);
        if (!json) return std::nullopt;
        T record;
        Engine::Json::Populate(record, *json, {.WarnUnknown = true, .Source = std::string(relative)});
        return record;
    }

private:
    static std::optional<Engine::Json::Value> ReadJson(std::string_view relative, const TextReader& read,
                                                       std::string* error);
};

}  // namespace Game::Runtime::Data::Configs
