// Damaged or edited saved documents: whatever the load cannot take as it is, the document as it
// was on disk is kept under a backup key before anything can replace it; the rest loads.
#include "SaveTestSupport.h"

#include "frame/migrations/MigrationDataManager.h"
#include "frame/save/Repository.h"
#include "platform/core/Log.h"

#include <functional>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Services::SaveLoad;
using namespace Game::Runtime::Services::SaveLoad::Migration;
using namespace SaveTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Json = Engine::Json::Value;

namespace {

// A game in Green with coins, as the game itself writes it.
Json PlayedDocument(const MainConfig& config) {
    // The migration is what fills an empty state with its starting entries; the at("Green") calls
    // below rely on that. The result goes through text, so each caller gets a separate tree to
    // damage.
    GameStateData state;
    Repository repository(state);
    MigrationDataManager(repository, config).TryMigrationData();
    state.TrainStats->at("Green").Currency = 500;
    state.Locations->at("Green").LocationLevel = 2;
    state.Gems = 30;
    return Json::parse(Repository::Serialize(state));
}

// Holds a reference and a pointer, so the repository and the result must outlive the task. The
// result stays empty until the save ends, which keeps "not finished" apart from "finished and
// failed".
Engine::Task<void> SaveInto(Repository& repository, std::optional<bool>* result) {
    *result = co_await repository.Save();
}

}  // namespace

TEST_F(SaveFixture, ADamagedDocumentIsKeptWholeBeforeAnythingIsDropped) {
    const MainConfig config = ConfigWithMaps(2);
    enum class Kept { None, Backup, Unreadable };
    struct Case {
        const char* name;
        std::function<void(Json& doc)> damage;
        Kept kept;
        // 500 means the played progress came through; 0 means that Green's value was refused or
        // that its stats were started afresh.
        int32_t coins;          // Green's coins after the load
        const char* named = nullptr;  // what the one line must say
    };
    // Balanced brackets, so this is well-formed JSON whose only trouble is its depth.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const auto& c : std::vector<Case>{
             {"sound", [](Json&) {}, Kept::None, 500},
             // Only the member nested too deep goes; the coins and the rest stay.
             {"one member nested 100000 levels",
              [](Json& d) { d["GameStateData"]["PlayerName"] = "@deep@"; },
              Kept::Backup, 500, "PlayerName nested deeper than 64 levels"},
             {"TrainStats missing", [](Json& d) { d["GameStateData"].erase("TrainStats"); }, Kept::Backup, 0,
              "TrainStats missing from the saved game"},
             {"Gems and Locations missing",
              [](Json& d) {
                  // Gems is erased first, yet the expected line names Locations first: the order
                  // is that of the document, not of the removal.
                  d["GameStateData"].erase("Gems");
                  d["GameStateData"].erase("Locations");
              },
              Kept::Backup, 500, "Locations, Gems missing"},
             {"TrainStats as an array", [](Json& d) { d["GameStateData"]["TrainStats"] = Json::array({1, 2}); },
              Kept::Backup, 0},
             {"a number as a text", [](Json& d) { d["GameStateData"]["Gems"] = "30"; }, Kept::Backup, 500,
              "GameState: Gems: expected an integer, found the text \"30\"; left at 0"},
             {"a level as a text",
              [](Json& d) { d["GameStateData"]["Locations"]["Green"]["LocationLevel"] = "2"; }, Kept::Backup, 500},
             // The version it names: the game goes on, and the line says how it was read.
             {"Version as a text", [](Json& d) { d["GameStateData"]["Version"] = "6"; }, Kept::Backup, 500,
              "Version was the text \"6\" and was read as 6"},
             {"Version 0", [](Json& d) { d["GameStateData"]["Version"] = 0; }, Kept::Backup, 0},
             {"Version -3", [](Json& d) { d["GameStateData"]["Version"] = -3; }, Kept::Backup, 0},
             {"negative coins", [](Json& d) { d["GameStateData"]["TrainStats"]["Green"]["Currency"] = -40; },
              Kept::Backup, 0}}) {
        // Also removes the backup the previous case left, so each case starts without an earlier
        // copy.
        PlayerPrefs::DeleteAll();
        Json doc = PlayedDocument(config);
        c.damage(doc);
        std::string text = Engine::Json::Dump(doc);
        // The deep array is spliced into the finished text, so no Json value of that depth is
        // built here. The 8 characters replaced include both quotes, which makes the member an
        // array and not a string.
        if (const size_t at = text.find("\"@deep@\""); at != std::string::npos) text.replace(at, 8, deep);
        PlayerPrefs::SetString(Repository::GAME_STATE_KEY, text);
        ASSERT_TRUE(PlayerPrefs::Save());

        // Capturing starts only now, so lines written while the document was being prepared are
        // not counted.
        LogCapture log;
        GameStateData state;
        Repository repository(state);
        repository.LoadState();
        // Runs after every load, damaged or not: it supplies the Green entry where TrainStats was
        // lost and brings the version to 6.
        MigrationDataManager(repository, config).TryMigrationData();

        const auto& key = c.kept == Kept::Unreadable ? repository.UnreadableBackupKey() : repository.BackupKey();
        if (c.kept == Kept::None) {
            EXPECT_FALSE(repository.BackupKey()) << c.name;
            EXPECT_FALSE(repository.UnreadableBackupKey()) << c.name;
            EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << c.name;
        } else {
            ASSERT_TRUE(key) << c.name;
            EXPECT_EQ(PlayerPrefs::GetString(*key), text) << c.name << ": the document as it was on disk";
            // One line per document, even when two members are missing.
            EXPECT_EQ(log.CountContaining("is kept under"), 1u) << c.name;
            if (c.named) {
                EXPECT_TRUE(log.Contains(c.named)) << c.name;
            }
        }
        EXPECT_EQ(state.Version, 6) << c.name;
        // Fatal on purpose, because the next check dereferences TrainStats.
        ASSERT_TRUE(state.TrainStats && state.TrainStats->TryGet("Green")) << c.name;
        EXPECT_EQ(state.TrainStats->at("Green").Currency, c.coins) << c.name;

        // The first save replaces the document; the kept copy stays.
        std::optional<bool> saved;
        auto save = SaveInto(repository, &saved);
        // Save finishes over several frames, so they have to be run until the result is there.
        ASSERT_TRUE(FramesUntil([&] { return saved.has_value(); })) << c.name;
        EXPECT_TRUE(*saved) << c.name;
        Reopen();
        // In the sound case the key is empty and there is no copy to compare.
        if (key) {
            EXPECT_EQ(PlayerPrefs::GetString(*key), text) << c.name;
        }
    }
}

TEST_F(SaveFixture, ADocumentOfANewerGameLoadsReadOnly) {
    const MainConfig config = ConfigWithMaps(2);
    Json doc = PlayedDocument(config);
    // Above the 6 that the migration in the other test ends at, so this document counts as newer.
    doc["GameStateData"]["Version"] = 9;
    const std::string text = Engine::Json::Dump(doc);
    PlayerPrefs::SetString(Repository::GAME_STATE_KEY, text);
    ASSERT_TRUE(PlayerPrefs::Save());

    LogCapture log;
    GameStateData state;
    Repository repository(state);
    repository.LoadState();
    MigrationDataManager(repository, config).TryMigrationData();
    EXPECT_TRUE(repository.IsReadOnly());
    EXPECT_EQ(state.TrainStats->at("Green").Currency, 500) << "the progress plays";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("version 9"));

    for (int i = 0; i < 3; ++i) {
        // The coins change before each try, from 500 up to 530, so there is new progress to write
        // each time and the refusal cannot be put down to an unchanged state.
        state.TrainStats->at("Green").Currency += 10;
        std::optional<bool> saved;
        auto save = SaveInto(repository, &saved);
        ASSERT_TRUE(FramesUntil([&] { return saved.has_value(); }));
        EXPECT_FALSE(*saved) << "nothing is saved, and no save claims it was";
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "said once";
    Reopen();
    // Compared as text: neither the load, the migration nor the three refused saves may alter the
    // stored document.
    EXPECT_EQ(PlayerPrefs::GetString(Repository::GAME_STATE_KEY), text);
}
