/*
 * Feeds hand-picked frame times to countdown timers and compares the exact run of events they
 * raise. In most tests Tick goes straight to the single TimeInvoker, which passes the time on to
 * the started timers, and TimerLog turns their events into short strings. The time scale test runs
 * whole frames through FrameLoop instead, and the last test works a timer through the buttons of a
 * widget. Invoker, clock and scenes are shared by the whole process, so the fixture resets or
 * unloads them around each test.
 */
#include "shared/timing/SyncedTimer.h"
#include "shared/timing/TimeInvoker.h"
#include "shared/timing/example/WidgetTimerExample.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Utils::Timing;
using Engine::EnumName;

namespace {

// Records every event of a timer as "Cause value" / "Finished".
struct TimerLog {
    std::vector<std::string> lines;
    Engine::Subscription a, b;
    // Both handlers capture this, so the log must stay at the same address while it is subscribed.
    // Watch has to come before Start, because Start already raises events.
    void Watch(SyncedTimer& timer) {
        a = timer.TimerValueChanged.Subscribe([this](float v, TimeChangingSource s) {
            // The text is cut to four characters after to_string has rounded to six decimals. So
            // 0.5f - 0.4f, slightly under 0.1, reads "0.10", and ten seconds read "10.0".
            lines.push_back(EnumName(s) + " " + std::to_string(v).substr(0, 4));
        });
        b = timer.TimerFinished.Subscribe([this] { lines.push_back("Finished"); });
    }
    // Handing the lines out also empties the log, so each check sees only what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class SyncedTimers : public testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::FrameLoop::ClearHooks();
    }
    void TearDown() override {
        Engine::SceneManager::UnloadAll();
        Engine::FrameLoop::SetMaxFrameDelta(0.25f);
        Engine::Time::Reset();
    }
    // Skips the frame loop, so a test picks game time and real time separately and at any length,
    // such as 0 and 3.4.
    static void Tick(float scaled, float unscaled) { TimeInvoker::instance().Tick(scaled, unscaled); }
};

using Lines = std::vector<std::string>;

}  // namespace

// Both times get the same frame length, so one loop serves the scaled and the unscaled types
// alike.
TEST_F(SyncedTimers, CountDownSequences) {
    struct Case {
        const char* name;
        TimerType type;
        float seconds;
        float frame;
        int frames;
        Lines expected;
    };
    // Landing exactly on zero reports TimePassed 0.00 and then finishes in the same tick. Going
    // past zero reports only the finish: 0.5 - 0.4 leaves 0.1, and the next 0.4 would give -0.3.
    // The 2.5 s second timer moves on every second frame of 0.5 s, to 1.5, to 0.5 and then to its
    // end. Frames beyond the finish show that nothing more is raised.
    const std::vector<Case> cases = {
        {"frame timer lands on zero", TimerType::UpdateTick, 1.0f, 0.25f, 4,
         {"TimerStarted 1.00", "TimePassed 0.75", "TimePassed 0.50", "TimePassed 0.25", "TimePassed 0.00",
          "TimerFinished 0.00", "Finished"}},
        {"frame timer overshoots: no TimePassed below zero", TimerType::UpdateTickUnscaled, 0.5f, 0.4f, 3,
         {"TimerStarted 0.50", "TimePassed 0.10", "TimerFinished 0.00", "Finished"}},
        {"second timer of 2.5 s", TimerType::OneSecTick, 2.5f, 0.5f, 7,
         {"TimerStarted 2.50", "TimePassed 1.50", "TimePassed 0.50", "TimerFinished 0.00", "Finished"}},
        {"unscaled second timer", TimerType::OneSecTickUnscaled, 1.0f, 1.0f, 2,
         {"TimerStarted 1.00", "TimePassed 0.00", "TimerFinished 0.00", "Finished"}},
    };
    for (const auto& c : cases) {
        SyncedTimer timer(c.type, c.seconds);
        TimerLog log;
        log.Watch(timer);
        timer.Start();
        for (int i = 0; i < c.frames; ++i) Tick(c.frame, c.frame);
        EXPECT_EQ(log.Take(), c.expected) << c.name;
        EXPECT_FALSE(timer.isActive()) << c.name;
        // Exact equality holds even after an overshoot, because finishing sets the rest to zero
        // instead of leaving a negative value.
        EXPECT_EQ(timer.remainingSeconds(), 0.0f) << c.name;
    }
}

// With no time to count, Start raises the finish itself, leaves out TimerStarted and returns with
// the timer inactive.
TEST_F(SyncedTimers, ZeroLengthTimerFinishesOnceAtStart) {
    for (TimerType type : {TimerType::UpdateTick, TimerType::OneSecTickUnscaled}) {
        SyncedTimer timer(type);
        TimerLog log;
        log.Watch(timer);
        timer.Start();
        EXPECT_EQ(log.Take(), (Lines{"TimerFinished 0.00", "Finished"}));
        EXPECT_FALSE(timer.isActive());
        for (int i = 0; i < 3; ++i) Tick(1.0f, 1.0f);
        EXPECT_TRUE(log.Take().empty()) << "a second finish at the first tick";
        // It can run again once given time.
        timer.Start(1.0f);
        EXPECT_TRUE(timer.isActive());
    }
}

TEST_F(SyncedTimers, StateGuards) {
    SyncedTimer timer(TimerType::UpdateTick);
    TimerLog log;
    log.Watch(timer);

    timer.Stop();
    timer.Pause();
    timer.Unpause();
    EXPECT_TRUE(log.Take().empty()) << "inactive timer reacts to nothing";

    timer.Start(2.0f);
    // Drops the TimerStarted line, so the next check sees only what the repeated calls do.
    log.Take();
    timer.Start(5.0f);
    timer.Start();
    timer.Unpause();
    EXPECT_TRUE(log.Take().empty()) << "Start while running and Unpause while running do nothing";
    EXPECT_EQ(timer.remainingSeconds(), 2.0f);

    timer.Pause();
    Tick(1.0f, 1.0f);
    EXPECT_EQ(timer.remainingSeconds(), 2.0f) << "a paused timer does not count";
    timer.Unpause();
    Tick(0.5f, 0.5f);
    // The two state events carry the time left, and the one-second tick between them adds no line.
    // After that, 2.0 - 0.5 gives 1.50.
    EXPECT_EQ(log.Take(), (Lines{"TimerPaused 2.00", "TimerUnpaused 2.00", "TimePassed 1.50"}));

    timer.Pause();
    // Stop also works from the paused state. It raises the same two events as a natural end, with
    // 0.00 rather than the 1.50 that was left.
    timer.Stop();
    EXPECT_EQ(log.Take(), (Lines{"TimerPaused 1.50", "TimerFinished 0.00", "Finished"}));
    EXPECT_FALSE(timer.isPaused());
    EXPECT_FALSE(timer.isActive());
}

TEST_F(SyncedTimers, SetTimeZeroFinishesRunningTimerAtNextTick) {
    SyncedTimer timer(TimerType::UpdateTick, 10.0f);
    TimerLog log;
    log.Watch(timer);
    timer.Start();
    // SetTime only reports the new value. The finish is left to the next tick, so the timer is
    // still active here, and that tick raises no TimePassed because it would go below zero.
    timer.SetTime(0.0f);
    EXPECT_TRUE(timer.isActive());
    Tick(0.1f, 0.1f);
    EXPECT_EQ(log.Take(), (Lines{"TimerStarted 10.0", "TimeForceChanged 0.00", "TimerFinished 0.00", "Finished"}));
}

TEST_F(SyncedTimers, ScaledTimersStandStillAtTimeScaleZero) {
    SyncedTimer scaledFrame(TimerType::UpdateTick, 5.0f), scaledSecond(TimerType::OneSecTick, 5.0f);
    SyncedTimer realFrame(TimerType::UpdateTickUnscaled, 5.0f), realSecond(TimerType::OneSecTickUnscaled, 5.0f);
    for (auto* t : {&scaledFrame, &scaledSecond, &realFrame, &realSecond}) t->Start();
    // The time scale is applied by the frame loop, which is why this test runs whole frames
    // instead of calling Tick.
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) Engine::FrameLoop::RunFrame(0.25f);  // 2.5 s of real time
    EXPECT_EQ(scaledFrame.remainingSeconds(), 5.0f);
    EXPECT_EQ(scaledSecond.remainingSeconds(), 5.0f);
    EXPECT_FLOAT_EQ(realFrame.remainingSeconds(), 2.5f);
    // Second timers move in whole seconds: 2.5 s of real time takes off two, and the remaining
    // half second does not show yet.
    EXPECT_EQ(realSecond.remainingSeconds(), 3.0f);
}

TEST_F(SyncedTimers, LongFrameDeliversMissedSecondsOnePerFrame) {
    auto& invoker = TimeInvoker::instance();
    std::vector<int> secondsPerFrame;
    int seconds = 0;
    auto sub = invoker.OnOneSyncedSecondUnscaledTickedEvent.Subscribe([&] { ++seconds; });
    // A frame of 3.4 s holds three whole seconds. One is delivered in that frame and the other two
    // in the next short frames; the total of 3.44 s never reaches a fourth.
    for (float frame : {3.4f, 0.01f, 0.01f, 0.01f, 0.01f}) {
        seconds = 0;
        Tick(0.0f, frame);
        secondsPerFrame.push_back(seconds);
    }
    EXPECT_EQ(secondsPerFrame, (std::vector<int>{1, 1, 1, 0, 0}));
}

TEST_F(SyncedTimers, TimeMultiplierSpeedsUpEveryTick) {
    auto& invoker = TimeInvoker::instance();
    invoker.TimeMultiplier = 10.0f;
    SyncedTimer timer(TimerType::UpdateTick, 5.0f);
    timer.Start();
    // 0.1 s times 10 counts as one second, so 5 drops to 4.
    Tick(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(timer.remainingSeconds(), 4.0f);
}

TEST_F(SyncedTimers, TimerStoppedByAnotherDuringTickIsNotTickedAgain) {
    SyncedTimer first(TimerType::UpdateTick, 0.5f), second(TimerType::UpdateTick, 3.0f);
    // The first timer ends in the tick that is also due to the second one. Stopping the second
    // from inside that tick must leave it at zero, with no further count taken off.
    auto sub = first.TimerFinished.Subscribe([&] { second.Stop(); });
    first.Start();
    second.Start();
    Tick(1.0f, 1.0f);
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(second.remainingSeconds(), 0.0f);
}

TEST_F(SyncedTimers, TimerThatGoesAwayLeavesItsTick) {
    auto& invoker = TimeInvoker::instance();
    {
        SyncedTimer timer(TimerType::OneSecTick, 5.0f);
        timer.Start();
        // A running timer holds one subscription on the event of its type and gives it up when
        // destroyed. The invoker outlives the timer, so a subscription left behind would call into
        // a dead object.
        EXPECT_EQ(invoker.OnOneSyncedSecondTickedEvent.SubscriberCount(), 1u);
    }
    EXPECT_EQ(invoker.OnOneSyncedSecondTickedEvent.SubscriberCount(), 0u);
    Tick(1.0f, 1.0f);  // must not reach the destroyed timer
}

TEST_F(SyncedTimers, UnknownTypeFailsOutOfRange) {
    // Construction accepts any value; the type is looked up only in Start. The timer is already
    // marked active when that lookup throws, and it stays so.
    SyncedTimer timer(static_cast<TimerType>(7), 1.0f);
    EXPECT_THROW(timer.Start(), std::out_of_range);
    EXPECT_TRUE(timer.isActive());
}

TEST_F(SyncedTimers, InvokerIsMadeOnceAndSurvivesLoads) {
    auto& invoker = TimeInvoker::instance();
    EXPECT_EQ(&invoker, &TimeInvoker::instance());
    EXPECT_EQ(invoker.gameObject().Name(), "[TIME INVOKER]");
    // Belonging to the persistent scene is what keeps the invoker alive when other scenes are
    // loaded.
    EXPECT_EQ(&invoker.gameObject().scene(), &Engine::SceneManager::Persistent());
}

// The example panel: Start runs its countdown, Pause toggles it with the pause button's label and
// colour following, and the value label follows the timer to its end.
TEST_F(SyncedTimers, TheExamplePanelDrivesOneTimerFromItsButtons) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Example"));
    auto& root = Engine::GameObject::Create("Example", nullptr, true);
    // Each button gets a child object with a Text, because the pause label is searched for among
    // the children of its button.
    auto button = [&](const char* name) -> Engine::Ui::Button& {
        auto& object = Engine::GameObject::Create(name, &root.transform());
        Engine::GameObject::Create("Label", &object.transform()).AddComponent<Engine::Ui::Text>();
        return object.AddComponent<Engine::Ui::Button>();
    };
    auto& widget = root.AddComponent<Example::WidgetTimerExample>();
    widget._timerType = TimerType::UpdateTick;
    widget._remainingSeconds = 2.0f;
    widget._buttonStart = &button("Start");
    widget._buttonPause = &button("Pause");
    widget._buttonStop = &button("Stop");
    widget._textType = &Engine::GameObject::Create("Type", &root.transform()).AddComponent<Engine::Ui::Text>();
    widget._textValue = &Engine::GameObject::Create("Value", &root.transform()).AddComponent<Engine::Ui::Text>();
    // The widget's fields are filled in before construction is completed, since its labels must
    // show the type and the time right after this call.
    root.CompleteConstruction();
    auto* pauseLabel = widget._buttonPause->gameObject().GetComponentInChildren<Engine::Ui::Text>(true);
    EXPECT_EQ(widget._textType->GetText(), "Type: UpdateTick");
    EXPECT_EQ(widget._textValue->GetText(), "Value: 2");
    EXPECT_EQ(pauseLabel->GetText(), "Pause");

    widget._buttonStart->OnClick();
    Tick(0.5f, 0.5f);
    EXPECT_EQ(widget._textValue->GetText(), "Value: 1.5");
    widget._buttonPause->OnClick();
    EXPECT_EQ(pauseLabel->GetText(), "Unpause");
    EXPECT_EQ(pauseLabel->Color, widget._colorPaused);
    Tick(0.5f, 0.5f);
    EXPECT_EQ(widget._textValue->GetText(), "Value: 1.5") << "a paused timer holds";
    widget._buttonPause->OnClick();
    EXPECT_EQ(pauseLabel->GetText(), "Pause");
    // 1.5 s are left, so a tick of 2 s goes past the end and the label shows the finish with 0
    // instead of a negative value.
    Tick(2.0f, 2.0f);
    EXPECT_EQ(widget._textValue->GetText(), "Value: Finished (0)");
}
