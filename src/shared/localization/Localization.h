#pragma once
// The process-wide text table. The first request loads the "localization" and "quests" tables
// (CSV text assets with a header row of language codes) and chooses the display language once.
// A text missing in that language comes in English; a key with no text at all shows as "#key#".
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Localization {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "en";
    static constexpr std::string_view FILE_NAME = "localization";
    static constexpr std::string_view FILE_NAME_QUESTS = "quests";

    using LanguageTable = std::map<std::string, std::string, std::less<>>;

    static std::string Get(std::string_view key);
    static void Init();
    static void LoadCsv();
    // Merges the text asset "text/<fileName>.csv" into the table.
    static void LoadFile(std::string_view fileName);
    // Merges one table's text (the asset's whole content). Damage (binary bytes, no English
    // column where one is required, unbalanced quotes) is said in one line naming `source`; a
    // binary table is not read. The quests table may carry other languages only.
    static void LoadText(std::string_view text, std::string_view source = "text table", bool requireEnglish = true);
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    static std::string DetectSystemLanguage();
    static void SetLanguage(const std::string& code);
    static const std::string& CurrentLanguage();
    // Every text of a language; throws std::out_of_range for a language the table lacks.
    static const LanguageTable& GetLanguageAllSymbols(const std::string& code);

    // The device's language as a two-letter code ("fr", "ja", ...); the app sets it at start.
    // Until then the device counts as English.
    static void SetSystemLanguageSource(std::function<std::string()> source);
    // Back to the state of program start: nothing loaded, English (tests).
    static void Reset();
    // Changes whenever a text may have changed (a table loaded or merged, the language set, a
    // reset): a text kept from the table keeps this beside it.
    static uint64_t TextsVersion() { return _version; }

private:
    static inline std::map<std::string, LanguageTable, std::less<>> _table;
    static inline std::string _currentLanguage = std::string(DEFAULT_LANGUAGE);
    static inline bool _initialized = false;
    static inline std::function<std::string()> _systemLanguage;
    static inline uint64_t _version = 0;
};
