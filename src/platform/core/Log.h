#pragma once
// The engine's log: levels, a bracketed component prefix in the text, and a capture for tests.
// A line longer than MaxLineBytes is cut in the middle, so no value (a name, a document) is ever
// written whole. A warning or error whose cause (its text with the numbers taken out) was printed
// before is counted instead of printed again; the count is printed at 10, 100, 1000... repeats
// and by FlushRepeats. The console and the file are written on the LineWriter's thread, in the
// order of the lines; captures see every line at once, on the caller's thread.
#include <fmt/format.h>

#include <cstdint>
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
    // Also append every line to this file (empty path: none). Past MaxFileBytes it moves to
    // "<path>.1" and starts anew, so a long-running game keeps at most two of them.
    // The file before is complete and closed when this returns.
    static void SetFile(const std::string& path);
    static constexpr uintmax_t MaxFileBytes = 1024 * 1024;
    // Waits until every line written so far is on the console and in the file. An error line
    // waits by itself.
    static void Flush();

    static constexpr size_t MaxLineBytes = 1024;
    // The line as it is written: cut in the middle (on a character boundary) when too long.
    static std::string Shorten(std::string_view text);
    // Prints the counts of repeats not yet reported and forgets every cause (the next run of a
    // test, or the end of a game run).
    static void FlushRepeats();
};

// Collects every line written while it lives; tests assert on it.
class LogCapture {
public:
    enum class Mode { All, Printed };
    // All: every line, repeats included. Printed: only what reaches the console and the file.
    explicit LogCapture(Mode mode = Mode::All);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    size_t Count(LogLevel level) const;
    bool Contains(std::string_view text) const;  // any line containing the text
    size_t CountContaining(std::string_view text) const;
    void Clear();

    // Used by the log as it writes.
    bool Printing() const { return _mode == Mode::Printed; }
    void Add(LogLevel level, std::string_view text);

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    Mode _mode = Mode::All;
};

}  // namespace Engine
