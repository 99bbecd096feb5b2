/*
 * Checks and writes integer flags directly in the preference store and keeps no copy, so a check
 * sees what the store holds at that moment.
 */
#include "frame/settings/TempDataProvider.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Game::Runtime::Data {

bool TempDataProvider::IsCheckIntValue(std::string_view key, int32_t value) {
    // The key test comes first so that a missing key gives false even when the asked value equals
    // GetInt's default.
    return Engine::PlayerPrefs::HasKey(key) && Engine::PlayerPrefs::GetInt(key) == value;
}

void TempDataProvider::SetIntValue(std::string_view key, int32_t value) {
    Engine::PlayerPrefs::SetInt(key, value);
    if (!Engine::PlayerPrefs::Save() && !Engine::PlayerPrefs::IsReadOnly()) Engine::Log::Warning("[TempDataProvider] Could not save '{}'", key);
}

}  // namespace Game::Runtime::Data
