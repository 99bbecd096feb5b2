#pragma once
// One leaderboard event as the designer tunes it: scoring, milestones, rewards, bots and look.
#include "frame/config/ConfigRecord.h"
#include "frame/config/EventReward.h"
#include "frame/types/LeaderboardEventId.h"

#include <optional>

namespace Game::Runtime::Data::Configs {

struct MilestoneConfig {
    int32_t ScoreRequired = 0;  // on top of every earlier milestone
    EventReward Reward;
    RAILTRIP_FIELDS(MilestoneConfig, ScoreRequired, Reward)
};

struct PlaceReward {
    std::vector<EventReward> Rewards;
    RAILTRIP_FIELDS(PlaceReward, Rewards)
};

struct CurveSegment {
    float Share = 0.0f;  // fraction of the end score
    float TimeFrom = 0.0f;  // fractions of the event's duration
    float TimeTo = 0.0f;
    RAILTRIP_FIELDS(CurveSegment, Share, TimeFrom, TimeTo)
};

// A step curve: the share jumps to each segment's value at its start time. The pattern is the
// designer's notation ("10@5 40@20-30 100@95"); the game reads only the segments.
struct ScoreCurve {
    std::string _pattern;
    std::vector<CurveSegment> _segments;

    const std::string& Pattern() const { return _pattern; }
    float Evaluate(float progress) const;

    RAILTRIP_FIELDS(ScoreCurve, _pattern, _segments)
};

struct BotRankSetup {
    int32_t EndScore = 0;
    ScoreCurve Curve;
    RAILTRIP_FIELDS(BotRankSetup, EndScore, Curve)
};

struct BotsConfig {
    std::vector<BotRankSetup> Bots;
    RAILTRIP_FIELDS(BotsConfig, Bots)
};

struct LeaderboardTutorialStep {
    SpriteRef Icon;
    RAILTRIP_FIELDS(LeaderboardTutorialStep, Icon)
};

struct LeaderboardEventUiConfig {
    SpriteRef ButtonIcon;
    SpriteRef Banner;
    SpriteRef Title;
    SpriteRef ScoreIcon;
    SpriteRef BoosterIcon;
    SpriteRef RewardIcon;
    std::vector<LeaderboardTutorialStep> TutorialSteps;
    RAILTRIP_FIELDS(LeaderboardEventUiConfig, ButtonIcon, Banner, Title, ScoreIcon, BoosterIcon, RewardIcon,
                    TutorialSteps)
};

struct LeaderboardEventConfig {
    LeaderboardEventId EventId = LeaderboardEventId::FirstToTheStation;
    int32_t DurationHours = 48;
    int32_t ScoreEntryThreshold = 10;
    int32_t BaseScorePerStation = 1;
    int32_t EveryNthStation = 3;
    int32_t NthStationScore = 2;
    float BonusScoreChance = 0.5f;
    int32_t BonusScore = 1;
    std::vector<MilestoneConfig> Milestones;
    EventReward BigReward;
    std::vector<PlaceReward> PlaceRewards;
    Configs::BotsConfig BotsConfig;
    LeaderboardEventUiConfig Ui;

    // Never shorter than one hour.
    int32_t DurationSeconds() const;
    // The rewards of a 1-based place; empty for a place outside the table.
    const std::vector<EventReward>& GetPlaceReward(int32_t place) const;
    // False with an empty milestone for an index outside the list.
    bool TryGetMilestone(int32_t index, MilestoneConfig& milestone) const;

    RAILTRIP_FIELDS(LeaderboardEventConfig, EventId, DurationHours, ScoreEntryThreshold, BaseScorePerStation,
                    EveryNthStation, NthStationScore, BonusScoreChance, BonusScore, Milestones, BigReward,
                    PlaceRewards, BotsConfig, Ui)
};

}  // namespace Game::Runtime::Data::Configs
