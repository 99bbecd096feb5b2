#pragma once
// Starts the engine and the game from the launch options, runs the frame loop and shuts down.
#include "app/LaunchOptions.h"

#include <string>

namespace App {

// Returns the process exit code.
int Run(const LaunchOptions& options);
// The JSON line of the last run's report (what a headless run prints), for tests and tools.
std::string LastRunReport();

}  // namespace App
