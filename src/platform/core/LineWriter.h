#pragma once
// Writes the game's finished lines (the log, the analytics file), and the small files written
// whole in the same way (the store's account), on a thread of its own, in the order they were
// handed over, so that a frame never waits for a terminal or a disk: the caller
// formats its line, hands it over and goes on. The thread looks for lines every WriteInterval
// rather than being woken for each, so handing one over makes no system call either. Flush waits
// until everything handed over before it is written: at exit, and wherever the game or a test
// reads a file back.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class LineWriter {
public:
    // One piece of writing (a line to a file, a file opened or closed); it runs on the writer's
    // thread, after every job posted before it.
    using Job = std::function<void()>;

    static constexpr std::chrono::milliseconds WriteInterval{50};
    // A burst of this many lines wakes the thread at once, so the queue stays short.
    static constexpr size_t WakeAtQueued = 256;

    // The process's one writer. It is never destroyed: at exit it writes what is left and stops,
    // and a line handed over after that is written at once by its caller.
    static LineWriter& Shared();

    LineWriter() = default;
    ~LineWriter();  // writes what is left, then ends the thread
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void Post(Job job);
    // Returns once every job posted before the call has run. A job that logs (and so flushes) on
    // the writer's own thread goes on at once: its lines come after it anyway.
    void Flush();
    // Flushes and ends the thread; from here on every job runs at once on its caller.
    void Stop();

private:
    void Run();
    bool OnWriterThread() const;
    // A forked child has a copy of the queue but not the thread: the parent writes what was
    // queued, and the child starts its own thread for its own lines.
    void ForgetThreadInChild();
    friend struct LineWriterForkHooks;

    std::mutex _mutex;
    // After the stop several threads may write at once; their jobs still run one at a time.
    std::recursive_mutex _afterStop;
    std::condition_variable _wake;
    std::condition_variable _written;
    std::vector<Job> _queue;
    std::unique_ptr<std::thread> _thread;
    uint64_t _posted = 0;
    uint64_t _done = 0;
    bool _hurry = false;  // someone waits (or the queue is long): write without waiting out the interval
    bool _stopping = false;
    bool _stopped = false;
};

}  // namespace Engine
