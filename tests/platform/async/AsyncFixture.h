#pragma once
// Headless frames with the scheduler installed, and a way to see how a task ended.
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <variant>

namespace AsyncTesting {

using namespace Engine;

class AsyncTest : public testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ClearHooks();
        Time::Reset();
        Async::Install();
    }
    void TearDown() override {
        Async::Uninstall();
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
        Time::Reset();
    }
    static void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) FrameLoop::RunFrame(dt);
    }
};

// How an awaited task ended, seen from a routine that awaits it.
template <class T>
struct Outcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    int64_t frame = -1;  // Time::FrameCount() when it ended

    std::string ErrorText() const {
        if (!error) return {};
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    template <class E>
    bool FailedWith() const {
        if (!error) return false;
        try {
            std::rethrow_exception(error);
        } catch (const E&) {
            return true;
        } catch (...) {
            return false;
        }
    }
};

template <class T>
Task<void> Observe(Task<T> task, Outcome<T>* out) {
    try {
        out->value.emplace(co_await std::move(task));
    } catch (...) {
        out->error = std::current_exception();
    }
    out->frame = Time::FrameCount();
    out->done = true;
}

inline Task<void> Observe(Task<void> task, Outcome<std::monostate>* out) {
    try {
        co_await std::move(task);
        out->value.emplace();
    } catch (...) {
        out->error = std::current_exception();
    }
    out->frame = Time::FrameCount();
    out->done = true;
}

using Done = Outcome<std::monostate>;

// Counts live instances; a local of a routine shows whether its frame was freed.
struct Tracker {
    static inline int live = 0;
    Tracker() { ++live; }
    ~Tracker() { --live; }
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;
};

}  // namespace AsyncTesting
