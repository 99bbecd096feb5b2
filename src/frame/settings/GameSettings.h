#pragma once
// The player's music, sounds and haptics switches. They live outside the saved document, each as
// its own integer in the preference store (1 on, anything else off, missing counts as on), are
// read once at start and written through on every change.
#include "platform/core/Event.h"

#include <string_view>

namespace Game::Runtime::Data {

class GameSettings {
public:
    static constexpr std::string_view MusicKey = "Music";
    static constexpr std::string_view SoundsKey = "Sounds";
    static constexpr std::string_view HapticsKey = "Haptics";

    static void Init();

    static bool Music() { return _music; }
    static void SetMusic(bool value);
    static bool Sounds() { return _sounds; }
    static void SetSounds(bool value);
    // Vibration callers check this before every pulse, so turning it off stops them at once.
    static bool Haptics() { return _haptics; }
    static void SetHaptics(bool value);

    // The sound manager listens here (its OnSettingsChanged) for music and sound changes.
    static inline Engine::Event<> OnSoundSettingsChanged;
    // Raised at Init and on every change of the haptics switch.
    static inline Engine::Event<bool> OnHapticsChanged;

private:
    static void Store(std::string_view key, bool value);

    static inline bool _music = true;
    static inline bool _sounds = true;
    static inline bool _haptics = true;
};

}  // namespace Game::Runtime::Data
