#pragma once
// The game clock: UTC Unix seconds of the device corrected by the server-time offset. Every
// cooldown, timed offer, booster end and login-day count compares against Now.
#include <cstdint>

namespace Game::Runtime::Util::Extensions {

class TimeExtensions {
public:
    // Offsets within this many seconds of the current one are noise of the round trip.
    static constexpr int64_t ApplyThresholdSec = 5;

    // 64-bit seconds: a 32-bit count would wrap in January 2038, and every saved time with it.
    static int64_t Now();
    static int64_t AddHours(int64_t time, int32_t hours);
    // Takes the server's Unix seconds; moves the offset only when it differs by more than the threshold.
    static void ApplyServerTime(int64_t serverUnixSeconds);
    // Per-frame countdown: lowers `timer` by the scaled frame time while it is above 0 (false);
    // once it is at or below 0, re-arms it with `delay` and answers true.
    static bool IsTimeEnd(float& timer, float delay);

    static int64_t OffsetSec() { return _offsetSec; }
    // Back to the uncorrected device clock (tests, a fresh process).
    static void ResetOffset() {
        _offsetSec = 0;
        _floor = 0;
        _saidBack = false;
    }

    // The game clock never runs backwards. A device clock set back (by a player, or after it ran
    // ahead) would otherwise pay offline earnings again for hours already paid and stretch every
    // running booster and build. From the boot on, Now is at least the last Now this game saw
    // (kept with each save under CLOCK_MARK_KEY), moved on by the game's own monotonic time; the
    // first time the device falls behind it, one line says so. Before the boot (and in tests that
    // never boot) the floor is off.
    static constexpr const char* CLOCK_MARK_KEY = "clock_mark";
    static void StartFromSavedMark();
    // Stores the current game time as the mark; the next save's commit carries it.
    static void StoreMark();

private:
    static inline int64_t _offsetSec = 0;
    // Game seconds the clock may not fall below, as of real time _floorAt; 0: no floor.
    static inline int64_t _floor = 0;
    static inline double _floorAt = 0.0;
    static inline bool _saidBack = false;
};

}  // namespace Game::Runtime::Util::Extensions
