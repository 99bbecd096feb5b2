// Test entry: a fixed seed and a quiet console, so test output shows only failures. Every game
// booted by a test reaches only this machine: the connectivity check answers from a local
// server (so the game is online and plays), the time and currency services are closed ports.
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {
constexpr uint64_t kSeed = 12345;

// Every test starts from the process-wide state a fresh process has, so a test passes the same
// whether it runs alone or after others in one binary: the random source at the fixed seed, the
// system clock, the screen's size (a windowed or screenshot run sets its own), and a log that
// has printed nothing yet.
class FreshProcessState final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Engine::Random::Seed(kSeed);
        Engine::Clock::UseSystem();
        Engine::Screen::SetSize(_width, _height);
        Engine::Screen::SetSafeArea(_safeArea);
        Engine::Screen::SetDpi(_dpi);
        Engine::Log::FlushRepeats();
    }

    const int _width = Engine::Screen::Width();
    const int _height = Engine::Screen::Height();
    const glm::vec4 _safeArea = Engine::Screen::SafeArea();
    const float _dpi = Engine::Screen::Dpi();
};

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
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    TestSupport::LocalHttpServer ping([](const TestSupport::LocalHttpServer::Request&) {
        return TestSupport::LocalHttpServer::Response{204, {}, "", 0};
    });
    const std::string services = LocalServicesFile(ping);
    ::setenv("RAILTRIP_SERVICES_FILE", services.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove(services);
    return result;
}
