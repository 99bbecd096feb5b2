/*
 * Read-only lookups over a loaded event, giving a curve's share at a moment, the duration in
 * seconds, and rewards by place or milestone, where out-of-range input yields a bounded or empty
 * answer.
 */
#include "frame/config/LeaderboardEventConfig.h"

#include <algorithm>

namespace Game::Runtime::Data::Configs {

float ScoreCurve::Evaluate(float progress) const {
    float share = 0.0f;
    // Segments must be sorted by TimeFrom, since the scan stops at the first one not yet started;
    // with starts 0.05 and 0.2, progress 0.1 gives the first one's share, and progress 0.01 gives
    // 0.
    for (const auto& segment : _segments) {
        if (progress < segment.TimeFrom) break;
        share = segment.Share;
    }
    return share;
}

int32_t LeaderboardEventConfig::DurationSeconds() const {
    // Hours far beyond any event would overflow the 32-bit clock; a year is the longest we keep.
    constexpr int32_t MaxHours = 24 * 366;
    // The clamp comes before the multiplication: at most 8784 hours make 31,622,400 seconds, which
    // fits in 32 bits.
    return std::clamp(DurationHours, 1, MaxHours) * 3600;
}

const std::vector<EventReward>& LeaderboardEventConfig::GetPlaceReward(int32_t place) const {
    static const std::vector<EventReward> none;
    if (place < 1 || place > static_cast<int32_t>(PlaceRewards.size())) return none;
    return PlaceRewards[static_cast<size_t>(place - 1)].Rewards;
}

bool LeaderboardEventConfig::TryGetMilestone(int32_t index, MilestoneConfig& milestone) const {
    if (index < 0 || index >= static_cast<int32_t>(Milestones.size())) {
        milestone = MilestoneConfig{};
        return false;
    }
    milestone = Milestones[static_cast<size_t>(index)];
    return true;
}

}  // namespace Game::Runtime::Data::Configs
