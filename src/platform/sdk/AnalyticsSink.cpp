#include "platform/sdk/AnalyticsSink.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/SizeCappedFile.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AnalyticsRecorder.h"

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
    SizeCappedFile file;
};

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

void AnalyticsSink::SetFileEnabled(bool enabled) { State().fileEnabled = enabled; }

void AnalyticsSink::Write(std::string_view backend, std::string_view name, const Json::Value& params) {
    auto& state = State();
    for (auto* recorder : state.recorders)
        recorder->_lines.push_back({std::string(backend), std::string(name), params});
    if (!state.fileEnabled) return;
    const std::string path = FilePath();
    if (path.empty()) return;

    Json::Value line = Json::Value::object();
    line["t"] = Clock::UnixSeconds();
    line["backend"] = backend;
    line["name"] = name;
    line["params"] = params.is_null() ? Json::Value::object() : params;
    // Opened for each line and closed again, as events are rare: nothing holds the data folder
    // between them (a person may clear the file, the folder may go read-only).
    state.file.Open(path, MAX_FILE_BYTES);
    const bool written = state.file.AppendLine(line.dump(-1, ' ', false, Json::Value::error_handler_t::replace));
    state.file.Close();
    if (!written) {
        // One line per run is enough: the game goes on without its analytics file.
        if (!state.warned) Log::Warning("[Analytics] Cannot write {}", path);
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
