#pragma once
// The time window of one event in game-clock seconds.
#include <algorithm>
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

struct EventCountdown {
    int32_t StartTime = 0;
    int32_t DurationSeconds = 0;

    // 64-bit so that a start near the end of the 32-bit clock does not wrap.
    int64_t EndTime() const { return static_cast<int64_t>(StartTime) + DurationSeconds; }
    int32_t Remaining(int32_t now) const {
        return static_cast<int32_t>(std::clamp<int64_t>(EndTime() - now, 0, INT32_MAX));
    }
    bool IsFinished(int32_t now) const { return now >= EndTime(); }
    float Progress01(int32_t now) const {
        if (DurationSeconds <= 0) return 1.0f;
        const float progress = static_cast<float>(static_cast<int64_t>(now) - StartTime) / static_cast<float>(DurationSeconds);
        return std::clamp(progress, 0.0f, 1.0f);
    }
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
