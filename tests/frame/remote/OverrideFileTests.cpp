// Files the player's data folder may hold over the shipped ones (remote values, service
// settings): hostile ones are ignored with one line and the shipped values stay.
#include "frame/remote/LocalRemoteConfigBackend.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/ServiceSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace Engine;
using Game::Runtime::Services::RemoteConfig::LocalRemoteConfigBackend;

namespace {

namespace fs = std::filesystem;

// Two levels give [[]]; the brackets match, so depth alone is what a parser can object to.
std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Two keys with value 1 give {"k0":1,"k1":1}. The text opens with the brace, which lets callers
// insert a further member at position 1.
std::string ManyKeys(size_t count, const std::string& value) {
    std::string text = "{";
    for (size_t i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + value;
    return text + "}";
}

class OverrideFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "railtrip-override-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        _oldDataDir = Resources::DataDir();
        Resources::SetDataDir(_dir.string());
        ServiceSettings::Reload();
        FrameLoop::ClearHooks();
        Time::Reset();
        Async::Install();
    }
    void TearDown() override {
        Async::Uninstall();
        FrameLoop::ClearHooks();
        Time::Reset();
        Resources::SetDataDir(_oldDataDir);
        // Reload follows the return of the old folder, so settings from the temporary one do not
        // live on in later tests.
        ServiceSettings::Reload();
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(_dir / name, std::ios::binary) << text;
    }
    // The experiment group a fetch of the local back-end activates.
    static std::string FetchedGroup() {
        // A new back-end for each fetch, so no value of an earlier file is left in it.
        auto backend = std::make_shared<LocalRemoteConfigBackend>();
        bool done = false;
        // The state goes in as parameters, which the coroutine frame copies. Captures would belong
        // to the lambda, and that temporary is gone once the first suspension returns here.
        [](std::shared_ptr<LocalRemoteConfigBackend> b, bool* finished) -> Task<void> {
            co_await b->FetchAsync(0);
            co_await b->ActivateAsync();
            *finished = true;
        }(backend, &done).Forget();
        // Frames drive the coroutine, for at most 100 * 0.25 = 25 simulated seconds; a fetch that
        // does not end gives a text of its own instead of hanging the test.
        for (int i = 0; i < 100 && !done; ++i) FrameLoop::RunFrame(0.25f);
        return done ? backend->GetString("experiment_group") : "(no fetch)";
    }

    fs::path _dir;
    std::string _oldDataDir;
};

struct HostileCase {
    const char* name;
    std::function<std::string(const std::string& goodValue)> text;
};

// Each wraps the value that would override the shipped one, so a case that is read shows.
const std::vector<HostileCase>& HostileCases() {
    // The good member stands ahead of the excess in the key and padding cases, so a reader that
    // keeps what it parsed before giving up would show the override. The binary text needs its
    // length of 4, because its first byte is zero and would end a C string.
    static const std::vector<HostileCase> cases{
        {"nested 100000 levels in one member",
         [](const std::string& v) { return R"({"deep":)" + Nested(100000) + "," + v + "}"; }},
        {"800000 keys", [](const std::string& v) { return ManyKeys(800000, "1").insert(1, v + ","); }},
        {"100000 keys, under the size cap", [](const std::string& v) { return ManyKeys(100000, "1").insert(1, v + ","); }},
        {"10 MB", [](const std::string& v) { return "{" + v + R"(,"pad":")" + std::string(10u << 20, 'x') + "\"}"; }},
        {"binary", [](const std::string&) { return std::string("\x00\xff\xfe{", 4); }},
    };
    return cases;
}

}  // namespace

TEST_F(OverrideFiles, RemoteValuesOverALimitAreIgnoredWithOneLine) {
    Write("remote.json", R"({"Values": {"experiment_group": "Group_B"}})");
    // Proves that the file is read and can override, so a Baseline in the loop means the file was
    // refused.
    ASSERT_EQ(FetchedGroup(), "Group_B") << "a sound file is read";
    for (const auto& c : HostileCases()) {
        Write("remote.json", c.text(R"("Values": {"experiment_group": "Group_C"})"));
        LogCapture log;
        EXPECT_EQ(FetchedGroup(), "Baseline") << c.name << ": the shipped values stay";
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 1u) << c.name;
        EXPECT_TRUE(log.Contains("remote.json")) << c.name;
    }
}

TEST_F(OverrideFiles, ServiceSettingsOverALimitAreIgnoredWithOneLine) {
    // Read before any override is written, as the value to which each case must fall back.
    const std::string shipped = ServiceSettings::GetString({"Attribution", "AppToken"});
    ASSERT_FALSE(shipped.empty());
    Write("services.json", R"({"Attribution": {"AppToken": "abcdefabcdef"}})");
    ServiceSettings::Reload();
    ASSERT_EQ(ServiceSettings::GetString({"Attribution", "AppToken"}), "abcdefabcdef") << "a sound file is read";
    for (const auto& c : HostileCases()) {
        Write("services.json", c.text(R"("Attribution": {"AppToken": "ffffffffffff"})"));
        ServiceSettings::Reload();
        // The capture starts after Reload and still sees the line, so the file is read by the
        // first GetString and not by Reload.
        LogCapture log;
        EXPECT_EQ(ServiceSettings::GetString({"Attribution", "AppToken"}), shipped) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 1u) << c.name;
        EXPECT_TRUE(log.Contains("services.json")) << c.name;
        EXPECT_FALSE(log.Contains("ffffffffffff")) << c.name << ": settings are secrets";
    }
}
