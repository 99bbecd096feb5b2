/*
 * Plays rumble pulses through one device, found on first use and kept in a single shared state.
 * Probe prefers a haptic device and opens a game controller only when none is usable, so at most
 * one of the two handles is held.
 */
#include "platform/app/Haptics.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {
struct HapticState {
    bool probed = false;
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* controller = nullptr;
};
HapticState& State() {
    static HapticState state;
    return state;
}

void Probe() {
    auto& s = State();
    if (s.probed) return;
    // Set before searching, so a search that finds nothing is not repeated on each pulse. A device
    // plugged in later is found only after Shutdown has cleared this flag.
    s.probed = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        s.haptic = SDL_HapticOpen(0);
        if (s.haptic && SDL_HapticRumbleInit(s.haptic) != 0) {
            // A device that opens but cannot rumble is given up, which lets the controller search
            // below run.
            SDL_HapticClose(s.haptic);
            s.haptic = nullptr;
        }
    }
    if (s.haptic) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        s.controller = SDL_GameControllerOpen(i);
        if (s.controller && SDL_GameControllerHasRumble(s.controller)) return;
        if (s.controller) SDL_GameControllerClose(s.controller);
        s.controller = nullptr;
    }
}
}  // namespace

void Haptics::Init() { Probe(); }

bool Haptics::Available() {
    Probe();
    return State().haptic || State().controller;
}

void Haptics::Pulse(float strength, uint32_t milliseconds) {
    Probe();
    auto& s = State();
    strength = std::clamp(strength, 0.0f, 1.0f);
    if (strength <= 0.0f || milliseconds == 0) return;
    if (s.haptic) {
        SDL_HapticRumblePlay(s.haptic, strength, milliseconds);
    } else if (s.controller) {
        // Scales to SDL's 16-bit motor range, the same for both motors: 0.5 becomes 32767.
        const auto level = static_cast<Uint16>(strength * 0xFFFF);
        SDL_GameControllerRumble(s.controller, level, level, milliseconds);
    }
}

void Haptics::Shutdown() {
    auto& s = State();
    if (s.haptic) SDL_HapticClose(s.haptic);
    if (s.controller) SDL_GameControllerClose(s.controller);
    s = HapticState{};
}

}  // namespace Engine
