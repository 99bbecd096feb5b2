#pragma once
// Starts the engine and the game from the launch options, runs the frame loop and shuts down.
#include "app/LaunchOptions.h"

namespace App {

// Returns the process exit code.
int Run(const LaunchOptions& options);

}  // namespace App
