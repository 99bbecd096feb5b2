// Test entry: a fixed seed and a quiet console, so test output shows only failures.
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::Random::Seed(12345);
    return RUN_ALL_TESTS();
}
