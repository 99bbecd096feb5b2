/*
 * Checks the text look-up from CSV file to returned string, and the generated key accessors built
 * on it. The table tests write CSV files to a temporary assets folder, choose a system language,
 * and then ask for a key, which loads the tables on first use. Tables and language are shared
 * global state, so Reset is needed before other files or another language take effect. The naming
 * tests compare the accessors with their keys and the key list, and a debug-only test runs against
 * the real assets.
 */
#include "shared/localization/LocKeys.h"
#include "shared/localization/Localization.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Text tables in a temporary assets folder; the real assets come back afterwards.
class LocalizationTables : public testing::Test {
protected:
    void SetUp() override {
        // The assets root is global, so it is remembered here and put back in TearDown.
        _savedRoot = Engine::Resources::AssetsRoot();
        // The random seed and the test name keep the folders of different tests apart.
        _root = fs::temp_directory_path() / ("railtrip_loc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_root / "text");
        Engine::Resources::SetAssetsRoot(_root.string());
        Localization::Reset();
        Localization::SetSystemLanguageSource(nullptr);
    }
    void TearDown() override {
        // Drops the texts loaded from the temporary files, so that a later test can't read them
        // from memory once the folder is gone.
        Localization::Reset();
        Localization::SetSystemLanguageSource(nullptr);
        Engine::Resources::SetAssetsRoot(_savedRoot);
        fs::remove_all(_root);
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps line ends and odd bytes exactly as given. The temporary stream closes
        // at the end of the statement, so the file is complete before any look-up.
        std::ofstream(_root / "text" / (name + ".csv"), std::ios::binary) << text;
    }
    void UseSystemLanguage(std::string code) {
        // The lambda keeps its own copy of the code, as it is called long after this function has
        // returned. Call this before the first look-up, since the language is settled when the
        // tables load.
        Localization::SetSystemLanguageSource([code] { return code; });
    }

    fs::path _root;
    std::string _savedRoot;
};

}  // namespace

// A quote switches quoting on or off and is itself dropped, wherever it stands in the cell. So
// a"b,c"d is one cell, ab,cd, and doubled quotes leave none behind. A quote left open swallows the
// commas up to the end of the line. An empty line is one empty cell, and spaces are kept at this
// stage.
TEST(LocalizationCells, SplitCsvLine) {
    using Cells = std::vector<std::string>;
    struct Case {
        const char* line;
        Cells cells;
    };
    for (const auto& c : std::vector<Case>{
             {"key,Hello", {"key", "Hello"}},
             {"", {""}},
             {"key,Hello,", {"key", "Hello", ""}},
             {"key,\"Hello, world\"", {"key", "Hello, world"}},
             {"key,\"say \"\"hi\"\"\"", {"key", "say hi"}},
             {"key,a\"b,c\"d", {"key", "ab,cd"}},
             {"key,\"open,never,closed", {"key", "open,never,closed"}},
             {"key,\"  padded  \"", {"key", "  padded  "}},
         }) {
        EXPECT_EQ(Localization::SplitCsvLine(c.line), c.cells) << c.line;
    }
}

TEST_F(LocalizationTables, LookupFallsBackToEnglishThenToTheKey) {
    Write("localization",
          "Key,en,fr\r\n"
          "hello,Hello,Bonjour\r\n"
          "only_en,Only English,\r\n"
          "comma,\"One, two\",\"  Un, deux  \"\r\n"
          "\r\n"
          "   \r\n"
          "single\r\n"
          "wide,Wide,Large,Extra,More\r\n"
          "twice,First,Premier\n"
          "twice,Second,Second FR\n");
    UseSystemLanguage("fr");
    EXPECT_EQ(Localization::Get("hello"), "Bonjour");
    EXPECT_EQ(Localization::CurrentLanguage(), "fr");
    EXPECT_EQ(Localization::Get("only_en"), "Only English");
    // The padding inside the quotes is gone, so trimming happens after the line has been split.
    EXPECT_EQ(Localization::Get("comma"), "Un, deux");
    // The header has two languages, so the cells beyond them are ignored.
    EXPECT_EQ(Localization::Get("wide"), "Large");
    // The later of two rows with the same key wins.
    EXPECT_EQ(Localization::Get("twice"), "Second FR");
    // A key with no cell after it counts as having no text at all, so it is looked up like an
    // unknown one.
    EXPECT_EQ(Localization::Get("single"), "#single#");
    EXPECT_EQ(Localization::Get("nobody_has_it"), "#nobody_has_it#");
    // The five are hello, only_en, comma, wide and twice; blank lines and the row without text add
    // nothing.
    EXPECT_EQ(Localization::GetLanguageAllSymbols("en").size(), 5u);
    EXPECT_THROW(Localization::GetLanguageAllSymbols("xx"), std::out_of_range);
}

TEST_F(LocalizationTables, QuestsTableOverridesLocalizationPerLanguage) {
    Write("localization", "Key,en,fr\nshared,Base,Base FR\n");
    Write("quests", "Key,en,fr\nshared,Quest,\nquest_only,Deliver {0} passengers,Livrez {0} passagers\n");
    UseSystemLanguage("fr");
    // The French cell in quests is empty, so it leaves the earlier French text in place, while the
    // English text of the same key is replaced.
    EXPECT_EQ(Localization::Get("shared"), "Base FR");
    EXPECT_EQ(Localization::GetLanguageAllSymbols("en").at("shared"), "Quest");
    EXPECT_EQ(Localization::Get("quest_only"), "Livrez {0} passagers");
}

TEST_F(LocalizationTables, SystemLanguageChoosesTheColumn) {
    struct Case {
        const char* system;
        const char* language;
    };
    for (auto [system, language] : std::vector<Case>{{"ja", "jp"},
                                                      {"ko", "kr"},
                                                      {"uk", "uk"},
                                                      {"de", "de"},
                                                      {"it", "en"},
                                                      {"zh", "en"},
                                                      {"en", "en"}}) {
        // Needed in every pass, because the tables and the chosen language otherwise stay as the
        // previous pass loaded them.
        Localization::Reset();
        // The row has English text alone, so "Hi" comes back in every language and CurrentLanguage
        // is what tells the cases apart.
        Write("localization", "Key,en,fr,de,es,uk,jp,kr,pl,pt,ru\nhi,Hi\n");
        UseSystemLanguage(system);
        EXPECT_EQ(Localization::Get("hi"), "Hi") << system;
        EXPECT_EQ(Localization::CurrentLanguage(), language) << system;
    }
}

TEST_F(LocalizationTables, HeaderOnlyFileAddsItsLanguageWithEnglishTexts) {
    Write("localization", "Key,en\nhi,Hi\n");
    Write("quests", "Key,pl\n");
    UseSystemLanguage("pl");
    Engine::LogCapture log;
    EXPECT_EQ(Localization::Get("hi"), "Hi");
    EXPECT_EQ(Localization::CurrentLanguage(), "pl");
    // Both files exist and the second one brings the "pl" column, so there is neither a missing
    // file nor a missing language to report.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(LocalizationTables, MissingFilesAndLanguagesWarnOnceAndFallBack) {
    Write("localization", "Key,en\nhi,Hi\n");
    UseSystemLanguage("ru");
    Engine::LogCapture log;
    EXPECT_EQ(Localization::Get("hi"), "Hi");
    EXPECT_EQ(Localization::Get("hi"), "Hi");  // loads once
    EXPECT_TRUE(log.Contains("Localization file 'quests' not found."));
    EXPECT_TRUE(log.Contains("Language 'ru' not found. Falling back to en"));
    // One for the missing file and one for the missing language. The second look-up adds no more,
    // as nothing is loaded again.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
}

TEST_F(LocalizationTables, AccessorsReadTheirKeyEveryTime) {
    Write("localization", "Key,en\nkm_h,km/h\n0_out_of_nitro_1_refill,{0}Empty{1}\n");
    EXPECT_EQ(LocKeys::KmH(), "km/h");
    EXPECT_EQ(LocKeys::OutOfNitro1Refill(), "{0}Empty{1}");
    // The key is absent, so the returned marker shows which key the accessor asks for.
    // Placeholders such as {0} come back unfilled.
    EXPECT_EQ(LocKeys::HoldToMoveTheTrain(), "#hold_to_move_the_train#");
    EXPECT_EQ(LocKeys::UpgradeTo0Level1(), "#upgrade_to_0_level_1#");
    EXPECT_EQ(LocKeys::Level0(), "#level_0#");
}

// Each part between underscores is capitalised and joined, and a leading "0_" is dropped. Zeros
// further in stay, so upgrade_to_0_level_1 becomes UpgradeTo0Level1.
TEST(LocKeysNaming, NamesFollowTheKeys) {
    // The keys that lose their leading "0_", and a few of the rest.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"StationIsReady", "0_station_is_ready"}, {"StationUpgraded", "0_station_upgraded"},
        {"Sec", "0_sec"}, {"Min", "0_min"}, {"M1S", "0_m_1_s"}, {"S", "0_s"}, {"GetIt", "0_get_it"},
        {"More", "0_more"}, {"H1M", "0_h_1_m"}, {"FreeA", "0_free_a"}, {"Noff", "0_noff"},
        {"Nlocation", "0_nlocation"}, {"L", "0_l"}, {"Nrequired", "0_nrequired"}, {"LNitro", "0_l_nitro"},
        {"OutOfNitro1Refill", "0_out_of_nitro_1_refill"}, {"GiftsCollected", "0_gifts_collected"},
        {"TransportPassengers1ToEarn", "0_transport_passengers_1_to_earn"},
        {"HoldToMoveTheTrain", "hold_to_move_the_train"}, {"Level0", "level_0"}, {"KmH", "km_h"},
        {"UpgradeTo0Level1", "upgrade_to_0_level_1"}, {"Get0X312Every031Hours", "get_0_x3_1_2_every_0_3_1_hours"},
    };
    std::map<std::string, std::string> byName;
    for (auto& e : LocKeys::All()) byName[std::string(e.Name)] = e.Key;
    for (auto& [name, key] : expected) EXPECT_EQ(byName[name], key) << name;

    int stripped = 0;
    for (auto& e : LocKeys::All()) stripped += e.Key.starts_with("0_") ? 1 : 0;
    // The table above lists all eighteen of these keys, so a new one should be added there as
    // well.
    EXPECT_EQ(stripped, 18);
    EXPECT_EQ(LocKeys::All().size(), 348u);
    // The map holds one entry per name, so a size equal to the number of keys means that no two
    // keys share a name.
    EXPECT_EQ(byName.size(), 348u) << "two keys give the same name";
}

TEST(LocKeysNaming, GeneratedAccessorsMatchTheKeyList) {
    std::ifstream list(std::string(RAILTRIP_ASSETS_DIR) + "/../tools/loc/lockeys.txt");
    ASSERT_TRUE(list) << "tools/loc/lockeys.txt";
    std::vector<std::string> keys;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') keys.push_back(line);
    std::vector<std::string> generated;
    for (auto& e : LocKeys::All()) generated.emplace_back(e.Key);
    // Compares whole lists, so the order must match too, not just the set of keys.
    EXPECT_EQ(generated, keys) << "regenerate with: cmake -P tools/loc/GenerateLocKeys.cmake";
}

#ifdef RAILTRIP_DEBUG
TEST(LocalizationAssets, EveryKeyHasEnglishText) {
    // Forces a fresh load from the real assets, and the Reset at the end keeps these texts from
    // the tests that follow.
    Localization::Reset();
    Localization::SetSystemLanguageSource(nullptr);
    Engine::LogCapture log;
    const auto& english = Localization::GetLanguageAllSymbols("en");
    for (auto& e : LocKeys::All()) EXPECT_TRUE(english.count(e.Key)) << "no English text for " << e.Key;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    Localization::Reset();
}
#endif

// A damaged table says so in one line; what can be read of it still is.
TEST_F(LocalizationTables, ADamagedTableSaysSoOnce) {
    struct Case {
        const char* name;
        std::string text;
        const char* says;     // in the one warning; empty: no warning
        const char* key;      // a key to look up afterwards
        const char* english;  // its text then
    };
    for (const auto& c : std::vector<Case>{
             {"sound", "Key,en,fr\nHELLO,Hello,Bonjour\n", "", "HELLO", "Hello"},
             {"quoted separators", "Key,en\nHELLO,\"Hello, you\"\n", "", "HELLO", "Hello, you"},
             {"unbalanced quotes", "Key,en\nHELLO,\"Hello\nBYE,Bye\"\"\"\nOK,Fine\n", "2 line(s) with an unbalanced quote (the first: line 2)",
              "OK", "Fine"},
             {"no English column", "Key,fr\nHELLO,Bonjour\n", "no English column", "HELLO", "#HELLO#"},
             {"binary", std::string("Key,en\nHELLO,Hel\0lo\n", 20), "not text", "HELLO", "#HELLO#"},
             {"not UTF-8", "Key,en\nHELLO,Hel\xff\xfelo\n", "not text", "HELLO", "#HELLO#"}}) {
        Localization::Reset();
        Write("localization", c.text);
        // A header is enough to avoid the warning about a missing quests file, which would break
        // the cases that expect none.
        Write("quests", "Key,en\n");
        Engine::LogCapture log;
        EXPECT_EQ(Localization::Get(c.key), c.english) << c.name;
        if (*c.says) {
            EXPECT_EQ(log.CountContaining("is damaged"), 1u) << c.name;
            EXPECT_TRUE(log.Contains(c.says)) << c.name;
            EXPECT_TRUE(log.Contains("localization.csv is damaged")) << c.name;
        } else {
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u) << c.name;
        }
        Localization::Get("ANOTHER");
        EXPECT_LE(log.CountContaining("is damaged"), 1u) << c.name << ": said once, not at every look-up";
    }
}
