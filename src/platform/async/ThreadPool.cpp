/*
 * Runs queued jobs on worker threads, oldest first. The mutex guards the queue and the stop flag,
 * and is free while a job runs.
 */
#include "platform/async/ThreadPool.h"

#include "platform/core/Log.h"

namespace Engine::Async {

ThreadPool::ThreadPool(size_t threads) {
    if (threads == 0) threads = 1;
    _threads.reserve(threads);
    for (size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() { Shutdown(); }

bool ThreadPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return false;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
    return true;
}

void ThreadPool::Shutdown() {
    {
        // Set under the lock, or a worker that has just tested the flag could fall asleep after
        // the notify and never be joined.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads)
        if (thread.joinable()) thread.join();
    _threads.clear();
}

void ThreadPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Stopping alone does not end a worker: with three jobs queued at shutdown, all three
            // are still taken.
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // An exception leaving a thread's function would terminate the program.
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error("[Async] A thread-pool job failed: {}", e.what());
        } catch (...) {
            Log::Error("[Async] A thread-pool job failed with an unknown exception");
        }
    }
}

}  // namespace Engine::Async
