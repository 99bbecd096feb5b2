#include "platform/core/LineWriter.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Engine::LineWriter;
using Engine::Log;

namespace {

class WrittenLines : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "railtrip-lines-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        Log::SetFile({});
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    static std::vector<std::string> Lines(const fs::path& path) {
        std::vector<std::string> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    fs::path _dir;
};

// Each thread's lines are "info: [Test] thread T line N"; any line torn apart or mixed with
// another, lost or out of its thread's order shows here.
void ExpectEveryThreadsLinesWholeAndInOrder(const std::vector<std::string>& lines, int threads, int perThread) {
    std::map<int, int> next;
    for (const auto& line : lines) {
        int thread = -1;
        int n = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "info: [Test] thread %d line %d", &thread, &n), 2) << line;
        ASSERT_EQ(line, "info: [Test] thread " + std::to_string(thread) + " line " + std::to_string(n));
        ASSERT_EQ(n, next[thread]) << "thread " << thread;
        ++next[thread];
    }
    ASSERT_EQ(next.size(), static_cast<size_t>(threads));
    for (auto [thread, count] : next) EXPECT_EQ(count, perThread) << "thread " << thread;
}

}  // namespace

TEST_F(WrittenLines, LinesFromSeveralThreadsArriveWholeAndInTheirOrder) {
    const fs::path path = _dir / "railtrip.log";
    Log::SetFile(path.string());
    constexpr int Threads = 6;
    constexpr int PerThread = 400;
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t)
        writers.emplace_back([t] {
            for (int n = 0; n < PerThread; ++n) Log::Info("[Test] thread {} line {}", t, n);
        });
    for (auto& w : writers) w.join();
    Log::Flush();
    const auto lines = Lines(path);
    EXPECT_EQ(lines.size(), static_cast<size_t>(Threads * PerThread));
    ExpectEveryThreadsLinesWholeAndInOrder(lines, Threads, PerThread);
}

TEST_F(WrittenLines, AnErrorIsInTheFileWhenItsCallGoesOnAndTheLinesBeforeItToo) {
    const fs::path path = _dir / "railtrip.log";
    Log::SetFile(path.string());
    Log::Info("[Test] before");
    Log::Error("[Test] went wrong");
    EXPECT_EQ(Lines(path), (std::vector<std::string>{"info: [Test] before", "error: [Test] went wrong"}));
}

// Jobs from several threads, each thread's in order; what is left when the writer goes (at exit)
// is written before it ends, and nothing runs twice.
TEST(LineWriter, RunsEveryJobInItsThreadsOrderAndWritesWhatIsLeftWhenItEnds) {
    std::vector<std::pair<int, int>> done;  // touched on the writer's thread only
    constexpr int Threads = 4;
    constexpr int PerThread = 2000;
    {
        LineWriter writer;
        std::vector<std::thread> posters;
        for (int t = 0; t < Threads; ++t)
            posters.emplace_back([&, t] {
                for (int n = 0; n < PerThread; ++n) writer.Post([&done, t, n] { done.emplace_back(t, n); });
            });
        for (auto& p : posters) p.join();
        writer.Post([&] { writer.Flush(); });  // a job that flushes (logs) does not wait for itself
    }
    ASSERT_EQ(done.size(), static_cast<size_t>(Threads * PerThread));
    std::vector<int> next(Threads, 0);
    for (auto [t, n] : done) ASSERT_EQ(n, next[static_cast<size_t>(t)]++) << "thread " << t;

    // After the end a job runs at once on its caller.
    LineWriter ended;
    ended.Stop();
    bool ran = false;
    ended.Post([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// A game that ends by returning from main (or exit) leaves every line it wrote on the disk: the
// shared writer writes what is left at exit. Run in a child process, which also has to start its
// own writer after the fork.
TEST_F(WrittenLines, EveryLineIsOnTheDiskAfterTheProcessExits) {
    Log::SetFile((_dir / "parent.log").string());  // the child inherits a running writer
    const fs::path path = _dir / "child.log";
    constexpr int Count = 3000;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetConsoleLevel(Engine::LogLevel::Error);
        Log::SetFile(path.string());
        for (int n = 0; n < Count; ++n) Log::Info("[Test] thread 0 line {}", n);
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ExpectEveryThreadsLinesWholeAndInOrder(Lines(path), 1, Count);
}
