#pragma once
// What the launcher scenarios share: a data folder of their own and the options of a headless run.
#include "app/LaunchOptions.h"

#include <filesystem>
#include <string>

#include <unistd.h>

namespace TestSupport {

// An empty data folder for one run (the game makes it), one per test process: several checkouts
// may run the suite on one machine at once.
inline std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("railtrip-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// A headless run of `seconds` in the folder: the fixed step of 0.05 s, a seeded random source and
// only errors in the log.
inline App::LaunchOptions HeadlessOptions(const std::filesystem::path& dir, double seconds, uint64_t seed = 7) {
    App::LaunchOptions options;
    options.Headless = true;
    options.Seconds = seconds;
    options.FixedDt = 0.05f;
    options.Seed = seed;
    options.HasSeed = true;
    options.DataDir = dir.string();
    options.LogLevel = "error";
    return options;
}

}  // namespace TestSupport
