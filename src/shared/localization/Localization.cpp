#include "shared/localization/Localization.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <stdexcept>

namespace {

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

}  // namespace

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
    LoadCsv();
    SetLanguage(DetectSystemLanguage());
}

void Localization::LoadCsv() {
    _table.clear();
    LoadFile(FILE_NAME);
    LoadFile(FILE_NAME_QUESTS);
}

void Localization::LoadFile(std::string_view fileName) {
    const std::string path = "text/" + std::string(fileName) + ".csv";
    std::optional<std::string> text;
    if (Engine::Resources::Exists(path)) text = Engine::Resources::LoadText(path);
    if (!text) {
        Engine::Log::Warning("Localization file '{}' not found.", fileName);
        return;
    }
    LoadText(*text);
}

void Localization::LoadText(std::string_view text) {
    const auto lines = SplitLines(text);
    if (lines.size() < 2) return;

    const auto header = SplitCsvLine(lines[0]);
    std::vector<std::string> languages;
    for (size_t j = 1; j < header.size(); ++j) {
        languages.emplace_back(Trim(header[j]));
        _table.try_emplace(languages.back());
    }

    for (size_t i = 1; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        const auto cells = SplitCsvLine(lines[i]);
        if (cells.size() < 2) continue;
        const std::string key(Trim(cells[0]));
        for (size_t j = 1; j < cells.size() && j < header.size(); ++j) {
            const auto value = Trim(cells[j]);
            if (value.empty()) continue;  // that language falls back to English for this key
            _table[languages[j - 1]][key] = std::string(value);
        }
    }
}

std::vector<std::string> Localization::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    std::string cell;
    bool inQuotes = false;
    for (char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ',' && !inQuotes) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell.push_back(c);
        }
    }
    cells.push_back(std::move(cell));
    return cells;
}

std::string Localization::DetectSystemLanguage() {
    const std::string system = _systemLanguage ? _systemLanguage() : std::string(DEFAULT_LANGUAGE);
    // The table's columns use "jp" and "kr" where the system says "ja" and "ko".
    if (system == "ja") return "jp";
    if (system == "ko") return "kr";
    for (const char* code : {"fr", "de", "es", "uk", "pl", "pt", "ru"})
        if (system == code) return system;
    return std::string(DEFAULT_LANGUAGE);
}

void Localization::SetLanguage(const std::string& code) {
    if (_table.count(code)) {
        _currentLanguage = code;
        return;
    }
    Engine::Log::Warning("Language '{}' not found. Falling back to en", code);
    _currentLanguage = std::string(DEFAULT_LANGUAGE);
}

const std::string& Localization::CurrentLanguage() { return _currentLanguage; }

const Localization::LanguageTable& Localization::GetLanguageAllSymbols(const std::string& code) {
    Init();
    auto it = _table.find(code);
    if (it == _table.end()) throw std::out_of_range("[Localization] No texts for language '" + code + "'");
    return it->second;
}

void Localization::SetSystemLanguageSource(std::function<std::string()> source) {
    _systemLanguage = std::move(source);
}

void Localization::Reset() {
    _table.clear();
    _currentLanguage = std::string(DEFAULT_LANGUAGE);
    _initialized = false;
}
