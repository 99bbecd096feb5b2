/*
 * Works out the remaining time, the finished state and the progress from a start, a duration and
 * the caller's clock value; it reads no clock itself.
 */
#pragma once
// The time window of one event in game-clock seconds.
#include <algorithm>
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

struct EventCountdown {
    int64_t StartTime = 0;
    int32_t DurationSeconds = 0;

    // The sum is 64-bit because StartTime is. A start of 1000 and a duration of 600 end at 1600;
    // at 1150, 450 seconds remain and progress is 0.25.
    int64_t EndTime() const { return StartTime + DurationSeconds; }
    int32_t Remaining(int64_t now) const {
        return static_cast<int32_t>(std::clamp<int64_t>(EndTime() - now, 0, INT32_MAX));
    }
    // The end second itself counts as finished, matching a Remaining of 0.
    bool IsFinished(int64_t now) const { return now >= EndTime(); }
    float Progress01(int64_t now) const {
        // An empty window counts as complete, which also avoids dividing by zero.
        if (DurationSeconds <= 0) return 1.0f;
        const float progress = static_cast<float>(now - StartTime) / static_cast<float>(DurationSeconds);
        return std::clamp(progress, 0.0f, 1.0f);
    }
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
