#pragma once
// The game clock: UTC Unix seconds of the device corrected by the server-time offset. Every
// cooldown, timed offer, booster end and login-day count compares against Now.
#include <cstdint>

namespace Game::Runtime::Util::Extensions {

class TimeExtensions {
public:
    // Offsets within this many seconds of the current one are noise of the round trip.
    static constexpr int64_t ApplyThresholdSec = 5;

    // Signed 32-bit count (the low 32 bits of the corrected 64-bit seconds).
    static int32_t Now();
    static int32_t AddHours(int32_t time, int32_t hours);
    // Takes the server's Unix seconds; moves the offset only when it differs by more than the threshold.
    static void ApplyServerTime(int64_t serverUnixSeconds);
    // Per-frame countdown: lowers `timer` by the scaled frame time while it is above 0 (false);
    // once it is at or below 0, re-arms it with `delay` and answers true.
    static bool IsTimeEnd(float& timer, float delay);

    static int64_t OffsetSec() { return _offsetSec; }
    // Back to the uncorrected device clock (tests, a fresh process).
    static void ResetOffset() { _offsetSec = 0; }

private:
    static inline int64_t _offsetSec = 0;
};

}  // namespace Game::Runtime::Util::Extensions
