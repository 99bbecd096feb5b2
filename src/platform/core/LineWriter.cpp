#include "platform/core/LineWriter.h"

#include <pthread.h>
#include <sched.h>

#include <cstdlib>
#include <new>

namespace Engine {
namespace {
thread_local const LineWriter* t_runningWriter = nullptr;
}  // namespace

// The shared writer's state across a fork: the queue is consistent while it is copied, and the
// child gets fresh locks and no thread.
struct LineWriterForkHooks {
    static void Prepare() { LineWriter::Shared()._mutex.lock(); }
    static void Parent() { LineWriter::Shared()._mutex.unlock(); }
    static void Child() { LineWriter::Shared().ForgetThreadInChild(); }
};

LineWriter& LineWriter::Shared() {
    static LineWriter* const shared = [] {
        auto* writer = new LineWriter();
        std::atexit([] { Shared().Stop(); });
        pthread_atfork(LineWriterForkHooks::Prepare, LineWriterForkHooks::Parent, LineWriterForkHooks::Child);
        return writer;
    }();
    return *shared;
}

LineWriter::~LineWriter() { Stop(); }

void LineWriter::Post(Job job) {
    std::unique_lock lock(_mutex);
    if (_stopped) {
        lock.unlock();
        std::lock_guard one(_afterStop);
        job();
        return;
    }
    _queue.push_back(std::move(job));
    ++_posted;
    if (!_thread && !_stopping) _thread = std::make_unique<std::thread>([this] { Run(); });
    const bool wake = _queue.size() == WakeAtQueued && !_hurry;
    if (!wake) return;
    _hurry = true;
    lock.unlock();
    _wake.notify_one();
}

void LineWriter::Flush() {
    if (OnWriterThread()) return;
    std::unique_lock lock(_mutex);
    const uint64_t target = _posted;
    if (_done >= target) return;
    _hurry = true;
    _wake.notify_one();
    _written.wait(lock, [&] { return _done >= target; });
}

void LineWriter::Stop() {
    if (OnWriterThread()) return;
    std::unique_lock lock(_mutex);
    if (_stopped) return;
    _stopping = true;
    std::unique_ptr<std::thread> thread = std::move(_thread);
    lock.unlock();
    _wake.notify_one();
    if (thread) thread->join();
    lock.lock();
    _stopped = true;
    // What came in while the thread ended is written here, still in order.
    std::vector<Job> left;
    left.swap(_queue);
    _done = _posted;
    lock.unlock();
    _written.notify_all();
    std::lock_guard one(_afterStop);
    for (auto& job : left) job();
}

void LineWriter::Run() {
    t_runningWriter = this;
    // Lines can wait; a frame cannot. Woken, the writer does not take the core from the game's
    // thread: it runs on a free core or at its next turn.
    sched_param background{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &background);
    std::vector<Job> batch;
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait_for(lock, WriteInterval, [&] { return _hurry || _stopping; });
        _hurry = false;
        if (_queue.empty()) {
            if (_stopping) break;
            continue;
        }
        // The two buffers trade places, so a steady stream of lines allocates no queue.
        batch.swap(_queue);
        lock.unlock();
        for (auto& job : batch) job();
        const size_t count = batch.size();
        batch.clear();
        lock.lock();
        _done += count;
        _written.notify_all();
    }
    t_runningWriter = nullptr;
}

bool LineWriter::OnWriterThread() const { return t_runningWriter == this; }

void LineWriter::ForgetThreadInChild() {
    // Only this thread lives in the child: the locks are made anew rather than unlocked, and the
    // thread object is let go without a join (there is nothing to join).
    new (&_mutex) std::mutex();
    new (&_wake) std::condition_variable();
    new (&_written) std::condition_variable();
    (void)_thread.release();
    _queue.clear();
    _done = _posted;
    _hurry = false;
}

}  // namespace Engine
