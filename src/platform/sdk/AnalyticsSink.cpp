#include "platform/sdk/AnalyticsSink.h"

#include "platform/core/Clock.h"
#include "platform/core/LineWriter.h"
#include "platform/core/Log.h"
#include "platform/core/SizeCappedFile.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AnalyticsRecorder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {
namespace {

// The file as the writer's thread keeps it: every line comes with the path it is meant for, so a
// line written after the data folder changed opens the new one, in line order. Jobs hold it, so a
// line still queued at exit finds it whatever is torn down first.
class AnalyticsFile {
public:
    void Append(const std::string& path, std::string_view text) {
        if (path != _path) {
            _file.Close();
            _path = path;
        }
        // Held open between lines, since play sends several a minute and opening the file for
        // each one cost a frame its time; every line is flushed as it is written, so the file is
        // complete at any moment. A file cleared or moved away meanwhile, or a failed write, has
        // the next line open the path afresh, as it was opened for every line before.
        if (_file.IsOpen() && !SameFile()) _file.Close();
        if (!_file.IsOpen()) Open();
        if (!_file.AppendLine(text)) {
            _file.Close();
            // One line per run is enough: the game goes on without its analytics file.
            if (!_warned) Log::Warning("[Analytics] Cannot write {}", _path);
            _warned = true;
        }
    }
    void Close() { _file.Close(); }

private:
    bool SameFile() const {
        struct stat now {};
        return ::stat(_path.c_str(), &now) == 0 && now.st_dev == _device && now.st_ino == _inode;
    }
    void Open() {
        _file.Open(_path, AnalyticsSink::MAX_FILE_BYTES);
        struct stat opened {};
        if (_file.IsOpen() && ::stat(_path.c_str(), &opened) == 0) {
            _device = opened.st_dev;
            _inode = opened.st_ino;
        } else {
            _file.Close();
        }
    }

    std::string _path;
    SizeCappedFile _file;
    // The file the open stream writes to: a line finds the path naming another (or none) when
    // someone cleared or moved the file meanwhile, and opens the path afresh.
    dev_t _device = 0;
    ino_t _inode = 0;
    bool _warned = false;
};

struct SinkState {
    std::vector<AnalyticsRecorder*> recorders;
    bool fileEnabled = true;
    std::string dataDir;  // the folder `path` was made for
    std::string path;
    std::shared_ptr<AnalyticsFile> file = std::make_shared<AnalyticsFile>();
};

SinkState& State() {
    static SinkState state;
    return state;
}

// Lets the file go once every line before is written.
void CloseFile(SinkState& state) {
    LineWriter::Shared().Post([file = state.file] { file->Close(); });
    LineWriter::Shared().Flush();
}

}  // namespace

std::string AnalyticsSink::FilePath() {
    const std::string& dir = Resources::DataDir();
    if (dir.empty()) return {};
    return (std::filesystem::path(dir) / FILE_NAME).string();
}

void AnalyticsSink::SetFileEnabled(bool enabled) {
    auto& state = State();
    state.fileEnabled = enabled;
    if (!enabled) CloseFile(state);
}

void AnalyticsSink::Close() { CloseFile(State()); }

void AnalyticsSink::Flush() { LineWriter::Shared().Flush(); }

void AnalyticsSink::Write(std::string_view backend, std::string_view name, Json::Value params) {
    auto& state = State();
    for (auto* recorder : state.recorders)
        recorder->_lines.push_back({std::string(backend), std::string(name), params});
    if (!state.fileEnabled) return;
    const std::string& dir = Resources::DataDir();
    if (dir != state.dataDir) {
        LineWriter::Shared().Post([file = state.file] { file->Close(); });
        state.dataDir = dir;
        state.path = FilePath();
    }
    if (state.path.empty()) return;

    Json::Value line = Json::Value::object();
    line["t"] = Clock::UnixSeconds();
    line["backend"] = backend;
    line["name"] = name;
    line["params"] = params.is_null() ? Json::Value::object() : std::move(params);
    // The line's value is made here, with the time of the call; its text is made, and put in the
    // file, on the writer's thread.
    LineWriter::Shared().Post([file = state.file, path = state.path, line = std::move(line)] {
        file->Append(path, line.dump(-1, ' ', false, Json::Value::error_handler_t::replace));
    });
}

void AnalyticsSink::Attach(AnalyticsRecorder* recorder) { State().recorders.push_back(recorder); }

void AnalyticsSink::Detach(AnalyticsRecorder* recorder) {
    auto& r = State().recorders;
    r.erase(std::remove(r.begin(), r.end(), recorder), r.end());
}

AnalyticsRecorder::AnalyticsRecorder() { AnalyticsSink::Attach(this); }
AnalyticsRecorder::~AnalyticsRecorder() { AnalyticsSink::Detach(this); }

std::vector<AnalyticsRecorder::Line> AnalyticsRecorder::Named(std::string_view name) const {
    std::vector<Line> out;
    for (const auto& line : _lines)
        if (line.Name == name) out.push_back(line);
    return out;
}

size_t AnalyticsRecorder::Count(std::string_view backend, std::string_view name) const {
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) {
        return l.Backend == backend && l.Name == name;
    }));
}

}  // namespace Engine
