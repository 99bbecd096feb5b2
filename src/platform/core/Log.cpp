#include "platform/core/Log.h"

#include "platform/core/LineWriter.h"
#include "platform/core/SizeCappedFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <unordered_map>

namespace Engine {
namespace {
// The file is the writer thread's: it is opened, written and closed there, in line order. Every
// job holds it, so a line still queued at exit finds it whatever is torn down first.
struct LogFile {
    SizeCappedFile file;
};

struct LogState {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
    std::shared_ptr<LogFile> file = std::make_shared<LogFile>();
    bool hasFile = false;  // a path is set: lines go to the file too
    // Cause -> times it came again since it was printed (warnings and errors only).
    std::unordered_map<std::string, uint64_t> repeats;
};

// Bounds the memory a stream of distinct causes can take; past it new causes print as they come.
constexpr size_t MaxCauses = 4096;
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
// The same warning with other numbers in it (a frame time, a count, an index) is the same cause.
std::string CauseOf(LogLevel level, std::string_view text) {
    std::string cause(1, static_cast<char>('0' + static_cast<int>(level)));
    cause.reserve(text.size() + 1);
    // Digits that end a name ("Migrate001") are part of the name, not a number.
    bool inNumber = false;
    bool inName = false;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool digit = std::isdigit(u) != 0;
        if (digit && !inNumber && !inName) cause += '#';
        if (!digit || inName) cause += c;
        inNumber = digit && !inName;
        inName = std::isalpha(u) != 0 || (inName && digit);
    }
    return cause;
}

// Counts are printed at 10, 100, 1000... repeats.
bool IsCountStep(uint64_t n) {
    if (n < 10) return false;
    while (n >= 10 && n % 10 == 0) n /= 10;
    return n == 1;
}

void Print(LogState& s, LogLevel level, std::string_view text) {
    for (auto* capture : s.captures) {
        if (capture->Printing()) capture->Add(level, text);
    }
    const bool console = level >= s.consoleLevel;
    const bool toFile = s.hasFile;
    if (!console && !toFile) return;
    // One text for both: the console's line, whose line break the file adds itself.
    const std::string_view name = LevelName(level);
    std::string line;
    line.reserve(name.size() + 2 + text.size() + 1);
    line.append(name).append(": ").append(text).push_back('\n');
    LineWriter::Shared().Post([file = s.file, line = std::move(line), console, toFile] {
        if (console) std::fwrite(line.data(), 1, line.size(), stderr);
        if (toFile && file->file.IsOpen()) file->file.AppendLine(std::string_view(line).substr(0, line.size() - 1));
    });
}

void PrintRepeats(LogState& s, LogLevel level, std::string_view cause, uint64_t count) {
    Print(s, level, fmt::format("(the line \"{}\" came {} more times)", Log::Shorten(cause.substr(1)), count));
}

// Captures, repeats and the hand-over to the writer, under one lock so that every thread's lines
// reach the console and the file in the order the captures saw them.
void Record(LogLevel level, const std::string& text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto* capture : s.captures) {
        if (!capture->Printing()) capture->Add(level, text);
    }
    if (level >= LogLevel::Warning) {
        std::string cause = CauseOf(level, text);
        auto it = s.repeats.find(cause);
        if (it != s.repeats.end()) {
            if (IsCountStep(++it->second)) PrintRepeats(s, level, it->first, it->second);
            return;
        }
        if (s.repeats.size() < MaxCauses) s.repeats.emplace(std::move(cause), 0);
    }
    Print(s, level, text);
}

}  // namespace

std::string Log::Shorten(std::string_view text) {
    if (text.size() <= MaxLineBytes) return std::string(text);
    // Head and tail both: the end of a line often says what went wrong.
    auto boundary = [&](size_t at) {
        while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        return at;
    };
    const size_t head = boundary(MaxLineBytes * 3 / 4);
    const size_t tail = boundary(text.size() - MaxLineBytes / 5);
    return fmt::format("{}... [{} bytes cut] ...{}", text.substr(0, head), tail - head, text.substr(tail));
}

void Log::Write(LogLevel level, std::string_view rawText) {
    Record(level, Shorten(rawText));
    // An error is often the last thing a failing run says: it is on the console and in the file
    // before the caller goes on.
    if (level >= LogLevel::Error) Flush();
}

void Log::Flush() { LineWriter::Shared().Flush(); }

void Log::FlushRepeats() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        for (auto& [cause, count] : s.repeats) {
            if (count > 0 && !IsCountStep(count))
                PrintRepeats(s, static_cast<LogLevel>(cause[0] - '0'), cause, count);
        }
        s.repeats.clear();
    }
    // Counts of errors among them are out as an error line would be.
    Flush();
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
    {
        std::lock_guard lock(s.mutex);
        s.hasFile = !path.empty();
        LineWriter::Shared().Post([file = s.file, path] { file->file.Open(path, Log::MaxFileBytes); });
    }
    // The old file is complete and let go when this returns (it is read at exit, and by tests).
    Flush();
}

LogCapture::LogCapture(Mode mode) : _mode(mode) {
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

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    _entries.push_back({level, std::string(text)});
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace Engine
