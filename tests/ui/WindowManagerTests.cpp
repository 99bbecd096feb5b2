// The window queue through the real HUD: ordinary requests one at a time behind an open window,
// priority requests stacked on top, a tap outside closing every open window and answering the
// awaiting flow, the wait for all windows that also waits for queued requests, and requests
// that end with the scene instead of waiting for ever.
#include "support/HudWorld.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "ui/presenters/WindowChoice.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::UI::BaseUIWindow;
using Game::Runtime::UI::WindowChoice;

// What a test sees of a running task. Capture sets at most one flag, and while all three are false
// the task is still waiting. The value is meaningful only once done is set; before that it is a
// null pointer, zero or false.
template <class T>
struct Outcome {
    bool done = false;
    bool canceled = false;
    bool failed = false;
    T value{};
};

// Task and outcome are taken by value, so the coroutine keeps both alive after its caller has
// returned. Every exception ends up in a flag, so none is left over when the test forgets the
// task. The value is stored before done is set.
template <class T>
Engine::Task<void> Capture(Engine::Task<T> task, std::shared_ptr<Outcome<T>> out) {
    try {
        out->value = co_await std::move(task);
        out->done = true;
    } catch (const Engine::OperationCanceled&) {
        out->canceled = true;
    } catch (...) {
        out->failed = true;
    }
}

// Gives a task without a result a value to return, because an Outcome cannot hold a void member.
Engine::Task<bool> Waited(Engine::Task<void> task) {
    co_await std::move(task);
    co_return true;
}

// Starts the request and returns without waiting for the window. The test then runs the frames
// itself and watches the shared outcome.
template <class W>
std::shared_ptr<Outcome<W*>> Open(HudWorld& hud, bool priority) {
    auto out = std::make_shared<Outcome<W*>>();
    Capture(hud.windows->OpenWindowAsync<W>(priority), out).Forget();
    return out;
}

int SiblingIndex(const BaseUIWindow& window) { return window.transform().GetSiblingIndex(); }

}  // namespace

TEST(WindowQueue, OrdinaryRequestsQueueBehindAnOpenWindowAndPriorityOnesStackOnTop) {
    HudWorld hud;
    auto a = Open<WindowA>(hud, false);
    EXPECT_FALSE(a->done) << "the first look is at the next frame";
    hud.Frames(1);
    ASSERT_TRUE(a->done);
    ASSERT_TRUE(a->value->IsOpened());
    EXPECT_FALSE(hud.mediator->IsAllMenuClosed());

    auto b = Open<WindowB>(hud, false);
    // Ten frames and not one, so the request is seen to keep waiting and not just to be late.
    hud.Frames(10);
    EXPECT_FALSE(b->done) << "one ordinary window at a time";
    EXPECT_EQ(hud.windows->WaitingCount(), 1);
    EXPECT_FALSE(hud.windows->IsAllWindowsClosed());

    // From here three requests are alive: two windows are open and the ordinary one is still
    // queued, which the priority request must neither release nor replace.
    auto p = Open<WindowP>(hud, true);
    hud.Frames(1);
    ASSERT_TRUE(p->done) << "a priority request passes whatever is open";
    EXPECT_TRUE(p->value->IsOpened());
    EXPECT_GT(SiblingIndex(*p->value), SiblingIndex(*a->value)) << "drawn on top";
    EXPECT_FALSE(b->done);

    // One tap on the empty world closes both; the queued window opens in the next frame while
    // the first two still slide out.
    hud.Tap(HudWorld::EmptyWorld());
    EXPECT_FALSE(a->value->IsOpened());
    EXPECT_FALSE(p->value->IsOpened());
    hud.Frames(1);
    ASSERT_TRUE(b->done);
    EXPECT_TRUE(b->value->IsOpened());
    EXPECT_TRUE(a->value->gameObject().ActiveSelf()) << "still sliding out";
    hud.Seconds(0.4f);
    EXPECT_FALSE(a->value->gameObject().ActiveSelf());
    EXPECT_EQ(hud.windows->WaitingCount(), 0);
}

TEST(WindowQueue, OrdinaryRequestsOfOneFrameOpenOneAfterTheOtherAndAReusedWindowComesToTheFront) {
    HudWorld hud;
    auto a = Open<WindowA>(hud, false);
    auto b = Open<WindowB>(hud, false);
    hud.Frames(3);
    // The test does not rely on which of the two wins, so everything below works with first and
    // second in either order.
    ASSERT_NE(a->done, b->done) << "exactly one of the two opens";
    // The two outcomes hold pointers to different classes, so one side is cast to the common base
    // to give the expression a single type.
    BaseUIWindow* first = a->done ? static_cast<BaseUIWindow*>(a->value) : b->value;
    // Closing frees the place for the other request, which is taken up at the next frame.
    first->Close();
    hud.Frames(1);
    ASSERT_TRUE(a->done && b->done);
    BaseUIWindow* second = first == a->value ? static_cast<BaseUIWindow*>(b->value) : a->value;
    second->Close(false);
    EXPECT_FALSE(second->gameObject().ActiveSelf()) << "closing without animation hides at once";
    EXPECT_TRUE(hud.windows->OpenedWindows().empty());

    // The first window is made again from the cache, shown once more and brought forward.
    hud.Seconds(0.4f);
    auto reopen = Open<WindowA>(hud, false);
    hud.Frames(1);
    ASSERT_TRUE(reopen->done);
    EXPECT_EQ(reopen->value, a->value) << "one window per class";
    // A count of one after two openings shows that reuse does not initialise the window again.
    EXPECT_EQ(a->value->InitCount, 1);
    // WindowA must stand in front even if it was the earlier of the two, so reopening has to move
    // it among its siblings.
    EXPECT_GT(SiblingIndex(*a->value), SiblingIndex(*b->value));
}

TEST(WindowQueue, WaitingForAllWindowsAlsoWaitsForQueuedRequests) {
    HudWorld hud;
    auto a = Open<WindowA>(hud, false);
    hud.Frames(1);
    auto b = Open<WindowB>(hud, false);
    auto all = std::make_shared<Outcome<bool>>();
    // The wait starts while one window is open and one request is queued, so it has both to get
    // through.
    Capture(Waited(hud.windows->WaitForAllWindowsToClose()), all).Forget();
    // For a moment no window is open, but the queued request remains. A wait that looked at open
    // windows alone would end here.
    a->value->Close();
    hud.Frames(2);
    ASSERT_TRUE(b->done);
    EXPECT_FALSE(all->done) << "the queued window came up";
    b->value->Close();
    EXPECT_FALSE(all->done) << "checked at the next frame";
    hud.Frames(1);
    EXPECT_TRUE(all->done);
}

TEST(WindowQueue, RequestsWaitForTheGameplayScreenPriorityOnesToo) {
    HudWorld hud;
    hud.gameplay->Hide();  // the location map stands in front
    auto p = Open<WindowP>(hud, true);
    // Both kinds of request are made while the screen is hidden. When it returns, the priority one
    // is served and its open window then holds back the ordinary one.
    auto a = Open<WindowA>(hud, false);
    hud.Frames(10);
    EXPECT_FALSE(p->done);
    EXPECT_FALSE(a->done);
    EXPECT_FALSE(hud.windows->IsAllWindowsClosed()) << "nothing is visible, yet requests wait";
    hud.gameplay->Show();
    hud.Frames(1);
    EXPECT_TRUE(p->done);
    EXPECT_FALSE(a->done) << "an ordinary request waits while a priority window is open";
}

TEST(WindowQueue, PriorityRequestsForOneClassShareOneWindowShownOnce) {
    HudWorld hud;
    auto first = Open<WindowP>(hud, true);
    // Both requests are made before any frame runs, so neither finds a window already open when it
    // is made.
    auto second = Open<WindowP>(hud, true);
    hud.Frames(1);
    ASSERT_TRUE(first->done && second->done);
    EXPECT_EQ(first->value, second->value);
    EXPECT_EQ(hud.windows->OpenedWindows().size(), 1u);
    // The second request gets the same window without the mediator counting another opening.
    EXPECT_EQ(hud.mediator->OpenCount(), 1u);
}

TEST(WindowQueue, QueuedRequestsEndWithTheSceneAndWithTheirOwnToken) {
    HudWorld hud;
    auto a = Open<WindowA>(hud, false);
    hud.Frames(1);
    auto queued = Open<WindowB>(hud, false);
    Engine::CancellationTokenSource flow;
    auto own = std::make_shared<Outcome<WindowP*>>();
    // With the gameplay screen hidden the priority request has to wait; otherwise it would open at
    // the next frame and leave nothing to cancel.
    hud.gameplay->Hide();
    // Captured directly because the Open helper passes no token.
    Capture(hud.windows->OpenWindowAsync<WindowP>(true, flow.Token()), own).Forget();
    hud.Frames(2);
    flow.Cancel();
    hud.Frames(1);
    EXPECT_TRUE(own->canceled);
    EXPECT_EQ(hud.windows->WaitingPriorityCount(), 0) << "a cancelled request is uncounted";

    hud.windows->Dispose();  // the gameplay scene ends
    // One frame lets the waiting request notice the end and report its cancellation.
    hud.Frames(1);
    EXPECT_TRUE(queued->canceled) << "the caller's wait ends instead of hanging on a dead manager";
    EXPECT_EQ(hud.windows->WaitingCount(), 0);
}

TEST(WindowQueue, AWindowWithoutATemplateFailsItsRequest) {
    HudWorld hud;
    // The entry is picked by position, so this depends on the order of the window list. It is
    // removed after the HUD was built and before the request is made.
    hud.config.Factory.UIItems.Windows.erase(hud.config.Factory.UIItems.Windows.begin() + 1);  // WindowB's entry
    Engine::LogCapture log;
    auto b = Open<WindowB>(hud, false);
    hud.Frames(1);
    // The error arrives as a failure, not as a cancellation, and the request is uncounted, so it
    // cannot keep the queue or a wait for all windows busy.
    EXPECT_TRUE(b->failed);
    EXPECT_EQ(hud.windows->WaitingCount(), 0);
    EXPECT_TRUE(hud.windows->IsAllWindowsClosed());
}

TEST(WindowChoiceFlow, ATapOutsideAnswersTheDefaultAndTheWindowCanBeAskedAgain) {
    HudWorld hud;
    auto a = Open<WindowA>(hud, false);
    hud.Frames(1);
    ASSERT_TRUE(a->done);
    WindowA& window = *a->value;
    WindowChoice<int> choice(/*closeAnswer=*/0);
    // Ties the choice to the window: from now on closing the window gives the answer 0 to whoever
    // waits.
    choice.Watch(window);
    auto claim = window.ClaimButton->PressButtonEvent.Subscribe([&choice] { choice.Answer(1); });
    hud.Seconds(0.35f);

    // A press on the window's own button answers; a tap on UI closes nothing.
    auto first = std::make_shared<Outcome<int>>();
    // The wait has to start before the tap, because an answer given while nobody waits is dropped.
    Capture(choice.WaitForAction(), first).Forget();
    hud.Tap(HudWorld::CentreOf(*window.ClaimButton));
    EXPECT_TRUE(first->done);
    EXPECT_EQ(first->value, 1);
    EXPECT_TRUE(window.IsOpened());

    // The payment failed: the caller asks the same open window again; a tap outside answers the
    // default and closes it.
    auto second = std::make_shared<Outcome<int>>();
    // The first answer was 1, so getting 0 here shows that it was not kept for the second wait.
    Capture(choice.WaitForAction(), second).Forget();
    EXPECT_FALSE(second->done) << "a fresh wait, not the old answer";
    hud.Tap(HudWorld::EmptyWorld());
    EXPECT_TRUE(second->done);
    EXPECT_EQ(second->value, 0);
    EXPECT_FALSE(window.IsOpened());
}

TEST(WindowChoiceFlow, TheCloseButtonClosesAndAClickWithoutAWaitDoesNothing) {
    HudWorld hud;
    auto a = Open<WindowA>(hud, false);
    hud.Frames(1);
    // The closing answer is 7 because an untouched outcome already holds 0, so the value at the
    // end can only come from the choice.
    WindowChoice<int> choice(7);
    // The 3 must not be stored either: the wait started later ends with 7.
    choice.Answer(3);  // nobody waits: nothing to answer
    EXPECT_FALSE(choice.IsWaiting());
    choice.Watch(*a->value);
    auto wait = std::make_shared<Outcome<int>>();
    Capture(choice.WaitForAction(), wait).Forget();
    hud.Seconds(0.35f);
    hud.Tap(HudWorld::CentreOf(*a->value->CloseButton()));
    EXPECT_FALSE(a->value->IsOpened());
    EXPECT_TRUE(wait->done);
    EXPECT_EQ(wait->value, 7);
}
