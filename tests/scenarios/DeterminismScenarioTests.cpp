// A seed is a replay: two runs of the game with one seed, each in a fresh process and folder,
// play the same game and report the same, frame for frame, whatever the machine's load (only the
// wall time may differ).
#include "support/LaunchSupport.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string LastReportLine(const std::string& command) {
    std::string out, line;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            line += buffer;
            if (line.back() != '\n') continue;
            if (line[0] == '{') out = line;
            line.clear();
        }
        ::pclose(pipe);
    }
    return out;
}

Engine::Json::Value RunOnce(const std::string& binary, const char* folder, int seed) {
    const auto dir = TestSupport::FreshFolder(folder);
    const std::string command = binary + " --headless --autoplay --seconds 240 --seed " + std::to_string(seed) +
                                " --data-dir '" + dir.string() + "' --log-level error";
    auto report = Engine::Json::Parse(LastReportLine(command), "run report");
    if (!report) return Engine::Json::Value::object();
    report->erase("wall_seconds");
    return *report;
}

}  // namespace

TEST(DeterminismScenario, TwoRunsOfOneSeedReportTheSame) {
    const std::string binary = std::string(RAILTRIP_TEST_BINARY_DIR) + "/railtrip";
    if (!std::filesystem::exists(binary)) GTEST_SKIP() << "no game binary at " << binary;
    for (const int seed : {1, 4}) {
        const auto first = RunOnce(binary, "determinism-a", seed);
        const auto second = RunOnce(binary, "determinism-b", seed);
        ASSERT_GT(first.value("passengers_delivered", 0), 0) << "the scripted player plays";
        EXPECT_EQ(Engine::Json::Dump(first), Engine::Json::Dump(second)) << "seed " << seed;
    }
}
