#pragma once
// Settings of the outside services (keys, tokens, endpoints, ad unit ids): "config/services.json"
// of the assets, with "services.json" of the data folder laid over it member by member, and last
// the file named by the environment variable RAILTRIP_SERVICES_FILE when it is set (test runs
// point the game at their local server this way). Values are secrets: nothing here writes one
// to a log.
#include "platform/data/Json.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ServiceSettings {
public:
    static constexpr std::string_view ASSET = "config/services.json";
    static constexpr std::string_view OVERRIDE_FILE = "services.json";
    static constexpr const char* ENVIRONMENT_FILE = "RAILTRIP_SERVICES_FILE";

    // Read on first use.
    static const Json::Value& All();
    // The text at a path of member names; empty when a member is missing or not a text.
    static std::string GetString(std::initializer_list<std::string_view> path);
    // The texts of an array at a path; members that are not texts are left out.
    static std::vector<std::string> GetStrings(std::initializer_list<std::string_view> path);
    // Lays values over the loaded settings (tests, the development panel).
    static void Override(const Json::Value& values);
    // Reads both files again at the next use.
    static void Reload();
};

}  // namespace Engine
