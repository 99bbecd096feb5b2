/*
 * Checks the preferences store from two sides: through the PlayerPrefs calls a game makes, and
 * through a second SQLite connection that inspects, changes or locks the file behind them. Values
 * wait in memory until Save or Flush carries them to the file, and reopening the store shows that
 * they came back from disk. PlayerPrefs is one store for the whole process, so opening another
 * folder replaces the current one, and the flush mode stays as set until it is switched back. The
 * damage tests prepare their own folder before they open it; the others start with the fixture's
 * store open.
 */
#include "PrefsFixture.h"

#include "platform/core/Log.h"

#include <fstream>
#include <limits>
#include <thread>

using namespace Engine;
using namespace PrefsTest;

namespace {

// Builds at least 1 MiB of JSON, so a single value spans many database pages. Each round ends in a
// comma, and overwriting the last one with the closing bracket keeps the text well formed. The
// names carry a two-byte UTF-8 letter and escaped quotes, so a mangled byte shows up in the
// comparison.
std::string BigSaveDocument() {
    std::string json = "{\"Locations\":[";
    for (int i = 0; json.size() < 1024 * 1024; ++i) json += "{\"Id\":" + std::to_string(i) + ",\"Name\":\"Gr\xC3\xBCn \\\"Tal\\\"\"},";
    json.back() = ']';
    return json + "}";
}

}  // namespace

using PlayerPrefsStore = PrefsFixture;

TEST_F(PlayerPrefsStore, EveryTypeSurvivesReopenWithItsOwnSqliteType) {
    struct IntCase { const char* key; int value; };
    struct FloatCase { const char* key; float value; };
    struct TextCase { std::string key; std::string value; };
    const IntCase ints[] = {{"zero", 0}, {"minus", -1}, {"max", std::numeric_limits<int>::max()},
                            {"min", std::numeric_limits<int>::min()}};
    // SQLite keeps reals as doubles, and these floats widen to double and narrow back unchanged,
    // so exact comparison is right even for 0.1f. 1e-42f is subnormal and would come back as 0 if
    // such values were flushed.
    const FloatCase floats[] = {{"tenth", 0.1f}, {"huge", -3.4e38f}, {"tiny", 1e-42f},
                                {"inf", std::numeric_limits<float>::infinity()}};
    // SQL sits in a key as well as in a value: text pasted into a statement instead of bound would
    // break the save or change the rows.
    const TextCase texts[] = {
        {"empty", ""},
        {"it's \"quoted\"; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
        {"utf8", "\xD0\x9F\xD0\xBE\xD0\xB5\xD0\xB7\xD0\xB4 \xF0\x9F\x9A\x82 \xE6\x97\x85"},
        {"control", "tab\tnew\nline\x01\x7F"},
        {"GameState", BigSaveDocument()},
    };
    for (auto& c : ints) PlayerPrefs::SetInt(c.key, c.value);
    for (auto& c : floats) PlayerPrefs::SetFloat(c.key, c.value);
    for (auto& c : texts) PlayerPrefs::SetString(c.key, c.value);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();

    // No case holds 42 or "default", so a lost key cannot pass by reading as its default.
    for (auto& c : ints) EXPECT_EQ(PlayerPrefs::GetInt(c.key, 42), c.value) << c.key;
    for (auto& c : floats) EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 42.0f), c.value) << c.key;
    for (auto& c : texts) EXPECT_EQ(PlayerPrefs::GetString(c.key, "default"), c.value) << c.key;

    RawStore raw(dir.File());
    ASSERT_TRUE(raw.Ok());
    EXPECT_EQ(raw.TypeOf("max"), "integer");
    EXPECT_EQ(raw.TypeOf("tenth"), "real");
    EXPECT_EQ(raw.TypeOf("GameState"), "text");
    // 4 ints, 4 floats and 5 texts: no row was lost, split or added.
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), "13");
}

TEST_F(PlayerPrefsStore, SaveWritesOnlyChangedKeysAndDeletions) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "three");
    ASSERT_TRUE(PlayerPrefs::Save());

    // Changed behind the store's back: a save that rewrote every key would put 2 back.
    RawStore raw(dir.File());
    ASSERT_TRUE(raw.Exec("UPDATE prefs SET value = 99 WHERE key = 'b'"));

    PlayerPrefs::SetInt("a", 10);
    PlayerPrefs::DeleteKey("c");
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(raw.ValueOf("c"), "three") << "nothing reaches the file before Save";
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(raw.ValueOf("a"), "10");
    EXPECT_EQ(raw.ValueOf("b"), "99");
    EXPECT_EQ(raw.ValueOf("c"), std::nullopt);

    // A key deleted and set again before the save ends up set.
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::SetInt("a", 11);
    // DeleteAll must beat both the rows in the file and the pending set of "a", while "after", set
    // later, must survive it. The order of these calls decides the single key found below.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(raw.Scalar("SELECT group_concat(key) FROM prefs"), "after");
    EXPECT_TRUE(PlayerPrefs::Save()) << "nothing pending is a successful save";
}

// A stored 12, 12.0 and "12" must stay three different things. They also guard the table's column
// type: numeric affinity in SQLite would turn all three into the integer 12.
TEST_F(PlayerPrefsStore, ValueOfAnotherTypeReadsAsTheDefault) {
    PlayerPrefs::SetString("text", "12");
    PlayerPrefs::SetInt("int", 12);
    PlayerPrefs::SetFloat("float", 12.0f);
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        RawStore raw(dir.File());
        // 9000000000 does not fit an int; cut to 32 bits it would read as 410065408, so the
        // default is expected instead. The blob's two bytes spell "hi" and do read as a string,
        // while a NULL row reads like a missing key.
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES('wide', 9000000000), ('blob', x'6869'), ('null', NULL)"));
    }
    Reopen();
    struct Case { const char* key; int asInt; float asFloat; const char* asString; };
    for (auto c : std::initializer_list<Case>{{"text", -1, -1.0f, "12"},
                                              {"int", 12, -1.0f, "-"},
                                              {"float", -1, 12.0f, "-"},
                                              {"wide", -1, -1.0f, "-"},
                                              {"blob", -1, -1.0f, "hi"},
                                              {"null", -1, -1.0f, "-"},
                                              {"missing", -1, -1.0f, "-"}}) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "-"), c.asString) << c.key;
    }
}

TEST_F(PlayerPrefsStore, NaNIsRefusedAndTheKeyKeepsItsValue) {
    LogCapture log;
    PlayerPrefs::SetFloat("speed", 1.5f);
    // SQLite stores NaN as NULL, which would read as the default after a reopen, so the earlier
    // 1.5 would be lost if this call were let through.
    PlayerPrefs::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
}

TEST_F(PlayerPrefsStore, FailedSaveKeepsTheChangesForTheNextSave) {
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("coins", 500);
    PlayerPrefs::DeleteKey("missing-is-fine");
    {
        RawStore other(dir.File());
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));  // another writer holds the store
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 500);
        // The write lock has to go before the retry, or the second Save would fail like the first.
        other.Exec("ROLLBACK");
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    RawStore raw(dir.File());
    // Read from the file, since GetInt gave 500 from memory even while the save was failing.
    EXPECT_EQ(raw.ValueOf("coins"), "500");
}

// No Save is called here: 3 and 7 survive only if each Open writes the outgoing store's pending
// changes first.
TEST_F(PlayerPrefsStore, OpeningAnotherFolderSavesAndClosesThePreviousStore) {
    TempDir other;
    PlayerPrefs::SetInt("level", 3);
    ASSERT_TRUE(PlayerPrefs::Open(other.Path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::SetInt("level", 7);
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    ASSERT_TRUE(PlayerPrefs::Open(other.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
}

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file that cannot be opened gives an empty string, so a missing ".corrupt" copy fails the
// comparison with the damaged bytes.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PlayerPrefsDamage, DamagedFileIsMovedAsideAndAFreshStoreTakesOver) {
    struct Case { const char* name; bool truncate; };
    for (auto c : {Case{"not a database", false}, Case{"cut short", true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.truncate) {
            ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
            for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("k" + std::to_string(i), std::string(2000, 'x'));
            ASSERT_TRUE(PlayerPrefs::Save());
            // Closing the last connection folds SQLite's log into the main file, so the cut hits
            // the real data. Half of some 400,000 bytes still starts with a valid header, so the
            // damage lies beyond what the first bytes can tell.
            PlayerPrefs::Close();
            fs::resize_file(dir.File(), fs::file_size(dir.File()) / 2);
        } else {
            WriteFile(dir.File(), "this is the player's old save, not a database");
        }
        // Taken before Open, which moves the file away.
        const std::string damaged = ReadFile(dir.File());

        LogCapture log;
        EXPECT_TRUE(PlayerPrefs::Open(dir.Path()));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("moved it aside"));
        EXPECT_EQ(ReadFile(dir.File() + ".corrupt"), damaged) << "the damaged bytes are kept, not deleted";

        PlayerPrefs::SetInt("coins", 5);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
        PlayerPrefs::Close();
    }
}

TEST(PlayerPrefsDamage, UnopenableFolderRunsInMemoryAndSaveReportsFailure) {
    TempDir dir;
    const std::string notAFolder = dir.Path() + "/file";
    WriteFile(notAFolder, "x");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(notAFolder));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetString("name", "Ann");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_FALSE(PlayerPrefs::Save()) << "nothing was written, so the save must not claim success";
    PlayerPrefs::Close();
}

// With flushes that wait, a flush's commit has landed when Flush returns, whatever the disk's
// pace: a fast-forwarded run that waits for its save takes the same frames every time.
TEST_F(PlayerPrefsStore, AWaitingFlushReturnsWithItsCommitLanded) {
    PlayerPrefs::SetFlushWaits(true);
    for (int i = 0; i < 20; ++i) {
        PlayerPrefs::SetString("k" + std::to_string(i), std::string(4096, static_cast<char>('a' + i % 26)));
        const uint64_t ticket = PlayerPrefs::Flush();
        ASSERT_NE(ticket, 0u);
        // Asked once, without polling: an empty result would mean that the flush returned before
        // its commit was decided.
        EXPECT_EQ(PlayerPrefs::CommitResult(ticket), std::optional<bool>(true)) << i;
    }
    PlayerPrefs::SetFlushWaits(false);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("k19"), std::string(4096, 't'));
}

// The writer keeps its statements and folds the log back only every few saves: across many
// saves, both waiting and handed over, the store must still read back the newest of every value,
// to this process and to another one, and the log must stay small between saves.
TEST_F(PlayerPrefsStore, ManySavesKeepTheNewestValuesAndABoundedLog) {
    const std::string wal = dir.File() + "-wal";
    // The length cycles from 7000 to 9800 bytes, so values grow and shrink between saves. The
    // number at the end tells apart rounds that share a letter: document(119) is 9800 times 'p',
    // then "119".
    auto document = [](int i) { return std::string(7000 + (i % 5) * 700, static_cast<char>('a' + i % 26)) + std::to_string(i); };
    for (int i = 0; i < 120; ++i) {
        PlayerPrefs::SetFlushWaits(i % 2 == 0);
        PlayerPrefs::SetString("GameState", document(i));
        PlayerPrefs::SetInt("clock_mark", i);
        if (i % 7 == 0) PlayerPrefs::SetString("key_" + std::to_string(i), std::to_string(i));
        // Round 7 deletes key_0, round 21 deletes key_14, and round 119 deletes key_112, so only
        // odd multiples of 7 are left at the end.
        if (i % 14 == 7) PlayerPrefs::DeleteKey("key_" + std::to_string(i - 7));
        if (i % 3 == 0) {
            ASSERT_TRUE(PlayerPrefs::Save()) << i;
        } else {
            const uint64_t ticket = PlayerPrefs::Flush();
            ASSERT_NE(ticket, 0u);
            while (!PlayerPrefs::CommitResult(ticket)) std::this_thread::yield();
            // The loop has already read this result once, so an answer must remain available after
            // it is first given.
            ASSERT_TRUE(*PlayerPrefs::CommitResult(ticket)) << i;
        }
        std::error_code ec;
        // The documents alone add up to over 840,000 bytes, so the log stays under 64 KiB only if
        // it is folded back along the way. A missing log fails too, as file_size then returns the
        // largest possible value.
        EXPECT_LT(fs::file_size(wal, ec), 64u * 1024) << i;
    }
    PlayerPrefs::SetFlushWaits(false);
    {
        RawStore raw(dir.File());
        ASSERT_TRUE(raw.Ok());
        EXPECT_EQ(raw.ValueOf("GameState"), document(119));
        EXPECT_EQ(raw.ValueOf("clock_mark"), "119");
        EXPECT_EQ(raw.ValueOf("key_119"), "119");
        EXPECT_FALSE(raw.ValueOf("key_112").has_value());
    }
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("GameState"), document(119));
    EXPECT_EQ(PlayerPrefs::GetInt("clock_mark"), 119);
    for (int i = 0; i < 120; i += 7) EXPECT_EQ(PlayerPrefs::HasKey("key_" + std::to_string(i)), i % 14 != 0) << i;
}
