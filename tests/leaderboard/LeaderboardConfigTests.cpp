// The leaderboard's designer records: the cycle's order, durations, place rewards, step curves,
// flags, rewards read from JSON, and the shipped data within the limits the game relies on.
#include "quests/config/MainQuestConfigs.h"
#include "shared/util/ScoreCurveParser.h"
#include "frame/config/LeaderboardEventCycleConfig.h"
#include "frame/config/FlagAtlasConfig.h"
#include "frame/config/MainConfigLoader.h"
#include "leaderboard/BotNames.h"
#include "leaderboard/LeaderboardBotRoster.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Data::Configs;

namespace {
// Sets the id and the duration and leaves the other fields at their defaults, so milestones,
// rewards and bots are added by the tests that need them.
LeaderboardEventConfig Event(LeaderboardEventId id, int32_t hours = 48) {
    LeaderboardEventConfig config;
    config.EventId = id;
    config.DurationHours = hours;
    return config;
}
}  // namespace

TEST(LeaderboardConfig, CycleFollowsItsOrderAndWraps) {
    // The events differ in hours, so a duration alone tells which event a lookup returned. The
    // checks below compare hours rather than ids because a fallback may return an event whose id
    // is not the one asked for.
    LeaderboardEventCycleConfig two{{Event(LeaderboardEventId::TicketRush, 5), Event(LeaderboardEventId::FirstToTheStation, 7)}};
    LeaderboardEventCycleConfig one{{Event(LeaderboardEventId::TicketRush, 3)}};
    struct Case {
        const LeaderboardEventCycleConfig* cycle;
        LeaderboardEventId current;
        int32_t nextHours;
    };
    for (auto [cycle, current, nextHours] : std::initializer_list<Case>{
             {&two, LeaderboardEventId::TicketRush, 7},
             {&two, LeaderboardEventId::FirstToTheStation, 5},     // the last wraps to the first
             {&one, LeaderboardEventId::TicketRush, 3},            // a single event follows itself
             {&one, LeaderboardEventId::FirstToTheStation, 3},     // an id outside the cycle: the first
             {&two, static_cast<LeaderboardEventId>(42), 5}}) {
        EXPECT_EQ(cycle->GetNext(current).DurationHours, nextHours) << static_cast<int>(current);
    }
    EXPECT_EQ(two.GetById(LeaderboardEventId::FirstToTheStation).DurationHours, 7);
    // `one` has no event with this id, so the lookup falls back to its first event, which lasts 3
    // hours.
    EXPECT_EQ(one.GetById(LeaderboardEventId::FirstToTheStation).DurationHours, 3);

    Engine::LogCapture log;
    LeaderboardEventCycleConfig empty;
    EXPECT_FALSE(empty.GetFirst().Milestones.empty()) << "an empty cycle still runs an event with a milestone";
    // Comparing addresses, not values, pins that an empty cycle hands out one and the same
    // fallback event from both calls, so a caller stepping through it does not meet a new object.
    EXPECT_EQ(&empty.GetNext(LeaderboardEventId::TicketRush), &empty.GetFirst());
}

TEST(LeaderboardConfig, DurationPlaceRewardsAndMilestoneLookups) {
    // Hours are held between 1 and 366 days before they become seconds: 0 and -5 both give 3600,
    // and 2000000000 gives 31622400. Without the upper limit that last product would not fit in 32
    // bits.
    for (auto [hours, seconds] : std::initializer_list<std::pair<int32_t, int32_t>>{
             {0, 3600}, {1, 3600}, {2, 7200}, {-5, 3600}, {48, 172800}, {2000000000, 366 * 24 * 3600}}) {
        EXPECT_EQ(Event(LeaderboardEventId::TicketRush, hours).DurationSeconds(), seconds) << hours;
    }

    auto config = Event(LeaderboardEventId::TicketRush);
    // Places count from one, so place 1 reads the first list with two rewards. Place 3 exists but
    // holds nothing, while 4, 0 and -1 lie outside; the caller gets an empty list for both and
    // need not check the range first.
    config.PlaceRewards = {{{GemsReward{50}, SoftReward{2}}}, {{GemsReward{20}}}, {}};
    for (auto [place, count] : std::initializer_list<std::pair<int32_t, size_t>>{
             {1, 2}, {2, 1}, {3, 0}, {4, 0}, {0, 0}, {-1, 0}}) {
        EXPECT_EQ(config.GetPlaceReward(place).size(), count) << place;
    }
    // Milestones are looked up from zero, unlike places: index 1 is the second one, which needs 20
    // points. Its reward is empty, and that does not make the lookup fail.
    config.Milestones = {{10, GemsReward{5}}, {20, {}}};
    MilestoneConfig milestone;
    EXPECT_TRUE(config.TryGetMilestone(1, milestone));
    EXPECT_EQ(milestone.ScoreRequired, 20);
    EXPECT_FALSE(config.TryGetMilestone(2, milestone));
    // The record still held 20 from the successful lookup above. A failed lookup resets it, so a
    // caller that ignores the result does not go on with the previous milestone.
    EXPECT_EQ(milestone.ScoreRequired, 0);
    EXPECT_FALSE(config.TryGetMilestone(-1, milestone));
}

TEST(LeaderboardConfig, CurveIsAStepAtEachSegmentStart) {
    ScoreCurve curve;
    // Each segment is share, start time, end time. The share applies in full from the start time
    // and the end time plays no part in the value: the first segment ends at 0.3, yet progress
    // 0.49 still gives 0.2 because the next one starts at 0.5.
    curve._segments = {{0.2f, 0.1f, 0.3f}, {0.6f, 0.5f, 0.5f}, {1.0f, 0.9f, 0.95f}};
    for (auto [progress, share] : std::initializer_list<std::pair<float, float>>{
             {0.0f, 0.0f}, {0.099f, 0.0f}, {0.1f, 0.2f}, {0.49f, 0.2f}, {0.5f, 0.6f}, {0.89f, 0.6f}, {0.9f, 1.0f},
             {1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(progress), share) << progress;
    }
    // Out of order: the walk stops at the first segment that starts later than the progress.
    curve._segments = {{0.5f, 0.6f, 0.6f}, {0.2f, 0.1f, 0.1f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.0f);
    // At 0.7 both segments have started and the last one walked wins, so the result is 0.2
    // although 0.5 is the larger share. Segments therefore have to be stored in order of start
    // time.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 0.2f);
}

TEST(LeaderboardConfig, FlagsFallBackToTheDefault) {
    FlagAtlasConfig flags;
    flags._defaultFlag = "flags/unknown";
    // The blank entry in the middle keeps its slot: index 1 gives the default flag, and index 2
    // still finds its own.
    flags._flags = {"flags/ae", "", "flags/at"};
    EXPECT_EQ(flags.GetFlag(0), "flags/ae");
    EXPECT_EQ(flags.GetFlag(1), "flags/unknown");
    EXPECT_EQ(flags.GetFlag(2), "flags/at");
    EXPECT_EQ(flags.GetFlag(-1), "flags/unknown");
    EXPECT_EQ(flags.GetFlag(static_cast<int32_t>(CountryCode::Unknown)), "flags/unknown");
}

TEST(LeaderboardConfig, RewardsReadFromTheirKindAndBadSlotsStayEmpty) {
    auto json = Engine::Json::Parse(R"([
        {"GemsReward": {"Amount": 20}}, {"ResourcePackReward": {"Tier": "Pack3", "Count": 2}},
        {"MultiplierReward": {"Type": "X3", "DurationMinutes": 30}}, {"TrainSkinReward": {"Id": 4}},
        {"FreeTrain": {"Amount": 1}}, {"GemsReward": {"Amount": 1}, "SoftReward": {}}, 7, null])",
                                    "test");
    ASSERT_TRUE(json);
    Engine::LogCapture log;
    std::vector<EventReward> rewards;
    Engine::Json::Populate(rewards, *json);
    // Bad slots are kept as empty rewards instead of being dropped, so a reward's position in the
    // list stays the same as in the JSON.
    ASSERT_EQ(rewards.size(), 8u);
    EXPECT_EQ(rewards[0], EventReward(GemsReward{20}));
    EXPECT_EQ(rewards[1], EventReward(ResourcePackReward{ResourcePackTier::Pack3, 2}));
    EXPECT_EQ(rewards[2], EventReward(MultiplierReward{MultiplierRewardType::X3, 30}));
    // The JSON gives only the id; the second field keeps its default of 1.
    EXPECT_EQ(rewards[3], EventReward(TrainSkinReward{4, 1}));
    // Slots 4 to 7 are an unknown kind, an object with two kinds at once, a plain number and null.
    // The first three each log a warning; null is the accepted way to write no reward and stays
    // silent.
    for (size_t i = 4; i < rewards.size(); ++i) EXPECT_TRUE(rewards[i].IsEmpty()) << i;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u) << "one line per bad slot, none for an empty one";

    // Writing and reading back has to keep the empty slots too, or the two lists would differ in
    // length.
    std::vector<EventReward> again;
    Engine::Json::Populate(again, Engine::Json::ToJson(rewards));
    EXPECT_EQ(again, rewards);
}

TEST(LeaderboardConfig, ShippedDataRespectsTheLimitsOfTheGame) {
    // The quest kinds are registered before the capture starts, so the count of warnings below
    // covers the load. It covers the whole of it: a warning from another config fails this test as
    // well.
    Game::Runtime::Data::Configs::RegisterMainQuestKinds();
    Engine::LogCapture log;
    auto loaded = MainConfigLoader::LoadFromAssets();
    ASSERT_TRUE(loaded) << loaded.Error;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u) << "the leaderboard data reads without unknown fields";
    const auto& events = loaded.Config->LeaderboardEventCycleConfig._events;
    ASSERT_GE(events.size(), 2u);
    std::set<LeaderboardEventId> ids;
    // The name list is shared by the whole process and another test may have replaced it through
    // SetForTests; the reset makes All() return the shipped names.
    Game::Runtime::Gameplay::Leaderboard::BotNames::Reset();
    const auto& names = Game::Runtime::Gameplay::Leaderboard::BotNames::All();
    for (const auto& event : events) {
        ids.insert(event.EventId);
        EXPECT_FALSE(event.Milestones.empty());
        const auto& bots = event.BotsConfig.Bots;
        EXPECT_FALSE(bots.empty());
        EXPECT_LE(bots.size(), names.size()) << "every bot of an event gets a name of its own";
        EXPECT_LE(bots.size(), Game::Runtime::Gameplay::Leaderboard::LeaderboardBotRoster::AllCountries().size());
        for (const auto& bot : bots) {
            EXPECT_FLOAT_EQ(bot.Curve.Evaluate(1.0f), 1.0f) << bot.Curve.Pattern() << ": the bot ends at its end score";
            // A bot that ended below the entry threshold would finish the event without the score
            // that entry asks for.
            EXPECT_GE(bot.EndScore, event.ScoreEntryThreshold);
            // The generator writes each curve's segments from its pattern; the game's reading agrees.
            const auto parsed = Game::App::Scripts::Runtime::Util::ScoreCurveParser::Parse(bot.Curve.Pattern());
            // These two checks stop the test at once, because the loop below reads the parsed
            // result and indexes both lists by the same counter.
            ASSERT_TRUE(parsed) << bot.Curve.Pattern();
            ASSERT_EQ(parsed->size(), bot.Curve._segments.size()) << bot.Curve.Pattern();
            for (size_t i = 0; i < parsed->size(); ++i) {
                // The stored numbers and the parsed ones reach float by different routes, so they
                // are compared with a small tolerance, not for equality.
                EXPECT_NEAR((*parsed)[i].Share, bot.Curve._segments[i].Share, 1e-6f) << bot.Curve.Pattern();
                EXPECT_NEAR((*parsed)[i].TimeFrom, bot.Curve._segments[i].TimeFrom, 1e-6f) << bot.Curve.Pattern();
                EXPECT_NEAR((*parsed)[i].TimeTo, bot.Curve._segments[i].TimeTo, 1e-6f) << bot.Curve.Pattern();
            }
        }
    }
    EXPECT_EQ(ids.size(), 2u) << "both kinds of event are in the cycle";
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "the names asset repeats none";
    // Flags are found by position, so an entry added or removed can shift the ones after it; the
    // fixed count makes such a change show up here.
    EXPECT_EQ(loaded.Config->FlagAtlasConfig._flags.size(), 70u);
}
