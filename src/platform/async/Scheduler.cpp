/*
 * Keeps suspended routines and resumes them from the frame loop's hooks. A routine comes back in
 * one of two ways: a registered wait is tested at each pump until it is ready or cancelled, while
 * a posted handle is resumed without a test. Everything works on one static state; the posted list
 * and the pool have a mutex each, while the wait lists and the lifetime map have none and belong
 * to the pumping thread. Shutdown joins the pool first, so that its last posts are in, then ends
 * the waits, then cancels the lifetime tokens.
 */
#include "platform/async/Scheduler.h"

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/ThreadPool.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Engine::Async {
namespace {
// Rounds of cancelling at shutdown; a routine that keeps waiting after that is left alone.
constexpr int kShutdownRounds = 64;

struct LifetimeEntry {
    std::weak_ptr<void> life;
    CancellationTokenSource source;
};

struct SchedulerState {
    // `waits` collects for the next pass, `current` is the pass under way and `kept` takes those
    // not ready yet. All three stay here between pumps, so their storage is reused.
    std::vector<detail::Wait*> waits;
    std::vector<detail::Wait*> current;
    std::vector<detail::Wait*> kept;

    std::mutex postMutex;
    std::vector<std::coroutine_handle<>> posted;
    std::vector<std::coroutine_handle<>> resuming;

    std::mutex poolMutex;
    std::unique_ptr<ThreadPool> pool;
    Scheduler::PoolHandOver handOver = Scheduler::PoolHandOver::NextPump;

    std::unordered_map<int32_t, LifetimeEntry> lifetimes;
    uint64_t lifetimesPolledAt = 0;  // objects destroyed by the last poll

    std::thread::id mainThread;
    // Until the first Install sets this, IsMainThread answers true on any thread.
    bool hasMainThread = false;
    bool installed = false;
    bool pumping = false;
    int routinesHook = 0;
    int endOfFrameHook = 0;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

void Resume(std::coroutine_handle<> handle) {
    try {
        handle.resume();
    } catch (...) {
        detail::ReportUnobserved(std::current_exception());
    }
}

// Swaps the list out under the lock and resumes outside it, so a resumed routine can call Post
// without deadlock. What it posts waits for the next call.
void ResumePosted() {
    auto& s = State();
    {
        std::lock_guard lock(s.postMutex);
        s.resuming.swap(s.posted);
    }
    for (auto handle : s.resuming) Resume(handle);
    s.resuming.clear();
}

bool HasPosted() {
    auto& s = State();
    std::lock_guard lock(s.postMutex);
    return !s.posted.empty();
}
}  // namespace

void Scheduler::Install(size_t poolThreads, PoolHandOver handOver) {
    auto& s = State();
    if (s.installed) {
        // Someone may have cleared the frame loop's hooks since (test teardown): hook in again.
        FrameLoop::RemoveHook(s.routinesHook);
        FrameLoop::RemoveHook(s.endOfFrameHook);
    } else {
        s.installed = true;
        s.mainThread = std::this_thread::get_id();
        s.hasMainThread = true;
        std::lock_guard lock(s.poolMutex);
        if (poolThreads > 0) s.pool = std::make_unique<ThreadPool>(poolThreads);
        s.handOver = handOver;
    }
    s.routinesHook = FrameLoop::AddHook(FramePhase::Routines, [] { Pump(); });
    // Objects destroyed this frame are gone by now: their tokens' callbacks run the same frame.
    s.endOfFrameHook = FrameLoop::AddHook(FramePhase::EndOfFrame, [] { PollLifetimes(); });
}

void Scheduler::Uninstall() {
    auto& s = State();
    if (!s.installed) return;
    FrameLoop::RemoveHook(s.routinesHook);
    FrameLoop::RemoveHook(s.endOfFrameHook);

    // Moved out under the lock, joined after it: a queued job may still call Submit, which needs
    // the same mutex and now gets false.
    std::unique_ptr<ThreadPool> pool;
    {
        std::lock_guard lock(s.poolMutex);
        pool = std::move(s.pool);
    }
    if (pool) pool->Shutdown();
    s.handOver = PoolHandOver::NextPump;

    // A cancelled routine may catch the exception and wait again, or post a handle. Each round
    // therefore takes whatever the one before it left: a routine that waits twice more after its
    // first cancellation is ended in the third round.
    for (int round = 0; round < kShutdownRounds; ++round) {
        ResumePosted();
        if (s.waits.empty()) {
            if (!HasPosted()) break;
            continue;
        }
        std::vector<detail::Wait*> waiting;
        waiting.swap(s.waits);
        for (auto* wait : waiting) {
            wait->canceled = true;
            Resume(wait->handle);
        }
    }
    if (!s.waits.empty()) {
        Log::Warning("[Async] {} routines kept waiting through shutdown and were left", s.waits.size());
        s.waits.clear();
    }

    // Copied out first, because a callback may ask for a lifetime token and change the map during
    // the loop.
    std::vector<CancellationTokenSource> sources;
    for (auto& [id, entry] : s.lifetimes) sources.push_back(entry.source);
    s.lifetimes.clear();
    for (auto& source : sources) source.Cancel();

    s.installed = false;
}

bool Scheduler::IsInstalled() { return State().installed; }

void Scheduler::Pump() {
    auto& s = State();
    // A routine resumed by this pump may call Pump itself; a nested pass would disturb the lists
    // being walked.
    if (s.pumping) return;
    s.pumping = true;
    struct Done {
        ~Done() { State().pumping = false; }
    } done;

    PollLifetimes();
    // Comes before the swap below, so a wait registered by a routine resumed here is already
    // tested in this pump.
    ResumePosted();

    // Waits added while this pass runs belong to the next one.
    s.current.swap(s.waits);
    for (auto* wait : s.current) {
        // Cancellation is asked first: it wins even when the condition has come true in the same
        // frame.
        if (wait->token.IsCancellationRequested()) {
            wait->canceled = true;
            Resume(wait->handle);
            continue;
        }
        bool ready;
        try {
            ready = wait->Ready();
        } catch (...) {
            // The exception is left in the wait for its routine, which is resumed as if ready; the
            // other waits go on.
            wait->error = std::current_exception();
            ready = true;
        }
        if (ready) Resume(wait->handle);
        else s.kept.push_back(wait);
    }
    s.current.clear();
    // Older waits stay ahead of new ones. With A, B and C waiting, if B is ready and registers D
    // when resumed, `kept` holds A and C, and the next pass gets A, C, D.
    s.kept.insert(s.kept.end(), s.waits.begin(), s.waits.end());
    s.waits.swap(s.kept);
    s.kept.clear();
}

bool Scheduler::IsMainThread() {
    auto& s = State();
    return !s.hasMainThread || std::this_thread::get_id() == s.mainThread;
}

size_t Scheduler::PendingWaits() { return State().waits.size(); }

// Takes no lock, unlike Post, so call it on the pumping thread. Only the address is stored: the
// wait must stay in place until its routine is resumed.
void Scheduler::Register(detail::Wait& wait) { State().waits.push_back(&wait); }

void Scheduler::Post(std::coroutine_handle<> handle) {
    auto& s = State();
    std::lock_guard lock(s.postMutex);
    s.posted.push_back(handle);
}

bool Scheduler::Submit(std::function<void()> job) {
    auto& s = State();
    std::lock_guard lock(s.poolMutex);
    return s.pool && s.pool->Submit(std::move(job));
}

Scheduler::PoolHandOver Scheduler::HandOver() { return State().handOver; }

bool Scheduler::SubmitAndWait(std::function<void()> job) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    const bool taken = Submit([&] {
        job();
        // Notifies with the mutex held: the waiter cannot return, and destroy the condition
        // variable on its stack, before the notify is over.
        std::lock_guard lock(mutex);
        done = true;
        finished.notify_one();
    });
    if (!taken) return false;
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done; });
    return true;
}

CancellationToken Scheduler::LifetimeToken(const Object& object) {
    auto& s = State();
    auto it = s.lifetimes.find(object.GetInstanceID());
    if (it != s.lifetimes.end() && !it->second.life.expired()) return it->second.source.Token();
    auto source = CancellationTokenSource::ForLifetime(object);
    s.lifetimes[object.GetInstanceID()] = LifetimeEntry{object.LifeToken(), source};
    return source.Token();
}

void Scheduler::PollLifetimes() {
    auto& s = State();
    // A token's life ends only with its object: no object gone since the last poll, none ended.
    const uint64_t destroyed = Object::DestroyedCount();
    if (destroyed == s.lifetimesPolledAt) return;
    // Stored before the callbacks run, so an object they destroy changes the count again and the
    // next poll looks for it.
    s.lifetimesPolledAt = destroyed;
    std::vector<CancellationTokenSource> ended;
    for (auto it = s.lifetimes.begin(); it != s.lifetimes.end();) {
        if (it->second.life.expired()) {
            ended.push_back(it->second.source);
            it = s.lifetimes.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks may ask for new lifetime tokens; the map is settled by now.
    for (auto& source : ended) source.Cancel();
}

}  // namespace Engine::Async
