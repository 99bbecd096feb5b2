/*
 * Serves texts by key from CSV tables with one column per language. The first lookup loads both
 * files into one shared table and then picks the system's language; a lookup tries the current
 * language, then the default one, then returns the key between # signs. Loading, switching and
 * resetting each raise the version number, so a number kept from before shows that texts may have
 * changed.
 */
#include "shared/localization/Localization.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The result is a view into the argument, so it lasts only as long as that text. A string of
// nothing but spaces gives an empty view.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view spaces = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(spaces);
    return s.substr(first, last - first + 1);
}

// Lines end at "\r\n" or "\n"; a lone "\r" stays in the line (and is trimmed off cells later).
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const auto lf = text.find('\n', start);
        // The rest after the last line feed is always added, even when empty: "a\n" gives "a" and
        // "", and an empty text gives one empty line.
        if (lf == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        size_t end = lf;
        if (end > start && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

// Text, as the tables are written: no zero bytes and well-formed UTF-8.
bool IsText(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0) return false;
        size_t extra = 0;
        // The lead byte tells how many continuation bytes follow, each of which must match
        // 10xxxxxx. C3 A9 passes: C3 asks for one more byte and A9 is one. C0, C1 and anything
        // above F4 are refused as lead bytes, and so is a sequence cut off by the end of the text.
        if (c < 0x80) extra = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2) extra = 1;
        else if ((c & 0xF0) == 0xE0) extra = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        for (size_t k = 1; k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

// An empty cell is never stored, so a missing translation is simply a key not found and falls
// through to the default language.
std::string Localization::Get(std::string_view key) {
    Init();
    if (auto lang = _table.find(_currentLanguage); lang != _table.end()) {
        if (auto it = lang->second.find(key); it != lang->second.end()) return it->second;
    }
    if (auto en = _table.find(DEFAULT_LANGUAGE); en != _table.end()) {
        if (auto it = en->second.find(key); it != en->second.end()) return it->second;
    }
    std::string missing;
    missing.reserve(key.size() + 2);
    missing.append("#").append(key).append("#");
    return missing;
}

void Localization::Init() {
    if (_initialized) return;
    // Set first: a text asked for while loading gets the placeholder rather than a second load.
    _initialized = true;
    // The tables come first, because SetLanguage accepts only a language that is already in them.
    LoadCsv();
    SetLanguage(DetectSystemLanguage());
}

// Both files fill the same table, so a key present in both takes its text from the quests file,
// which is read last.
void Localization::LoadCsv() {
    ++_version;
    _table.clear();
    LoadFile(FILE_NAME);
    LoadFile(FILE_NAME_QUESTS);
}

// A missing or unreadable file costs a warning only; the other file's texts still load.
void Localization::LoadFile(std::string_view fileName) {
    const std::string path = "text/" + std::string(fileName) + ".csv";
    std::optional<std::string> text;
    if (Engine::Resources::Exists(path)) text = Engine::Resources::LoadText(path);
    if (!text) {
        Engine::Log::Warning("Localization file '{}' not found.", fileName);
        return;
    }
    LoadText(*text, path, fileName == FILE_NAME);
}

// Merges one CSV text into the table without clearing it. The first line names the languages from
// its second column on, and each later line holds a key and its texts. Problems found in the rows
// are collected into one warning, and the rows are still loaded.
void Localization::LoadText(std::string_view text, std::string_view source, bool requireEnglish) {
    ++_version;
    if (!IsText(text)) {
        Engine::Log::Warning("[Localization] {} is damaged: it is not text (binary bytes); it is not read", source);
        return;
    }
    const auto lines = SplitLines(text);
    if (lines.size() < 2) return;

    std::vector<std::string> problems;
    const auto header = SplitCsvLine(lines[0]);
    std::vector<std::string> languages;
    for (size_t j = 1; j < header.size(); ++j) {
        languages.emplace_back(Trim(header[j]));
        // Keeps the texts an earlier file gave this language, and makes the language known even if
        // its column turns out empty.
        _table.try_emplace(languages.back());
    }
    if (requireEnglish && std::find(languages.begin(), languages.end(), DEFAULT_LANGUAGE) == languages.end())
        problems.push_back(fmt::format("no English column (\"{}\")", DEFAULT_LANGUAGE));

    size_t unbalanced = 0;
    size_t firstUnbalanced = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        // A quote left open swallows the separators after it: the row's cells are wrong.
        if (std::count(lines[i].begin(), lines[i].end(), '"') % 2 != 0 && unbalanced++ == 0) firstUnbalanced = i + 1;
        const auto cells = SplitCsvLine(lines[i]);
        if (cells.size() < 2) continue;
        const std::string key(Trim(cells[0]));
        // Bounded by both row and header: a short row leaves its last languages without a text,
        // and cells beyond the header are dropped. Cell 0 is the key, so cell j belongs to
        // languages[j - 1].
        for (size_t j = 1; j < cells.size() && j < header.size(); ++j) {
            const auto value = Trim(cells[j]);
            if (value.empty()) continue;  // that language falls back to English for this key
            _table[languages[j - 1]][key] = std::string(value);
        }
    }
    if (unbalanced > 0)
        problems.push_back(fmt::format("{} line(s) with an unbalanced quote (the first: line {})", unbalanced,
                                       firstUnbalanced));
    if (!problems.empty())
        Engine::Log::Warning("[Localization] {} is damaged: {}", source, fmt::join(problems, "; "));
}

// A quote only switches whether commas separate, and is itself never copied: a,"b,c",d gives the
// cells a, then b,c and then d. The text is cut into lines beforehand, so a quoted cell cannot
// hold a line break.
std::vector<std::string> Localization::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    std::string cell;
    bool inQuotes = false;
    for (char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ',' && !inQuotes) {
            cells.push_back(std::move(cell));
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // cell.
            cell.clear();
        } else {
            cell.push_back(c);
        }
    }
    cells.push_back(std::move(cell));
    return cells;
}

// Codes are compared whole, so one with a region such as "pt-BR" gets the default language, as
// does a missing source.
std::string Localization::DetectSystemLanguage() {
    const std::string system = _systemLanguage ? _systemLanguage() : std::string(DEFAULT_LANGUAGE);
    // The table's columns use "jp" and "kr" where the system says "ja" and "ko".
    if (system == "ja") return "jp";
    if (system == "ko") return "kr";
    for (const char* code : {"fr", "de", "es", "uk", "pl", "pt", "ru"})
        if (system == code) return system;
    return std::string(DEFAULT_LANGUAGE);
}

// Does not load the tables itself, so before the first load no code is found. The version rises
// even when the code is unknown or already current.
void Localization::SetLanguage(const std::string& code) {
    ++_version;
    if (_table.count(code)) {
        _currentLanguage = code;
        return;
    }
    Engine::Log::Warning("Language '{}' not found. Falling back to en", code);
    _currentLanguage = std::string(DEFAULT_LANGUAGE);
}

const std::string& Localization::CurrentLanguage() { return _currentLanguage; }

// The reference points into the shared table, so it must not be kept across LoadCsv or Reset,
// which clear it. Unlike Get, an unknown language throws here.
const Localization::LanguageTable& Localization::GetLanguageAllSymbols(const std::string& code) {
    Init();
    auto it = _table.find(code);
    if (it == _table.end()) throw std::out_of_range("[Localization] No texts for language '" + code + "'");
    return it->second;
}

// The source is asked only during initialisation, so a new one takes effect at the first load or
// at the next one after Reset.
void Localization::SetSystemLanguageSource(std::function<std::string()> source) {
    _systemLanguage = std::move(source);
}

// The next lookup loads the files and detects the language again; the system language source is
// kept.
void Localization::Reset() {
    ++_version;
    _table.clear();
    _currentLanguage = std::string(DEFAULT_LANGUAGE);
    _initialized = false;
}
