/*
 * Cancels tokens at chosen moments and checks what follows for suspended waits, registered
 * callbacks, linked sources and the lifetime of objects and components. A typical case wraps a
 * wait in Observe, detaches it with Forget, steps headless frames by hand and then reads the
 * Outcome the observer filled in. The detached routine writes through a raw pointer, so the
 * Outcome must outlive the wait. Cancelling marks the token and runs its callbacks at once, but a
 * wait that is already suspended ends only at the next pump, which is why a frame is run before
 * its outcome is read.
 */
#include "AsyncFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace AsyncTesting;

namespace {
class Cancellation : public AsyncTest {};

struct Lamp : Component {
    int blinks = 0;
};

// The loop has no exit of its own: it ends when NextFrame throws for the cancelled token and the
// exception unwinds the routine. The handle is used without a check, so the token passed in must
// be cancelled by the time the lamp is gone.
Task<void> Blink(Handle<Lamp> lamp, CancellationToken token) {
    for (;;) {
        co_await Async::NextFrame(token);
        ++lamp->blinks;  // would crash after destruction if the token were checked too late
    }
}
}  // namespace

TEST_F(Cancellation, ACancelledDelayThrowsIntoItsAwaiterAtTheNextPump) {
    CancellationTokenSource cts;
    Done out;
    Observe(Async::Delay(10.0f, cts.Token()), &out).Forget();
    Frames(2);
    // The cancel falls between frames 2 and 3, so the awaiter is still suspended on the next line
    // and gets the exception in frame 3, far short of the ten seconds.
    cts.Cancel();
    EXPECT_FALSE(out.done);
    Frames(1);
    EXPECT_TRUE(out.FailedWith<OperationCanceled>());
    EXPECT_EQ(out.frame, 3);

    // Already cancelled: every kind of wait ends at once.
    for (auto make : {+[](CancellationToken t) { return Async::Delay(1.0f, t); },
                      +[](CancellationToken t) { return Async::DelayRealtime(1.0f, t); },
                      +[](CancellationToken t) { return Async::NextFrame(t); },
                      +[](CancellationToken t) { return Async::WaitUntil([] { return true; }, t); },
                      +[](CancellationToken t) { return Async::WaitWhile([] { return true; }, t); }}) {
        Done now;
        // No frame is run, so the exception must already be caught when Observe returns. The
        // WaitUntil predicate is true from the start, yet the wait still ends as cancelled: the
        // token is looked at before the predicate.
        Observe(make(cts.Token()), &now).Forget();
        EXPECT_TRUE(now.FailedWith<OperationCanceled>());
    }
    EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), OperationCanceled);
    EXPECT_NO_THROW(CancellationToken::None().ThrowIfCancellationRequested());
}

TEST_F(Cancellation, CallbacksRunOnceInRegistrationOrder) {
    LogCapture log;
    CancellationTokenSource cts;
    std::vector<std::string> calls;
    // Declared ahead of the callbacks because "a" captures removedByEarlier by reference, while
    // the subscription itself is assigned only further down.
    Subscription dropped, removedByEarlier;
    auto a = cts.Token().Register([&] {
        calls.push_back("a");
        removedByEarlier.Reset();
    });
    dropped = cts.Token().Register([&] { calls.push_back("dropped"); });
    // A throwing callback must not stop the ones behind it: the error is logged and "c" still
    // runs.
    auto b = cts.Token().Register([&] { throw std::runtime_error("lamp fault"); });
    // Still registered when Cancel begins, then removed by "a" while the callbacks are being run,
    // so the run has to respect removals made along the way.
    removedByEarlier = cts.Token().Register([&] { calls.push_back("removed"); });
    auto c = cts.Token().Register([&] { calls.push_back("c"); });
    dropped.Reset();

    cts.Cancel();
    // The second call must find nothing left to run, or "a" and "c" would appear twice.
    cts.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(log.CountContaining("lamp fault"), 1u);

    auto late = cts.Token().Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");  // registered after the fact: runs at once
    // The callback has already run, so there is nothing to unsubscribe and the returned
    // subscription is empty.
    EXPECT_FALSE(late);
}

TEST_F(Cancellation, LinkedSourcesFollowAnyParentButNotTheOtherWay) {
    struct Case {
        const char* name;
        int cancel;  // 0: parent one, 1: parent two, 2: the linked source itself
        bool linkedCancelled, oneCancelled, twoCancelled;
    };
    // Cancellation passes from a parent down to the linked source, never up to a parent or across
    // to the other one. In the last row only the linked source is cancelled and both parents stay
    // as they were.
    for (auto c : std::initializer_list<Case>{{"first parent", 0, true, true, false},
                                              {"second parent", 1, true, false, true},
                                              {"linked itself", 2, true, false, false}}) {
        CancellationTokenSource one, two;
        // The None token among the parents can never fire; it must be accepted without disturbing
        // the other two.
        auto linked = CancellationTokenSource::CreateLinked({one.Token(), two.Token(), CancellationToken::None()});
        bool called = false;
        auto sub = linked.Token().Register([&] { called = true; });
        (c.cancel == 0 ? one : c.cancel == 1 ? two : linked).Cancel();
        EXPECT_EQ(linked.IsCancellationRequested(), c.linkedCancelled) << c.name;
        EXPECT_TRUE(called) << c.name;
        EXPECT_EQ(one.IsCancellationRequested(), c.oneCancelled) << c.name;
        EXPECT_EQ(two.IsCancellationRequested(), c.twoCancelled) << c.name;
    }

    CancellationTokenSource already;
    already.Cancel();
    // The parent fired before the link was made, so the new source has to start out cancelled
    // instead of waiting for a signal that has already passed.
    auto linked = CancellationTokenSource::CreateLinked({already.Token()});
    EXPECT_TRUE(linked.Token().IsCancellationRequested());

    // A wait on a linked token ends when a parent fires.
    CancellationTokenSource scene;
    auto stop = CancellationTokenSource::CreateLinked({scene.Token()});
    Done out;
    // At the default step of 0.25 the delay would need 20 frames, so an end after one frame can
    // only come from the parent.
    Observe(Async::Delay(5.0f, stop.Token()), &out).Forget();
    scene.Cancel();
    Frames(1);
    EXPECT_TRUE(out.FailedWith<OperationCanceled>());
}

TEST_F(Cancellation, LifetimeTokensEndRoutinesWithTheirObject) {
    LogCapture log;
    auto& scene = SceneManager::CreateScene("Async");
    SceneManager::SetActiveScene(&scene);

    auto& go = GameObject::Create("Lamp");
    auto& lamp = go.AddComponent<Lamp>();
    auto& signal = GameObject::Create("Signal");
    auto& other = signal.AddComponent<Lamp>();
    // The tokens are taken while everything is alive and are still asked after the objects are
    // destroyed, so they must not depend on them.
    const auto objectToken = Async::LifetimeToken(go);
    const auto lampToken = Async::LifetimeToken(lamp);
    const auto otherToken = Async::LifetimeToken(other);

    bool callbackRan = false;
    auto sub = objectToken.Register([&] { callbackRan = true; });
    Done byObject, byComponent;
    Observe(Blink(Handle<Lamp>(lamp), objectToken), &byObject).Forget();
    Observe(Blink(Handle<Lamp>(other), otherToken), &byComponent).Forget();
    Frames(2);
    EXPECT_EQ(lamp.blinks, 2);

    GameObject::Destroy(&other);  // the component only: its object's token is untouched
    Frames(1);
    EXPECT_TRUE(otherToken.IsCancellationRequested());
    // The object is asked for its token again: losing one component must not cancel the token of
    // the object that carried it.
    EXPECT_FALSE(Async::LifetimeToken(signal).IsCancellationRequested());

    GameObject::Destroy(&go);
    Frames(1);  // destroyed at the end of this frame
    EXPECT_TRUE(callbackRan);  // the same frame
    EXPECT_TRUE(objectToken.IsCancellationRequested());
    EXPECT_TRUE(lampToken.IsCancellationRequested());
    // The callback ran as the object was destroyed, but that was after the frame's pump, so the
    // routine waiting on the object needs one more frame to receive its exception.
    Frames(1);
    EXPECT_TRUE(byObject.FailedWith<OperationCanceled>());
    EXPECT_TRUE(byComponent.FailedWith<OperationCanceled>());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(Cancellation, AnObjectGoneBetweenFramesStopsItsWaitBeforeThePredicateRuns) {
    auto& scene = SceneManager::CreateScene("Async");
    SceneManager::SetActiveScene(&scene);
    auto& go = GameObject::Create("Lamp");
    Handle<Lamp> lamp(go.AddComponent<Lamp>());
    int checksAfterDeath = 0;
    Done out;
    Observe(Async::WaitUntil(
                [lamp, &checksAfterDeath] {
                    // The handle turns empty when the lamp dies, which lets the predicate count
                    // any call made too late.
                    if (!lamp) ++checksAfterDeath;
                    return false;
                },
                Async::LifetimeToken(*lamp)),
            &out)
        .Forget();
    Frames(1);
    // The lamp is gone before the next pump begins. If that pump tried the predicate before the
    // token, checksAfterDeath would become 1.
    GameObject::DestroyImmediate(&go);
    Frames(1);
    EXPECT_TRUE(out.FailedWith<OperationCanceled>());
    EXPECT_EQ(checksAfterDeath, 0);
}

TEST_F(Cancellation, SuppressCancellationTellsAStageEndedByItsToken) {
    CancellationTokenSource cts;
    Outcome<bool> cancelled, finished;
    // The wrapper turns the exception into a result: true if the token ended the wait, false if it
    // ran its course. One frame of 0.25 is enough for both, since the second delay is exactly that
    // long.
    Observe(Async::SuppressCancellation(Async::Delay(5.0f, cts.Token())), &cancelled).Forget();
    Observe(Async::SuppressCancellation(Async::Delay(0.25f)), &finished).Forget();
    cts.Cancel();
    Frames(1);
    EXPECT_EQ(cancelled.value, true);
    EXPECT_EQ(finished.value, false);
}
