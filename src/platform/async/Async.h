#pragma once
// Routines for the game's longer flows (loading, a window awaiting a choice, a station stop).
// Include this one header.
//
//   Task<T>                a coroutine; it runs at once up to its first wait, then resumes on the
//                          main thread. `co_await` it for its result or exception; `.Forget()` it
//                          to let it run alone (a failure is then logged; a cancellation is not an
//                          error). A task nobody holds keeps running until it finishes.
//   Async::Delay(s, tok)   game seconds (time scale applies); DelayRealtime ignores the scale.
//   Async::NextFrame()     one frame; WaitUntil(pred) / WaitWhile(pred) check once per frame.
//   Async::WhenAll(...)    every task (results as a vector or tuple); WhenAny(...) -> first index.
//   CompletionSource<T>    finish a task by hand: TrySetResult / TrySetException / TrySetCanceled.
//   CancellationTokenSource / CancellationToken
//                          Cancel(); waits given the token throw OperationCanceled.
//                          CreateLinked({a, b}); token.Register(callback) -> Subscription.
//   Async::LifetimeToken(component or game object)
//                          cancelled when the object is destroyed: component routines end with it.
//   Async::RunOnThreadPool(fn)
//                          fn on a worker; the routine comes back to the main thread next frame.
//   Async::Install() / Async::Uninstall()
//                          the app calls Install once at start (pump in FramePhase::Routines);
//                          Uninstall joins the pool and cancels whatever still waits.
//
// Example: a component's routine that ends with its object.
//
//   void StationLamp::Start() { Blink(Async::LifetimeToken(*this)).Forget(); }
//
//   Task<void> StationLamp::Blink(CancellationToken token) {
//       while (true) {
//           SetLit(!_lit);
//           co_await Async::Delay(0.5f, token);   // throws OperationCanceled once destroyed
//       }
//   }
//
// And a flow awaiting the player:
//
//   Task<bool> LevelUpPresentation::Show() {
//       CompletionSource<bool> choice;
//       _window.OnClaim = [choice]() mutable { choice.TrySetResult(true); };
//       _window.OnClose = [choice]() mutable { choice.TrySetResult(false); };
//       co_return co_await choice.Task();
//   }
//
// Traps:
//   - A lambda that is a coroutine keeps its captures in the lambda object, which is usually gone
//     after the first wait. Write routines as functions and pass what they need as parameters
//     (by value, or handles/references to objects that outlive the routine).
//   - A task has one awaiter at a time; to let several routines wait on one thing, use a
//     CompletionSource (each Task() is its own awaiter).
//   - Everything resumes on the main thread; only the work given to RunOnThreadPool runs elsewhere,
//     and it must not touch scene objects.
#include "platform/async/Awaitables.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/OperationCanceled.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/async/WhenAll.h"
