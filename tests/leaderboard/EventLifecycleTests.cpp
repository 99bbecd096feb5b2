// Events unlock by their rule, run on the game clock (on while the app is closed), hand over to
// the next event of the cycle, and record an ended event's result for the reward windows.
#include "leaderboard/LeaderboardFixture.h"

using namespace LeaderboardTesting;

// The scene is already running when the unlock comes. The config change notice makes the event
// start there and then, with its start time at now and the full 3600 seconds left, and no new
// scene is needed.
TEST_F(LeaderboardTest, FirstEventStartsWhenTheSecondLocationIsStarted) {
    auto& s = StartScene();
    EXPECT_FALSE(s.availability.IsAvailable());
    EXPECT_FALSE(s.controller.IsEventLive());
    EXPECT_FALSE(s.session.HasSavedEvent()) << "nothing runs before the unlock";

    Unlock();
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::OnRemoteStateChanged();
    EXPECT_TRUE(s.availability.IsAvailable());
    EXPECT_TRUE(s.controller.IsEventLive());
    EXPECT_EQ(s.service.EventId(), "FirstToTheStation");
    EXPECT_EQ(s.service.StartTime(), Now());
    EXPECT_EQ(s.controller.Phase(), LeaderboardEventPhase::Preparation);
    EXPECT_EQ(s.session.TimeLeftSeconds(), 3600);
}

// Follows one save through three closings of the app: within the first event, past its end, and
// past the end of the second. Each restart takes a new scene reference and does not use the one
// from before the closing.
TEST_F(LeaderboardTest, RestartResumesAndAClosedAppFindsTheEventEndedAndTheNextRunning) {
    Unlock();
    Engine::AnalyticsRecorder recorder;
    StartScene();
    scene->service.AddScore(12);
    const int32_t started = scene->service.StartTime();

    // A restart within the hour resumes the same event from its saved start.
    CloseApp(1200);
    auto& resumed = StartScene();
    EXPECT_EQ(resumed.service.EventId(), "FirstToTheStation");
    EXPECT_EQ(resumed.service.StartTime(), started);
    EXPECT_EQ(resumed.service.Score(), 12);
    // 3600 - 1200 = 2400: the time the app was closed counts against the event.
    EXPECT_EQ(resumed.session.TimeLeftSeconds(), 2400);
    EXPECT_EQ(resumed.controller.Phase(), LeaderboardEventPhase::Active);
    EXPECT_TRUE(resumed.controller.IsEventLive());

    // Closed past the end: the place counts the bots' final scores (30 and 20 are above 12, the
    // bot at 12 ties), and the next event of the cycle starts at once.
    CloseApp(3 * 3600);
    auto& later = StartScene();
    ASSERT_NE(later.service.PendingReward(), nullptr);
    // Two bots finish above 12, and the tied bot does not push the player down, so the place is 2
    // + 1 = 3.
    EXPECT_EQ(*later.service.PendingReward(), (Game::Runtime::Data::PendingReward{"FirstToTheStation", 3, 12, 0}));
    EXPECT_EQ(later.service.EventId(), "TicketRush");
    // The next event starts at the moment of return, not at the old event's end, so its full 7200
    // seconds are left.
    EXPECT_EQ(later.service.StartTime(), Now());
    EXPECT_EQ(later.service.Score(), 0);
    EXPECT_EQ(later.session.TimeLeftSeconds(), 7200);
    EXPECT_EQ(Reports(recorder, "complete"), 1u);

    // The cycle wraps; a player below the threshold gets no result and the old one stays.
    later.service.AddScore(3);
    // One second past the 7200 of this event, which ends with a score of 3.
    CloseApp(7201);
    auto& wrapped = StartScene();
    EXPECT_EQ(wrapped.service.EventId(), "FirstToTheStation");
    EXPECT_EQ(wrapped.service.PendingReward()->EventId, "FirstToTheStation");
    EXPECT_EQ(Reports(recorder, "complete"), 1u);
}

TEST_F(LeaderboardTest, EndDuringPlayHandsOverByTheResult) {
    struct Case {
        const char* name;
        int32_t score;
        bool earlierPending;
        bool gateBusy;
        bool resultRecorded;
        bool nextAtOnce;
    };
    // The scores 5 and 12 lie on either side of the threshold, which the start report test below
    // places at 10. The next event waits only when this event's own result was recorded.
    for (auto c : std::initializer_list<Case>{
             {"below the threshold", 5, false, false, false, true},
             {"in the ranking", 12, false, false, true, false},
             {"earlier result uncollected", 12, true, false, false, true},
             {"reward window open", 12, false, true, true, false},
         }) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case keeps the score and the uncollected result of one row out of
        // the next.
        state = GameStateData{};
        Unlock();
        auto& s = StartScene();
        // The earlier result carries the other event's id, so the check below can tell it from one
        // recorded by the event that ends here.
        if (c.earlierPending) s.service.SetPendingReward("TicketRush", 2, 50, 0);
        s.service.AddScore(c.score);
        s.gate.busy = c.gateBusy;
        Frame();
        // Exactly the event's length, so the end falls on the first moment with no time left.
        Engine::Clock::Advance(3600);
        Frame();
        Frame();

        // The event is over but the result is held back: it is recorded only once the gate goes
        // idle.
        if (c.gateBusy) {
            EXPECT_EQ(s.service.PendingReward(), nullptr) << "nothing happens while the windows are busy";
            EXPECT_FALSE(s.controller.IsEventLive());
            s.gate.GoIdle();
        }
        const auto* pending = s.service.PendingReward();
        EXPECT_EQ(pending && pending->EventId == "FirstToTheStation", c.resultRecorded);
        EXPECT_EQ(s.service.EventId() == "TicketRush", c.nextAtOnce);
        if (!c.nextAtOnce) {
            EXPECT_FALSE(s.controller.IsEventLive());
            // Going idle is not enough while the result is uncollected. It has to be cleared
            // first, and the next idle moment then starts the next event.
            s.gate.GoIdle();
            EXPECT_EQ(s.service.EventId(), "FirstToTheStation") << "the next waits until the result is collected";
            s.service.ClearPendingReward();
            s.gate.GoIdle();
            EXPECT_EQ(s.service.EventId(), "TicketRush");
        }
        // All four cases finish alike, with the next event live, just started and in preparation.
        EXPECT_TRUE(s.controller.IsEventLive());
        EXPECT_EQ(s.service.StartTime(), Now());
        EXPECT_EQ(s.controller.Phase(), LeaderboardEventPhase::Preparation);
    }
}

// The start report belongs to the score that reaches the ranking: 9 points send nothing, and the
// tenth sends one report and changes the phase once.
TEST_F(LeaderboardTest, StartIsReportedOncePerEventNotAtEverySceneLoad) {
    Unlock();
    Engine::AnalyticsRecorder recorder;
    int phaseChanges = 0;
    auto& s = StartScene();
    auto sub = s.controller.OnPhaseChanged.Subscribe([&](LeaderboardEventPhase) { ++phaseChanges; });
    s.service.AddScore(9);
    EXPECT_EQ(Reports(recorder, "start"), 0u);
    s.service.AddScore(1);
    EXPECT_EQ(Reports(recorder, "start"), 1u);
    EXPECT_EQ(phaseChanges, 1);
    // The subscription hangs on this scene's controller, so it is dropped before the app is
    // closed.
    sub.Reset();

    // Three closings of 60 seconds use 180 of the 3600, so every restart resumes the same event.
    for (int i = 0; i < 3; ++i) {
        CloseApp(60);
        auto& again = StartScene();
        EXPECT_EQ(again.controller.Phase(), LeaderboardEventPhase::Active);
    }
    EXPECT_EQ(Reports(recorder, "start"), 1u) << "resuming a ranked event is not a new start";
    EXPECT_EQ(Reports(recorder, "unlock"), 1u);
}

TEST_F(LeaderboardTest, TimerAnnouncesEachSecondOnceAndTheEndOncePerArming) {
    LeaderboardEventTimer timer;
    std::vector<int32_t> seconds;
    int finished = 0;
    auto a = timer.OnSecondTick.Subscribe([&](int32_t left) { seconds.push_back(left); });
    auto b = timer.OnFinished.Subscribe([&] { ++finished; });
    timer.Set({Now(), 3});
    // Moves the game clock and the frame time by the same step before the timer ticks, so the two
    // stay together.
    auto tick = [&](float dt) {
        Engine::Clock::Advance(dt);
        Engine::Time::BeginFrame(dt, Engine::Time::RealtimeSinceStartup() + dt);
        timer.Tick();
    };
    timer.Tick();  // the first tick after arming evaluates at once
    // 40 steps of 0.25 make 10 seconds, well past the end at 3. Each second gets several ticks yet
    // is announced once, and the ticks after the end add nothing.
    for (int i = 0; i < 40; ++i) tick(0.25f);
    EXPECT_EQ(seconds, (std::vector<int32_t>{3, 2, 1, 0})) << "0 is announced once";
    EXPECT_EQ(finished, 1);
    // Setting a countdown arms the timer again, even one of zero length, so the next tick reports
    // a second end.
    timer.Set({Now(), 0});
    timer.Tick();
    EXPECT_EQ(finished, 2);
}

TEST_F(LeaderboardTest, SessionReadsTheSavedIdAndFallsBackToTheCycleStart) {
    Unlock();
    auto& s = StartScene();
    struct Case {
        const char* saved;
        LeaderboardEventId current;
        LeaderboardEventId next;
    };
    // A saved id may be the exact name or its number. Other spellings, a different case included,
    // and an empty id read as the first event. With two events in the cycle, the one after
    // TicketRush is the first again.
    for (auto [saved, current, next] : std::initializer_list<Case>{
             {"TicketRush", LeaderboardEventId::TicketRush, LeaderboardEventId::FirstToTheStation},
             {"1", LeaderboardEventId::TicketRush, LeaderboardEventId::FirstToTheStation},
             {"ticketrush", LeaderboardEventId::FirstToTheStation, LeaderboardEventId::TicketRush},
             {"Nonsense", LeaderboardEventId::FirstToTheStation, LeaderboardEventId::TicketRush},
             {"", LeaderboardEventId::FirstToTheStation, LeaderboardEventId::TicketRush}}) {
        // The id is changed in the saved state under a running session, so the session has to read
        // it afresh on each call.
        state.LeaderboardEventData->EventId = saved;
        EXPECT_EQ(s.session.Current().EventId, current) << saved;
        EXPECT_EQ(s.session.Next().EventId, next) << saved;
    }
    // A countdown of zero length counts as complete, where dividing by its length would give no
    // usable number.
    EventCountdown none{Now(), 0};
    EXPECT_FLOAT_EQ(none.Progress01(Now()), 1.0f);
    EventCountdown half{Now() - 50, 100};
    EXPECT_FLOAT_EQ(half.Progress01(Now()), 0.5f);
    EXPECT_EQ(half.Remaining(Now()), 50);
    // An event that runs over January 2038 counts down as any other.
    constexpr int64_t wrap = int64_t{1} << 31;
    // It starts 30 seconds before 2^31 and ends 70 after, an end that does not fit in 32 signed
    // bits. At 2^31 70 seconds are left, and 20 later 50 of 100 have passed.
    EventCountdown overWrap{wrap - 30, 100};
    EXPECT_EQ(overWrap.Remaining(wrap), 70);
    EXPECT_FLOAT_EQ(overWrap.Progress01(wrap + 20), 0.5f);
    // The end itself counts as finished: one second is left at +69 and none at +70.
    EXPECT_FALSE(overWrap.IsFinished(wrap + 69));
    EXPECT_TRUE(overWrap.IsFinished(wrap + 70));
}
