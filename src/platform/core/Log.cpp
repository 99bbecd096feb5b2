#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Engine {
namespace {
struct LogState {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
    std::ofstream file;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto* capture : s.captures) {
        std::lock_guard captureLock(capture->_mutex);
        capture->_entries.push_back({level, std::string(text)});
    }
    if (level >= s.consoleLevel) {
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        s.file << LevelName(level) << ": " << text << '\n';
        s.file.flush();
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
    std::lock_guard lock(State().mutex);
    return State().consoleLevel;
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [&](auto& e) { return e.Level == level; }));
}

bool LogCapture::Contains(std::string_view text) const { return CountContaining(text) > 0; }

size_t LogCapture::CountContaining(std::string_view text) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                             [&](auto& e) { return e.Text.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace Engine
