// What a station visit is worth, with and without the score booster, and the booster's timeline
// within an event.
#include "leaderboard/LeaderboardFixture.h"

using namespace LeaderboardTesting;

namespace {
// Despite its name, PeekVisitScore moves the visit counter on with each call, so n calls give the
// worth of n consecutive visits. It does not add to the saved score; that takes
// RegisterStationVisit.
std::vector<int32_t> Visits(EventScoreSystem& scores, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(scores.PeekVisitScore());
    return out;
}
}  // namespace

// A visit is worth 1, plus 1 on every n-th visit, plus 1 if the bonus hits, and the booster
// multiplies that sum by 3.
TEST_F(LeaderboardTest, VisitScoreFollowsTheNthRuleTheBonusAndTheBooster) {
    Unlock();
    struct Case {
        float bonusChance;
        int32_t everyNth;
        bool boosted;
        std::vector<int32_t> visits;
    };
    // With bonus and booster the third visit gives (1 + 1 + 1) x 3 = 9 and the others (1 + 1) x 3
    // = 6. An n of 0 switches the rule off, so the code must not divide by it.
    for (const auto& c : std::vector<Case>{
             {0.0f, 3, false, {1, 1, 2, 1, 1, 2}},
             {0.0f, 3, true, {3, 3, 6, 3, 3, 6}},
             {1.0f, 3, false, {2, 2, 3, 2, 2, 3}},
             {1.0f, 3, true, {6, 6, 9, 6, 6, 9}},   // the bonus is added before tripling
             {0.0f, 0, false, {1, 1, 1, 1, 1, 1}},  // no n-th rule
         }) {
        // A chance of exactly 0 or 1 takes the randomness out of the bonus, so the expected scores
        // can be exact.
        config.LeaderboardEventCycleConfig._events[0].BonusScoreChance = c.bonusChance;
        config.LeaderboardEventCycleConfig._events[0].EveryNthStation = c.everyNth;
        // Dropping the saved record makes the next scene start a fresh event. Otherwise a booster
        // set by one case would still be running in the next, which expects a multiplier of 1.
        state.LeaderboardEventData.reset();
        auto& s = StartScene();
        if (c.boosted) s.service.SetScoreBooster(Now() + 600, Now());
        EXPECT_EQ(s.booster.ScoreMultiplier(), c.boosted ? 3 : 1);
        EXPECT_EQ(Visits(s.scores, 6), c.visits) << c.bonusChance << " " << c.everyNth << " " << c.boosted;
    }
}

TEST_F(LeaderboardTest, VisitCounterStartsOverWithAnEventAndWithAScene) {
    Unlock();
    // The bonus is turned off for both events so that the counts stay exact whichever one is
    // running.
    config.LeaderboardEventCycleConfig._events[0].BonusScoreChance = 0.0f;
    config.LeaderboardEventCycleConfig._events[1].BonusScoreChance = 0.0f;
    auto& s = StartScene();
    // Stops one visit short of the third. A counter carried into the next scene would make that
    // scene's first visit worth 2.
    EXPECT_EQ(Visits(s.scores, 2), (std::vector<int32_t>{1, 1}));
    auto& again = StartScene();
    EXPECT_EQ(Visits(again.scores, 3), (std::vector<int32_t>{1, 1, 2})) << "a new scene counts from the first visit";
    again.service.StartNew(LeaderboardEventId::FirstToTheStation, Now());
    EXPECT_EQ(Visits(again.scores, 3), (std::vector<int32_t>{1, 1, 2}));

    // Scores of 0 or less never reach the record.
    again.scores.RegisterStationVisit(0);
    again.scores.RegisterStationVisit(-4);
    // Still 0 after all the peeked visits too, which shows that peeking alone records nothing.
    EXPECT_EQ(again.service.Score(), 0);
}

// Walks the clock along one event, with times in seconds after its start. The cooldown lasts 900 s
// from the event start or from the last claim, and a claimed boost lasts 600 s.
TEST_F(LeaderboardTest, BoosterReadyAfterItsCooldownActiveForTenMinutes) {
    Unlock();
    auto& s = StartScene();
    auto& booster = s.booster;
    const int32_t start = s.service.StartTime();
    // Sets the clock to an absolute moment instead of advancing it, so each check stands on its
    // own and steps do not add up.
    auto at = [&](int32_t seconds) { Engine::Clock::UseSimulated(static_cast<double>(start) + seconds); };
    using St = ScoreBoosterState;

    at(0);
    EXPECT_EQ(booster.State(), St::Cooldown);
    // One second early the claim is refused and changes nothing; at exactly 900 it succeeds.
    at(899);
    EXPECT_FALSE(booster.TryClaim());
    EXPECT_EQ(booster.CooldownRemaining(), 1);
    at(900);
    int changed = 0;
    auto sub = booster.OnStateChanged.Subscribe([&] { ++changed; });
    EXPECT_TRUE(booster.TryClaim());
    EXPECT_FALSE(booster.TryClaim()) << "a double press finds it active";
    EXPECT_EQ(changed, 1);
    struct Case {
        int32_t t;
        St state;
        int32_t multiplier;
    };
    // The claim at 900 is active up to but not including 900 + 600 = 1500. The cooldown also
    // counts from the claim, not from the end of the boost, so the booster is ready again at 900 +
    // 900 = 1800.
    for (auto [t, st, multiplier] : std::initializer_list<Case>{
             {900, St::Active, 3}, {1499, St::Active, 3}, {1500, St::Cooldown, 1}, {1799, St::Cooldown, 1},
             {1800, St::Ready, 1}}) {
        at(t);
        EXPECT_EQ(booster.State(), st) << t;
        EXPECT_EQ(booster.ScoreMultiplier(), multiplier) << t;
    }

    // A reward boost starts from now when inactive and leaves the cooldown base alone.
    at(1800);
    // 5 minutes are 300 s from now, and the second reward adds 300 more, so the boost ends at 1800
    // + 600 = 2400. The base stays at the claim at 900, so rewards never delay the next claim.
    booster.AddFromReward(5);
    EXPECT_EQ(booster.ActiveRemaining(), 300);
    EXPECT_EQ(booster.CooldownBase(), start + 900);
    booster.AddFromReward(5);
    EXPECT_EQ(booster.ActiveRemaining(), 600) << "a reward lengthens a running boost";
    // The boost ran out at 2400. Adding 0 minutes counts from now, 2500, and so ends at once; the
    // old cooldown is long over, which leaves it ready.
    at(2500);
    booster.AddFromReward(0);
    EXPECT_FALSE(booster.IsActive()) << "0 minutes on an expired boost ends now";
    EXPECT_EQ(booster.State(), St::Ready);

    // A new event resets both times: the first claim waits for its own cooldown.
    s.service.StartNew(LeaderboardEventId::TicketRush, Now());
    EXPECT_EQ(booster.State(), St::Cooldown);
    EXPECT_EQ(booster.CooldownRemaining(), 900);
}
