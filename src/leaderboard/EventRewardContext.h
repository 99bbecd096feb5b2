#pragma once
// Why a reward window is shown: a milestone, the big reward, or the end of an event with a place.
#include "shared/localization/LocKeys.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace Game::Runtime::Gameplay::Leaderboard {

enum class EventRewardKind : int32_t { Milestone = 0, BigReward = 1, EventEnd = 2 };

struct EventRewardContext {
    std::string Description;
    bool ShowEnded = false;
    int32_t Place = 0;  // 0: none
    int32_t MilestoneIndex = 0;
    EventRewardKind Kind = EventRewardKind::Milestone;

    static EventRewardContext Milestone(int32_t index) {
        return {::LocKeys::CollectYourRewards(), false, 0, index, EventRewardKind::Milestone};
    }
    static EventRewardContext BigReward() {
        return {FormatOne(::LocKeys::Collect0BigReward(), "<color=#31E144>"), false, 0, 0, EventRewardKind::BigReward};
    }
    static EventRewardContext EventEnd(int32_t place) {
        return {::LocKeys::CollectYourRewards(), true, place, 0, EventRewardKind::EventEnd};
    }

private:
    // A translated text with a bad placeholder shows as it stands.
    static std::string FormatOne(const std::string& format, const std::string& value) {
        try {
            return fmt::format(fmt::runtime(format), value);
        } catch (const fmt::format_error&) {
            return format;
        }
    }
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
