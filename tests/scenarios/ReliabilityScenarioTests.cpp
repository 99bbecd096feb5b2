// The whole game as a hostile but ordinary user leaves it: stopped by a signal, started from a
// read-only folder, playing while the disk fills, restarted with a full train. Nothing the
// player had is lost.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <string>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;


// These runs write into their folder before the game does (a small disk, the output file).
fs::path MadeFolder(const std::string& name) {
    const auto dir = TestSupport::FreshFolder("reliab-" + name);
    fs::create_directories(dir);
    return dir;
}

App::LaunchOptions Headless(const fs::path& dir, double seconds, uint64_t seed = 7) {
    auto options = TestSupport::HeadlessOptions(dir, seconds, seed);
    options.Autoplay = true;
    return options;
}

Engine::Json::Value Report(const std::string& line) {
    auto report = Engine::Json::Parse(line, "run report");
    return report ? *report : Engine::Json::Value::object();
}

int64_t ReportCoins() { return Report(App::LastRunReport()).value("coins", int64_t{-1}); }

// Green's coins in the save of `dir`, read straight from the file (-1 when there is none).
int64_t SavedCoins(const fs::path& dir) {
    int64_t coins = -1;
    // As the game reads it: through the log when one can be opened, else the file alone (a full
    // disk has no room for the log's index).
    for (const char* mode : {"?mode=ro", "?mode=ro&immutable=1"}) {
        if (coins >= 0) break;
        sqlite3* db = nullptr;
        const std::string uri = "file:" + (dir / "prefs.sqlite3").string() + mode;
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            continue;
        }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'GameState'", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const std::string text(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                   static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
            if (auto doc = Engine::Json::Parse(text, "save")) {
                Game::Runtime::Data::GameStateData state;
                Engine::Json::Populate(state, (*doc)["GameStateData"]);
                if (state.TrainStats)
                    if (const auto* green = state.TrainStats->TryGet("Green")) coins = green->Currency;
            }
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    return coins;
}

// A small file system of its own at `dir`, when the test may mount one (root); unmounted when
// the guard goes.
class SmallDisk {
public:
    SmallDisk(const fs::path& dir, const std::string& size) : _dir(dir) {
        const std::string options = "size=" + size;
        _mounted = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (_mounted) ::umount2(_dir.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return _mounted; }
    bool MakeReadOnly() {
        return ::mount("tmpfs", _dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    fs::path _dir;
    bool _mounted = false;
};

// Fills the disk of `dir` to the last byte; removed by Free.
class Filler {
public:
    explicit Filler(fs::path file) : _file(std::move(file)) {}
    void Fill() {
        std::FILE* f = std::fopen(_file.c_str(), "wb");
        if (!f) return;
        std::vector<char> block(64 * 1024, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {}
        for (size_t n = 4096; n > 0; n /= 2)
            while (std::fwrite(block.data(), 1, n, f) == n) {}
        std::fclose(f);
    }
    void Free() {
        std::error_code ec;
        fs::remove(_file, ec);
    }

private:
    fs::path _file;
};

}  // namespace

TEST(ReliabilityScenario, AStopSignalSavesPrintsTheReportAndEndsNormally) {
    const std::string binary = std::string(RAILTRIP_TEST_BINARY_DIR) + "/railtrip";
    if (!fs::exists(binary)) GTEST_SKIP() << "no game binary at " << binary;
    for (int signal : {SIGTERM, SIGINT}) {
        const auto dir = MadeFolder("signal-" + std::to_string(signal));
        const std::string out = (dir / "stdout.txt").string();
        std::vector<std::string> args{binary,      "--headless", "--seconds",    "100000", "--autoplay",
                                      "--fixed-dt", "0.05",      "--seed",       "7",      "--data-dir",
                                      dir.string(), "--log-level", "error"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);

        // Let it play until it has earned and saved (the log marks every 180 s of game time).
        bool played = false;
        for (int i = 0; i < 1200 && !played; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::ifstream log(dir / "railtrip.log");
            const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
            played = text.find("180 s of game time") != std::string::npos;
        }
        ASSERT_TRUE(played) << "the game did not reach 180 s of play";
        ASSERT_EQ(::kill(pid, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << " killed the game";
        EXPECT_EQ(WEXITSTATUS(status), 0) << signal;

        std::ifstream stdoutFile(out);
        std::string line, last;
        while (std::getline(stdoutFile, line))
            if (!line.empty() && line[0] == '{') last = line;
        const auto report = Report(last);
        ASSERT_TRUE(report.contains("coins")) << "no report printed for signal " << signal;
        EXPECT_LT(report.value("game_seconds", 1e9), 100000.0) << signal;
        EXPECT_GT(report.value("coins", int64_t{0}), 0) << signal;
        EXPECT_EQ(SavedCoins(dir), report.value("coins", int64_t{-1})) << signal << ": the quit save holds the end";
        fs::remove_all(dir);
    }
}

// A folder the game may read but not write: the saved game plays, saving is said to be off once.
TEST(ReliabilityScenario, AStoreThatCannotBeWrittenPlaysTheSavedGameAndSavesNothing) {
    enum class Kind { ReadOnlyFolder, FullDisk };
    for (Kind kind : {Kind::ReadOnlyFolder, Kind::FullDisk}) {
        const char* name = kind == Kind::FullDisk ? "full disk" : "read-only folder";
        const auto dir = MadeFolder(kind == Kind::FullDisk ? "nospace" : "readonly");
        SmallDisk disk(dir, "4m");
        if (!disk.Mounted() && (::geteuid() == 0 || kind == Kind::FullDisk)) {
            std::cout << "[ SKIPPED  ] " << name << ": cannot mount a small file system here\n";
            continue;
        }
        ASSERT_EQ(App::Run(Headless(dir, 120.0)), 0) << name;
        const int64_t earned = SavedCoins(dir);
        ASSERT_GT(earned, 0) << name;

        Filler filler(dir / "filler");
        if (kind == Kind::FullDisk) {
            filler.Fill();
        } else if (disk.Mounted()) {
            ASSERT_TRUE(disk.MakeReadOnly()) << name;
        } else {
            for (const auto& entry : fs::directory_iterator(dir)) fs::permissions(entry.path(), fs::perms::owner_read);
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        }
        Engine::LogCapture log;
        ASSERT_EQ(App::Run(Headless(dir, 60.0, 8)), 0) << name;
        EXPECT_GE(ReportCoins(), earned) << name << ": the saved game was played, not a new one: " << App::LastRunReport();
        EXPECT_EQ(log.CountContaining("saving is off"), 1u) << name;
        EXPECT_EQ(log.CountContaining("Save failed"), 0u) << name << ": saving is off, not failing";
        EXPECT_EQ(log.CountContaining("Could not save"), 0u) << name;
        EXPECT_EQ(SavedCoins(dir), earned) << name << ": the store is as it was";
        if (!disk.Mounted()) fs::permissions(dir, fs::perms::owner_all);
    }
}

TEST(ReliabilityScenario, ADiskThatFillsDuringPlayLosesNothing) {
    const auto dir = MadeFolder("fulldisk");
    SmallDisk disk(dir, "3m");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here";
    ASSERT_EQ(App::Run(Headless(dir, 60.0)), 0);
    const int64_t before = SavedCoins(dir);
    ASSERT_GT(before, 0);

    // Full from 60 s to 150 s of the next run; the last good save is read back while it is full.
    Filler filler(dir / "filler");
    int64_t whileFull = -2;
    int64_t lastGood = -3;
    enum { Waiting, Full, Freed } phase = Waiting;
    const int hook = Engine::FrameLoop::AddHook(Engine::FramePhase::Update, [&] {
        const double t = Engine::Time::UnscaledTimeSinceStart();
        if (phase == Waiting && t >= 60.0) {
            lastGood = SavedCoins(dir);
            filler.Fill();
            phase = Full;
        } else if (phase == Full && t >= 150.0) {
            whileFull = SavedCoins(dir);
            filler.Free();
            phase = Freed;
        }
    });
    Engine::LogCapture log;
    ASSERT_EQ(App::Run(Headless(dir, 240.0, 9)), 0);
    Engine::FrameLoop::RemoveHook(hook);
    ASSERT_EQ(phase, Freed);
    // The coins may have gone on train upgrades since the first run, so they are no measure of
    // which save it is: what counts is that a whole save reads back while the disk is full.
    EXPECT_GE(lastGood, 0);
    EXPECT_GE(whileFull, 0) << "the last good save stays readable on the full disk";
    EXPECT_EQ(log.CountContaining("[PlayerPrefs] Save failed"), 1u) << "the state change is said once";
    EXPECT_EQ(log.CountContaining("[PlayerPrefs] Saving works again"), 1u);
    EXPECT_LE(log.CountContaining("Save failed"), 2u) << "one line from the store, one from the repository";
    EXPECT_EQ(SavedCoins(dir), ReportCoins()) << "saving came back and the quit save holds the end";
}

// A restart in a station with every seat taken: the passengers on board are sent to stations that
// are open, get off there, and boarding goes on, whatever the seed.
TEST(ReliabilityScenario, ARestartWithAFullTrainBoardsOnForEverySeed) {
    // The first run stops with people on board; when the moment falls between two loads (the
    // no-connection detour of the scripted player shifts it a little), a slightly longer run does.
    const auto base = MadeFolder("full-train");
    Engine::Json::Value first;
    for (double seconds : {120.0, 130.0, 140.0, 100.0}) {
        fs::remove_all(base);
        fs::create_directories(base);
        ASSERT_EQ(App::Run(Headless(base, seconds, 1)), 0);
        first = Report(App::LastRunReport());
        if (first.value("passengers_on_board", 0) > 0) break;
    }
    ASSERT_GT(first.value("passengers_on_board", 0), 0) << App::LastRunReport();
    const int64_t delivered = first.value("passengers_delivered", int64_t{0});
    const int64_t coins = first.value("coins", int64_t{0});
    const auto levels = [](const Engine::Json::Value& r) {
        return r.value("speed_level", int64_t{0}) + r.value("income_level", int64_t{0}) + r.value("capacity_level", int64_t{0});
    };
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        const auto dir = MadeFolder("full-train-" + std::to_string(seed));
        fs::copy(base, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ASSERT_EQ(App::Run(Headless(dir, 120.0, seed)), 0);
        const auto report = Report(App::LastRunReport());
        EXPECT_GT(report.value("passengers_delivered", int64_t{0}), delivered) << "seed " << seed << ": "
                                                                             << App::LastRunReport();
        // Earned: more coins than before, or coins the scripted player spent on the train at a depot.
        EXPECT_TRUE(report.value("coins", int64_t{0}) > coins || levels(report) > levels(first)) << "seed " << seed;
        fs::remove_all(dir);
    }
    fs::remove_all(base);
}

// A world file with a point no mesh can be built from: the game starts, the location stays empty,
// and the log says why, once.
TEST(ReliabilityScenario, AWorldFileWithAPointOutOfRangeLeavesTheLocationEmpty) {
    const auto dir = MadeFolder("world");
    const auto assets = MadeFolder("world-assets");
    fs::copy(RAILTRIP_ASSETS_DIR, assets, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto world = Engine::Json::Value::parse(std::ifstream(assets / "worlds" / "green.json"));
    world["Splines"][0]["Points"][1][0] = 1e39;
    std::ofstream(assets / "worlds" / "green.json", std::ios::trunc) << Engine::Json::Dump(world);

    auto options = Headless(dir, 20.0);
    options.AssetsDir = assets.string();
    // The run keeps reading from this copy, which goes with the test: the tests after this one
    // read the game's own data again.
    struct RestoreAssets {
        std::string root = Engine::Resources::AssetsRoot();
        ~RestoreAssets() { Engine::Resources::SetAssetsRoot(root); }
    } restore;
    Engine::LogCapture log;
    ASSERT_EQ(App::Run(options), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(log.CountContaining("green.json: Splines[0].Points[1]"), 1u);
    EXPECT_EQ(Report(App::LastRunReport()).value("location", std::string()), "Green") << App::LastRunReport();
    fs::remove_all(assets);
}

// An edited save with levels far beyond the configuration starts at once and plays on the coins
// the player had; the edited document is kept under its backup key.
TEST(ReliabilityScenario, ASaveWithHugeLevelsStartsAndPlays) {
    const auto dir = MadeFolder("huge");
    ASSERT_EQ(App::Run(Headless(dir, 60.0)), 0);
    const int64_t earned = SavedCoins(dir);
    ASSERT_GT(earned, 0);
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    auto doc = Engine::Json::Value::parse(Engine::PlayerPrefs::GetString("GameState"));
    auto& green = doc["GameStateData"]["TrainStats"]["Green"];
    green["CapacityLevel"] = 100000;
    green["SpeedLevel"] = 1e308;
    green["IncomeLevel"] = int64_t{9223372036854775807};
    const std::string edited = Engine::Json::Dump(doc);
    Engine::PlayerPrefs::SetString("GameState", edited);
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    Engine::PlayerPrefs::Close();

    Engine::LogCapture log;
    ASSERT_EQ(App::Run(Headless(dir, 30.0, 3)), 0);
    EXPECT_GE(ReportCoins(), earned) << App::LastRunReport();
    EXPECT_EQ(log.CountContaining("[SavedState] TrainStats.Green."), 3u);
    EXPECT_EQ(log.CountContaining("is kept under \"GameState_backup\""), 1u);
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("GameState_backup"), edited);
    Engine::PlayerPrefs::Close();
}
