#pragma once
// Small integer flags in the preference store, such as a hint that shows once per run.
#include <cstdint>
#include <string_view>

namespace Game::Runtime::Data {

class TempDataProvider {
public:
    // True when the key exists and holds exactly this value.
    static bool IsCheckIntValue(std::string_view key, int32_t value);
    static void SetIntValue(std::string_view key, int32_t value);
};

}  // namespace Game::Runtime::Data
