// Test entry: a fixed seed and a quiet console, so test output shows only failures. Every game
// booted by a test reaches only this machine: the connectivity check answers from a local
// server (so the game is online and plays), the time and currency services are closed ports.
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {
std::string LocalServicesFile(const TestSupport::LocalHttpServer& server) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("railtrip-test-services-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << R"({"Connectivity": {"PingUrl": ")" << server.Url("/generate_204")
                        << R"("}, "TimeSync": {"Urls": ["http://127.0.0.1:1/", "http://127.0.0.1:1/"]},)"
                        << R"( "Currency": {"BaseUrl": "http://127.0.0.1:1"}})";
    return path.string();
}
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::Random::Seed(12345);
    TestSupport::LocalHttpServer ping([](const TestSupport::LocalHttpServer::Request&) {
        return TestSupport::LocalHttpServer::Response{204, {}, "", 0};
    });
    const std::string services = LocalServicesFile(ping);
    ::setenv("RAILTRIP_SERVICES_FILE", services.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove(services);
    return result;
}
