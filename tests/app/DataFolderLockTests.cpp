// One game per data folder: a second game on a folder in use refuses to start (exit 2) before it
// writes anything, whether it is another process or a second run in this one.
#include "app/Launcher.h"
#include "platform/core/Log.h"
#include "platform/host/DataFolderLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

App::LaunchOptions HeadlessRun(const std::filesystem::path& dir) {
    App::LaunchOptions options;
    options.Headless = true;
    options.Seconds = 1.0;
    options.DataDir = dir.string();
    options.LogLevel = "error";
    return options;
}

}  // namespace

TEST(DataFolderLock, ASecondGameOnAFolderInUseRefusesToStartAndTheFolderIsFreeAfterwards) {
    const auto dir = std::filesystem::temp_directory_path() / ("railtrip-lock-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Engine::DataFolderLock first(dir.string());
        ASSERT_TRUE(first.Held()) << first.Error();

        // Another process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(Engine::DataFolderLock(dir.string()).Held() ? 0 : 3);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3) << "a second process took a folder in use";

        // The launcher itself: exit 2 with one clear line, and no save written.
        Engine::LogCapture log;
        EXPECT_EQ(App::Run(HeadlessRun(dir)), 2);
        EXPECT_EQ(log.CountContaining("is in use"), 1u);
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3"));
    }
    // Once the first game is gone the folder plays, and a run gives it back when it ends.
    EXPECT_EQ(App::Run(HeadlessRun(dir)), 0);
    EXPECT_TRUE(Engine::DataFolderLock(dir.string()).Held());
    std::filesystem::remove_all(dir);
}
