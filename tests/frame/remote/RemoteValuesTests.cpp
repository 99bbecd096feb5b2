/*
 * Drives RemoteConfigService against a local, file-fed back end and checks what reaches its static
 * switches, PlayerPrefs, the log and the analytics lines. A fetch starts with Init, moves on only
 * while frames are run by hand, and ends with the values stored in PlayerPrefs. ApplyRemoteParams
 * is the separate step that turns the stored group into switches, so tests can also write the key
 * themselves and skip the fetch. The service, prefs, clock and frame hooks are process-wide, so
 * the fixture resets them before and after each test and gives each one its own temporary
 * directory.
 */
#include "frame/remote/LocalRemoteConfigBackend.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsSink.h"
#include "shared/analytics/GameAnalyticsService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace Engine;
using Game::Runtime::Services::Analytics::GameAnalyticsService;
using Game::Runtime::Services::RemoteConfig::DependencyStatus;
using Game::Runtime::Services::RemoteConfig::LocalRemoteConfigBackend;
using Game::Runtime::Services::RemoteConfig::RemoteConfigService;

namespace {

namespace fs = std::filesystem;

class RemoteValuesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the buffer must be writable and _dir
        // is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "railtrip-remote-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        _oldDataDir = Resources::DataDir();
        _oldAssets = Resources::AssetsRoot();
        Resources::SetDataDir(_dir.string());
        AnalyticsSink::SetFileEnabled(false);
        PlayerPrefs::Open(_dir.string());
        FrameLoop::ClearHooks();
        Time::Reset();
        Async::Install();
        // The switches are statics and would otherwise keep what an earlier test set, such as
        // BalanceConfigIndex.
        RemoteConfigService::RestoreDefaults();
        GameAnalyticsService::Reset();
        GameAnalyticsService::Instance().OnGameStart(false);
        // A new back end for each test, so a forced failure or a changed dependency status does
        // not carry over. The test keeps its own pointer to steer the back end after the service
        // has it.
        _backend = std::make_shared<LocalRemoteConfigBackend>();
        RemoteConfigService::UseBackend(_backend);
    }
    void TearDown() override {
        RemoteConfigService::UseBackend(nullptr);
        RemoteConfigService::RestoreDefaults();
        RemoteConfigService::OnRemoteConfigUpdated.Clear();
        RemoteConfigService::OnRemoteStateChanged.Clear();
        GameAnalyticsService::Reset();
        // Routines are ended while the prefs store is still open; it is closed a few steps further
        // down.
        Async::Uninstall();
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
        Time::Reset();
        PlayerPrefs::Close();
        AnalyticsSink::SetFileEnabled(true);
        Resources::SetAssetsRoot(_oldAssets);
        Resources::SetDataDir(_oldDataDir);
        // The error_code overload does not throw, so a directory that cannot be deleted does not
        // fail the test.
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Init can read it. Opening truncates, so a second call replaces the earlier text.
    void WriteDataFile(const std::string& text) const { std::ofstream(_dir / "remote.json") << text; }
    // Simulated time is count times dt: with the default step four frames make one second, and
    // 0.25 adds up without rounding.
    static void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) FrameLoop::RunFrame(dt);
    }

    fs::path _dir;
    std::string _oldDataDir, _oldAssets;
    std::shared_ptr<LocalRemoteConfigBackend> _backend;
};

}  // namespace

// The index is assigned directly, with no fetch, and the getters must follow it at once. Indexes 0
// and 3 share the threshold 0 but differ in the bonus, so neither value can be derived from the
// other.
TEST_F(RemoteValuesTest, BalanceIndexDrivesDerivedValues) {
    struct Case { int32_t index; bool showResources; int32_t minCoinsGems; bool welcomeBonus; };
    for (auto [index, show, minGems, bonus] : std::initializer_list<Case>{
             {0, true, 0, true}, {1, true, 2, false}, {2, false, 5, false}, {3, true, 0, false}}) {
        RemoteConfigService::BalanceConfigIndex = index;
        EXPECT_EQ(RemoteConfigService::ShowResources(), show) << index;
        EXPECT_EQ(RemoteConfigService::MinCoinsGems(), minGems) << index;
        EXPECT_EQ(RemoteConfigService::AddWelcomeMoneyBonus(), bonus) << index;
    }
}

TEST_F(RemoteValuesTest, OnlyTheExactGroupAStartsTheLeaderboardFromTheFirstLocation) {
    int changes = 0;
    auto sub = RemoteConfigService::OnRemoteStateChanged.Subscribe([&] { ++changes; });
    struct Case { const char* group; bool fromFirst; };
    for (auto [group, fromFirst] : std::initializer_list<Case>{
             {"Group_A", true}, {"group_a", false}, {"GROUP_A", false}, {"Baseline", false}, {"Group_B", false}, {nullptr, false}}) {
        // A null group stands for a missing key. It has to be deleted, because the case before it
        // left "Group_B" stored.
        if (group)
            PlayerPrefs::SetString("remote_experiment_group", group);
        else
            PlayerPrefs::DeleteKey("remote_experiment_group");
        // Cleared before each call, so the check below proves that ApplyRemoteParams switches it
        // on for this group and does not just see the last turn's value.
        RemoteConfigService::LocationCycle = false;
        RemoteConfigService::ApplyRemoteParams();
        EXPECT_EQ(RemoteConfigService::LeaderboardStartsFromFirstLocation, fromFirst) << (group ? group : "(missing)");
        EXPECT_TRUE(RemoteConfigService::LocationCycle);
    }
    // One notification per call for six cases, even though the last five all leave the leaderboard
    // switch false.
    EXPECT_EQ(changes, 6);
}

TEST_F(RemoteValuesTest, FetchStoresTheDataFolderValuesAndNeverLogsTheInstallation) {
    WriteDataFile(R"({"FetchDelaySeconds": 1.0, "Values": {"experiment_name": "", "experiment_group": "Group_A"}})");
    int updates = 0;
    auto sub = RemoteConfigService::OnRemoteConfigUpdated.Subscribe([&] { ++updates; });
    LogCapture log;
    AnalyticsRecorder recorder;

    RemoteConfigService::Init();
    // Two frames are 0.5 s of the 1.0 s delay. The four after the checks bring the total to 1.5 s,
    // past the end of the fetch.
    Frames(2);
    EXPECT_EQ(updates, 0);  // the simulated fetch is still on its way
    // Here "none" is the fallback passed to GetString, so it shows that the key has not been
    // written yet.
    EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_group", "none"), "none");
    Frames(4);
    ASSERT_EQ(updates, 1);
    EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_name"), "none");
    EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_group"), "Group_A");
    EXPECT_EQ(recorder.Count("analytics", "ab_data"), 1u);
    EXPECT_TRUE(log.Contains("gpu_vendor"));

    std::optional<std::string> id;
    // The coroutine takes its inputs as parameters, not captures: parameters are copied into its
    // frame, while the lambda object is gone after this statement.
    [](std::shared_ptr<LocalRemoteConfigBackend> b, std::optional<std::string>* out) -> Task<void> {
        out->emplace(co_await b->GetInstallationIdAsync());
    }(_backend, &id).Forget();
    // No frame runs after the coroutine starts, so the id has to arrive without waiting for one.
    ASSERT_TRUE(id.has_value());
    // Needed for the log search below, which would mean nothing with an empty id.
    ASSERT_FALSE(id->empty());
    EXPECT_FALSE(log.Contains(*id));

    // The stored group applies to the switches at the next gameplay start.
    RemoteConfigService::ApplyRemoteParams();
    EXPECT_TRUE(RemoteConfigService::LeaderboardStartsFromFirstLocation);
}

TEST_F(RemoteValuesTest, WithoutAnyFileTheInAppDefaultsAreStored) {
    // The data folder holds no file in this test, so pointing the assets root at the same
    // directory removes the other place a file could come from.
    Resources::SetAssetsRoot(_dir.string());  // no config/remote.json anywhere
    RemoteConfigService::Init();
    Frames(6);
    EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_name"), "none");
    EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_group"), "Baseline");
}

TEST_F(RemoteValuesTest, BackEndFailuresKeepTheStoredValues) {
    PlayerPrefs::SetString("remote_experiment_group", "Group_A");
    // The file is valid and names Group_C, so Group_A surviving below means that nothing from a
    // fetch was stored.
    WriteDataFile(R"({"FetchDelaySeconds": 0, "Values": {"experiment_group": "Group_C"}})");
    int updates = 0;
    // Counts over all three parts of the test, so the final 1 also shows that the unavailable back
    // end raised no update.
    auto sub = RemoteConfigService::OnRemoteConfigUpdated.Subscribe([&] { ++updates; });
    {
        LogCapture log;
        _backend->FailNextFetch();
        RemoteConfigService::Init();
        Frames(3);
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_group"), "Group_A");
        EXPECT_EQ(log.CountContaining("[RemoteConfig] Fetch failed"), 1u);
    }
    {
        LogCapture log;
        auto unavailable = std::make_shared<LocalRemoteConfigBackend>();
        unavailable->SetDependencyStatus(DependencyStatus::UnavailableMissing);
        RemoteConfigService::UseBackend(unavailable);
        RemoteConfigService::Init();
        Frames(3);
        // Zero reads means the fetch was never tried, not that it was tried and failed.
        EXPECT_EQ(unavailable->FetchReads(), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("UnavailableMissing"));
        EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_group"), "Group_A");
    }
    // A malformed file is one warning and the in-app defaults.
    WriteDataFile("{ not json");
    // The installed back end still reports UnavailableMissing, so the malformed file needs a new
    // one to be read at all.
    auto fresh = std::make_shared<LocalRemoteConfigBackend>();
    RemoteConfigService::UseBackend(fresh);
    RemoteConfigService::Init();
    Frames(6);
    // Unlike the two failures above, this path ends in an update, and so Baseline replaces the
    // stored Group_A.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_group"), "Baseline");
}

TEST_F(RemoteValuesTest, DevelopmentBalanceGroupIsStoredLocally) {
    struct Case { int32_t index; const char* group; };
    // Indexes 1 to 3 map to groups A to C; 0 and the out-of-range 7 both fall back to Baseline.
    for (auto [index, group] : std::initializer_list<Case>{{1, "Group_A"}, {2, "Group_B"}, {3, "Group_C"}, {0, "Baseline"}, {7, "Baseline"}}) {
        RemoteConfigService::SetDevBalanceLocal(true, index);
        EXPECT_EQ(PlayerPrefs::GetString("local_group"), group) << index;
    }
    // The last loop turn left "Baseline" stored, so the missing key proves a deletion. The index 1
    // passed here has no effect.
    RemoteConfigService::SetDevBalanceLocal(false, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("local_group"));
}

TEST_F(RemoteValuesTest, OverlongValuesAreCutWhereTheyAreReadWithOneLineEach) {
    // 900 KB of experiment name would go on every analytics line; a stored one from an older
    // build too. Both are cut, at a whole character ("é" is two bytes).
    const std::string huge(900 * 1024, 'x');
    // The two-byte character starts at the last allowed byte and ends one past it. A plain cut at
    // MaxValueLength would keep half of it, so the expected result is one byte shorter than the
    // limit.
    std::string accented(RemoteConfigService::MaxValueLength - 1, 'a');
    accented += "\xC3\xA9tail";
    WriteDataFile(R"({"FetchDelaySeconds": 0.0, "Values": {"experiment_name": ")" + huge +
                  R"(", "experiment_group": ")" + accented + R"("}})");
    LogCapture log;
    RemoteConfigService::Init();
    Frames(4);
    EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_name"), std::string(RemoteConfigService::MaxValueLength, 'x'));
    EXPECT_EQ(PlayerPrefs::GetString("remote_experiment_group"), accented.substr(0, RemoteConfigService::MaxValueLength - 1));
    // 900 * 1024 = 921600: the line gives the length before the cut.
    EXPECT_EQ(log.CountContaining("[RemoteConfig] experiment_name is 921600 bytes long"), 1u);
    EXPECT_EQ(log.CountContaining("[RemoteConfig] experiment_group is"), 1u);
    EXPECT_FALSE(log.Contains(huge.substr(0, 200)));

    // Written straight to the prefs, past the cut made by the fetch, so ApplyRemoteParams has to
    // shorten it when it reads.
    PlayerPrefs::SetString("remote_experiment_name", huge);
    AnalyticsRecorder recorder;
    RemoteConfigService::ApplyRemoteParams();
    GameAnalyticsService::Instance().OnGameStart(false);
    for (const auto& line : recorder.Lines()) EXPECT_LT(line.Params.dump().size(), 4096u) << line.Name;
}
