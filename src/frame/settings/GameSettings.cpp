/*
 * Loads the three switches from the preference store into static fields and writes each change
 * back. A setter updates memory, then stores, then raises its event, so listeners that read the
 * getters see the new value. Until Init has run, the getters return true whatever is stored.
 */
#include "frame/settings/GameSettings.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Game::Runtime::Data {
namespace {
bool ReadSwitch(std::string_view key) { return Engine::PlayerPrefs::GetInt(key, 1) == 1; }
}  // namespace

void GameSettings::Init() {
    _music = ReadSwitch(MusicKey);
    _sounds = ReadSwitch(SoundsKey);
    _haptics = ReadSwitch(HapticsKey);
    // No sound event is raised here, so a listener that needs the loaded music and sound values
    // has to read the getters itself.
    OnHapticsChanged.Invoke(_haptics);
}

void GameSettings::SetMusic(bool value) {
    _music = value;
    Store(MusicKey, value);
    OnSoundSettingsChanged.Invoke();
}

void GameSettings::SetSounds(bool value) {
    _sounds = value;
    Store(SoundsKey, value);
    OnSoundSettingsChanged.Invoke();
}

void GameSettings::SetHaptics(bool value) {
    _haptics = value;
    Store(HapticsKey, value);
    OnHapticsChanged.Invoke(value);
}

void GameSettings::Store(std::string_view key, bool value) {
    Engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    // The switch already holds in memory; the store retries the write at its next save.
    if (!Engine::PlayerPrefs::Save() && !Engine::PlayerPrefs::IsReadOnly()) Engine::Log::Warning("[GameSettings] Could not save the '{}' switch", key);
}

}  // namespace Game::Runtime::Data
