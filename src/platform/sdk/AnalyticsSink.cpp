#include "platform/sdk/AnalyticsSink.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/SizeCappedFile.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AnalyticsRecorder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Engine {
namespace {

struct SinkState {
    std::vector<AnalyticsRecorder*> recorders;
    bool fileEnabled = true;
    bool warned = false;
    std::string dataDir;  // the folder `path` was made for
    std::string path;
    SizeCappedFile file;
    // The file the open stream writes to: a line finds the path naming another (or none) when
    // someone cleared or moved the file meanwhile, and opens the path afresh.
    dev_t fileDevice = 0;
    ino_t fileInode = 0;
};

bool SameFile(const SinkState& state) {
    struct stat now {};
    return ::stat(state.path.c_str(), &now) == 0 && now.st_dev == state.fileDevice && now.st_ino == state.fileInode;
}

void OpenFile(SinkState& state) {
    state.file.Open(state.path, AnalyticsSink::MAX_FILE_BYTES);
    struct stat opened {};
    if (state.file.IsOpen() && ::stat(state.path.c_str(), &opened) == 0) {
        state.fileDevice = opened.st_dev;
        state.fileInode = opened.st_ino;
    } else {
        state.file.Close();
    }
}

SinkState& State() {
    static SinkState state;
    return state;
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
    if (!enabled) state.file.Close();
}

void AnalyticsSink::Close() { State().file.Close(); }

void AnalyticsSink::Write(std::string_view backend, std::string_view name, const Json::Value& params) {
    auto& state = State();
    for (auto* recorder : state.recorders)
        recorder->_lines.push_back({std::string(backend), std::string(name), params});
    if (!state.fileEnabled) return;
    const std::string& dir = Resources::DataDir();
    if (dir != state.dataDir) {
        state.file.Close();
        state.dataDir = dir;
        state.path = FilePath();
    }
    if (state.path.empty()) return;

    Json::Value line = Json::Value::object();
    line["t"] = Clock::UnixSeconds();
    line["backend"] = backend;
    line["name"] = name;
    line["params"] = params.is_null() ? Json::Value::object() : params;
    const std::string text = line.dump(-1, ' ', false, Json::Value::error_handler_t::replace);
    // Held open between lines, since play sends several a minute and opening the file for each
    // one cost a frame its time; every line is flushed as it is written, so the file is complete
    // at any moment. A file cleared or moved away meanwhile, or a failed write, has the next line
    // open the path afresh, as it was opened for every line before.
    if (state.file.IsOpen() && !SameFile(state)) state.file.Close();
    if (!state.file.IsOpen()) OpenFile(state);
    if (!state.file.AppendLine(text)) {
        state.file.Close();
        // One line per run is enough: the game goes on without its analytics file.
        if (!state.warned) Log::Warning("[Analytics] Cannot write {}", state.path);
        state.warned = true;
    }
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
