// Milestones of an event: the animation plan over several of them, what a claim gives and when it
// is committed, the shares of a visit's score tokens and where they land, and the booster's hint.
#include "LeaderboardFixture.h"

#include "leaderboard/EventMilestoneClaimSystem.h"
#include "leaderboard/EventScoreFlyDispatcher.h"
#include "leaderboard/EventScoreLandingZone.h"
#include "leaderboard/MilestoneAnimationPlanner.h"
#include "leaderboard/ui/LeaderboardMilestoneBar.h"
#include "leaderboard/ui/LeaderboardScoreBoosterView.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace LeaderboardTesting;

// Each requirement counts from the end of the previous milestone, so these are completed at total
// scores of 10, 30 and 60.
LeaderboardEventConfig TenTwentyThirty() {
    LeaderboardEventConfig config;
    config.Milestones = {{10, GemsReward{1}}, {20, GemsReward{2}}, {30, GemsReward{3}}};
    return config;
}

TEST(MilestonePlan, StopsAtTheLastCompletedMilestoneAndLeavesTheRestForLater) {
    struct Case {
        int32_t from, to, claimed;
        // A step is the milestone's index, the score inside it from and to, its requirement, and
        // whether it is completed.
        std::vector<MilestoneStep> steps;
        // The total score the animation ends on; it can be lower than `to`, and the difference is
        // left for a later plan.
        int32_t reached;
    };
    const auto config = TenTwentyThirty();
    // From 5 to 45, milestone 0 fills from 5 to 10 and milestone 1 from 0 to 20, which makes 30;
    // the other 15 would only start milestone 2, so they wait. When nothing is completed the
    // partial step does play, as from 5 to 8. From 0 to 100 the plan ends at 60, where the last
    // milestone is full.
    for (const auto& c : std::vector<Case>{
             {5, 45, 0, {{0, 5, 10, 10, true}, {1, 0, 20, 20, true}}, 30},
             {5, 8, 0, {{0, 5, 8, 10, false}}, 8},
             {30, 30, 0, {}, 30},
             {30, 45, 2, {{2, 0, 15, 30, false}}, 45},
             {0, 100, 0, {{0, 0, 10, 10, true}, {1, 0, 20, 20, true}, {2, 0, 30, 30, true}}, 60},
             {60, 80, 3, {}, 80},  // every milestone behind: nothing to play
             {12, 9, 1, {}, 9},    // a score that went down plays nothing
         }) {
        MilestoneAnimationPlanner planner;
        // Starts at a value no case expects, so a plan without steps still has to write its
        // result.
        int32_t reached = -1;
        const auto& steps = planner.Build(c.from, c.to, c.claimed, config, reached);
        EXPECT_EQ(steps, c.steps) << c.from << " -> " << c.to;
        EXPECT_EQ(reached, c.reached) << c.from << " -> " << c.to;
    }
}

TEST(MilestonePlan, TheBarPlaysFasterThroughManyMilestones) {
    auto completing = [](int n) {
        std::vector<MilestoneStep> steps(static_cast<size_t>(n), MilestoneStep{0, 0, 10, 10, true});
        return Game::Runtime::UI::LeaderboardMilestoneBar::SpeedFor(steps);
    };
    // The speed grows by 0.4 for each completed milestone after the first and is capped at 5:
    // three give 1 + 2 × 0.4 = 1.8, eight give 3.8, and twelve would give 5.4.
    EXPECT_FLOAT_EQ(completing(1), 1.0f);
    EXPECT_FLOAT_EQ(completing(3), 1.8f);
    EXPECT_FLOAT_EQ(completing(8), 3.8f);
    EXPECT_FLOAT_EQ(completing(12), 5.0f);
}

// Runs claims against an event with three milestones at total scores of 10, 30 and 60, the middle
// one without a reward, plus a big reward for finishing.
class MilestoneClaims : public LeaderboardTest {
protected:
    void SetUp() override {
        LeaderboardTest::SetUp();
        // The config is changed before StartScene, so the scene is initialised with these
        // milestones and not those of TestCycle.
        auto& first = config.LeaderboardEventCycleConfig._events[0];
        first.Milestones = {{10, GemsReward{5}}, {20, MilestoneConfig{}.Reward}, {30, SoftReward{2}}};
        first.BigReward = GemsReward{40};
        Unlock();
        StartScene();
    }
    // The claim system works on the current scene and save manager, so it must not be kept past a
    // restart of the scene.
    EventMilestoneClaimSystem Claims() { return {scene->service, scene->session, scene->milestones, *saves}; }
};

TEST_F(MilestoneClaims, AClaimListsTheRewardsReachedSkipsEmptyOnesAndChangesNothing) {
    scene->service.AddScore(35);  // milestones 0 and 1 reached
    auto claims = Claims();
    // The count covers milestones, not rewards: the one without a reward still has to be claimed,
    // or it would block those behind it.
    EXPECT_EQ(claims.ClaimableCount(), 2);
    MilestoneClaimResult result;
    ASSERT_TRUE(claims.TryClaimAll(result));
    EXPECT_EQ(result.MilestoneRewards, (std::vector<EventReward>{GemsReward{5}}));
    EXPECT_FALSE(result.HasBigReward());
    // ClaimedTo is the number of milestones claimed once this is committed, not the index of the
    // last one. Until Commit receives it the record stays at 0, so a window closed too early loses
    // nothing.
    EXPECT_EQ(result.ClaimedTo, 2);
    EXPECT_EQ(scene->service.MilestonesClaimed(), 0);

    claims.Commit(result.ClaimedTo);
    EXPECT_EQ(scene->service.MilestonesClaimed(), 2);
    EXPECT_FALSE(claims.TryClaimAll(result));
    EXPECT_EQ(claims.ClaimableCount(), 0);
}

TEST_F(MilestoneClaims, TheBigRewardComesWithTheLastMilestoneAndStaysOwedUntilCollected) {
    // 60 is exactly 10 + 20 + 30, so reaching the total is enough to complete the last milestone.
    scene->service.AddScore(60);
    auto claims = Claims();
    MilestoneClaimResult result;
    ASSERT_TRUE(claims.TryClaimAll(result));
    EXPECT_EQ(result.MilestoneRewards, (std::vector<EventReward>{GemsReward{5}, SoftReward{2}}));
    EXPECT_EQ(result.BigReward, (std::vector<EventReward>{GemsReward{40}}));
    EXPECT_EQ(result.ClaimedTo, 3);

    // The milestones' window was collected (and committed), the big reward's was not: it is
    // still owed, and only it.
    claims.Commit(3);
    // The big reward counts as one more claim after the milestones: 3 means the three milestones
    // are settled, and 4 that the big reward is too.
    EXPECT_EQ(claims.ClaimableCount(), 1);
    ASSERT_TRUE(claims.TryClaimAll(result));
    // The same result object still held two milestone rewards from the first call; a new claim has
    // to clear them, or they would be given twice.
    EXPECT_FALSE(result.HasMilestoneRewards());
    EXPECT_EQ(result.BigReward, (std::vector<EventReward>{GemsReward{40}}));

    claims.Commit(4);
    EXPECT_FALSE(claims.TryClaimAll(result));
    EXPECT_EQ(claims.ClaimableCount(), 0);
}

TEST(ScoreTokens, SharesAddUpWithTheLargerOnesFirst) {
    struct Case {
        int32_t amount;
        std::vector<int32_t> shares;
    };
    for (const auto& c : std::vector<Case>{{1, {1}},
                                           {3, {1, 1, 1}},
                                           {20, {2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1}},
                                           {25, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
                                           {0, {}}}) {
        // There are at most 12 tokens and none is worth zero. An amount of 20 gives each token 1
        // and spreads the remaining 8 over the first eight; an amount of 3 makes just three
        // tokens.
        const auto shares = EventScoreFlyDispatcher::Shares(c.amount);
        EXPECT_EQ(shares, c.shares) << c.amount;
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), c.amount) << c.amount;
    }
}

TEST(ScoreTokens, TheLandingStripRunsAlongTheTrainOnTheSideAwayFromIt) {
    // The strip is 4 deep and starts 0.4 away from the points, so with points at z = 2 it covers z
    // from 2.4 to 6.4.
    EventScoreLandingZone zone(4.0f, 0.4f);
    EXPECT_EQ(zone.PointForIndex(3, 5, 0.5f, 0.5f), glm::vec3(0.0f)) << "not built yet: the origin";

    // Points along +x at z = 2; the train's middle at z = 0, so the strip lies towards +z.
    zone.BuildFor({{0.0f, 1.0f, 2.0f}, {4.0f, 1.0f, 2.0f}, {8.0f, 1.0f, 2.0f}}, {4.0f, 0.0f, 0.0f});
    ASSERT_TRUE(zone.IsValid());
    EXPECT_FLOAT_EQ(zone.AlongLength(), 8.0f);
    EXPECT_GT(zone.SideDir().z, 0.99f);
    // Token 0 with both fractions at 0 lands on the near corner and token 3 of 4 with both at 1 on
    // the far one, so the strip is used from end to end. Height comes from the points, not from
    // the train's middle.
    const glm::vec3 first = zone.PointForIndex(0, 4, 0.0f, 0.0f);
    EXPECT_NEAR(first.x, 0.0f, 1e-4f);
    EXPECT_NEAR(first.z, 2.4f, 1e-4f);
    EXPECT_FLOAT_EQ(first.y, 1.0f);
    const glm::vec3 last = zone.PointForIndex(3, 4, 1.0f, 1.0f);
    EXPECT_NEAR(last.x, 8.0f, 1e-4f);
    EXPECT_NEAR(last.z, 6.4f, 1e-4f);

    // One point only: the strip runs along the world's forward axis from it.
    zone.BuildFor({{1.0f, 0.0f, 1.0f}}, {0.0f, 0.0f, 0.0f});
    // One point gives no direction to follow, so a fixed one is used. The zone was 8 long along x
    // before this; rebuilding leaves nothing of that.
    EXPECT_EQ(zone.AlongDir(), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(zone.AlongLength(), 0.0f);
}

TEST(ScoreBoosterHint, TheHoursComeFromTheRealCooldown) {
    struct Case {
        int32_t seconds;
        const char* hours;
    };
    // Seconds are divided by 3600 and trailing zeros dropped: 5400 reads 1.5, and 14400 reads 4
    // without a decimal point.
    for (auto [seconds, hours] : std::initializer_list<Case>{{900, "0.25"}, {14400, "4"}, {5400, "1.5"}, {0, "0"}})
        EXPECT_EQ(Game::Runtime::UI::LeaderboardScoreBoosterView::HoursText(seconds), hours) << seconds;
}

}  // namespace
