#pragma once
// The engine's log: levels, a bracketed component prefix in the text, and a capture for tests.
#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
    LogLevel Level;
    std::string Text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...)); }

    // Lines below this level are not printed (captures still see everything).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // Also append every line to this file (empty path: none).
    static void SetFile(const std::string& path);
};

// Collects every line written while it lives; tests assert on it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    size_t Count(LogLevel level) const;
    bool Contains(std::string_view text) const;  // any line containing the text
    size_t CountContaining(std::string_view text) const;
    void Clear();

private:
    friend class Log;
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

}  // namespace Engine
