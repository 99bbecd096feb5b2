#pragma once
// The one wall clock of the game. Every wall-clock read goes through here, so tests inject a
// fixed clock and headless runs advance it with simulated time.
#include <cstdint>
#include <functional>

namespace Engine {

class Clock {
public:
    // Seconds since the Unix epoch (UTC), with fractions.
    static double UnixSecondsPrecise();
    static int64_t UnixSeconds() { return static_cast<int64_t>(UnixSecondsPrecise()); }

    // Real time of the system, whatever the clock is set to.
    static double SystemUnixSeconds();

    // Simulated clock: starts at `startUnix` and moves only through Advance (headless runs, tests).
    static void UseSimulated(double startUnix);
    static void Advance(double seconds);  // no effect on the system clock
    static void UseSystem();
    static bool IsSimulated();
};

}  // namespace Engine
