// A headless run shows nothing, so it lays the UI out only when something reads it. The scripted
// player still taps the real buttons (laid out for its tap, not on every frame), the touches that
// drive the train meet the widgets where they stand, and the run ends with the same UI and the
// same report as a run that lays the UI out every frame. Each run is the game binary in its own
// process, as a player starts it: some counters of the report are process-wide.
#include "support/LaunchSupport.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Played {
    Engine::Json::Value report;
    std::string dump;
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Played Play(const std::string& binary, const char* name, uint64_t seed, double seconds, bool eager) {
    const auto folder = TestSupport::FreshFolder(name);
    std::filesystem::create_directories(folder);
    const std::string out = (folder / "stdout.txt").string();
    const std::string dump = (folder / "ui.json").string();
    std::vector<std::string> args{binary,       "--headless", "--autoplay", "--seconds",     std::to_string(seconds),
                                  "--fixed-dt", "0.05",       "--seed",     std::to_string(seed), "--data-dir",
                                  folder.string(), "--ui-dump", dump,        "--log-level",   "error"};
    if (eager) args.push_back("--eager-layout");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    Played played;
    int status = 0;
    if (!spawned || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return played;
    std::istringstream lines(ReadText(out));
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] == '{') last = line;
    if (auto report = Engine::Json::Parse(last, "run report")) played.report = *report;
    // What depends on the machine: the wall time, and the frames the quit gives the save in real time.
    played.report.erase("wall_seconds");
    played.report.erase("frames");
    played.dump = ReadText(dump);
    std::filesystem::remove_all(folder);
    return played;
}

}  // namespace

TEST(LayoutOnDemandScenario, ARunLaidOutOnDemandPlaysAndEndsAsAnEagerOne) {
    const std::string binary = std::string(RAILTRIP_TEST_BINARY_DIR) + "/railtrip";
    if (!std::filesystem::exists(binary)) GTEST_SKIP() << "no game binary at " << binary;
    struct Case {
        uint64_t seed;
        double seconds;
    };
    for (const Case c : {Case{7, 300.0}, Case{3, 180.0}}) {
        const Played lazy = Play(binary, "layout-on-demand", c.seed, c.seconds, false);
        const Played eager = Play(binary, "layout-eager", c.seed, c.seconds, true);
        ASSERT_FALSE(lazy.dump.empty()) << c.seed;
        ASSERT_FALSE(eager.dump.empty()) << c.seed;
        // The scripted player's taps found their buttons: quests claimed and boosters started are
        // each behind a tap on a button of the HUD or a window.
        EXPECT_FALSE(lazy.report.value("quests_completed_ids", Engine::Json::Value::array()).empty()) << c.seed;
        EXPECT_GT(lazy.report.value("boosters_started", 0), 0) << c.seed;
        EXPECT_GT(lazy.report.value("passengers_delivered", 0), 0) << c.seed;
        EXPECT_EQ(lazy.report, eager.report) << "seed " << c.seed << "\non demand: " << Engine::Json::Dump(lazy.report)
                                             << "\neager:     " << Engine::Json::Dump(eager.report);
        EXPECT_TRUE(lazy.dump == eager.dump) << "seed " << c.seed << ": the UI dumps differ";
    }
}
