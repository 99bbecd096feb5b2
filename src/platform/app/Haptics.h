#pragma once
// Short vibrations through a haptic device or a controller's rumble where one exists;
// silently nothing otherwise. Whether the player wants them is the game's switch.
#include <cstdint>

namespace Engine {

class Haptics {
public:
    // Looks for the device once, at app start; a pulse before it looks then.
    static void Init();
    // strength 0..1 (clamped), for `milliseconds`.
    static void Pulse(float strength, uint32_t milliseconds = 40);
    static bool Available();
    static void Shutdown();  // closes the device; the next pulse looks again
};

}  // namespace Engine
