#pragma once
// Where the local analytics back-ends deliver: one JSON object a line in "analytics.jsonl" of the
// data folder, {"t": unix seconds, "backend": ..., "name": ..., "params": {...}}, readable by a
// person, and to any live AnalyticsRecorder. Nothing here ever reaches a real service. The line
// is made on the caller's thread and written on the LineWriter's: a recorder has it at once, the
// file after Flush.
#include "platform/data/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class AnalyticsRecorder;

class AnalyticsSink {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    // Past this the file moves to "analytics.jsonl.1" and a new one starts: the newest lines stay.
    static constexpr uintmax_t MAX_FILE_BYTES = 2 * 1024 * 1024;

    static void Write(std::string_view backend, std::string_view name, Json::Value params);
    // Waits until every line written so far is in the file (before the file is read back).
    static void Flush();
    // The file lines go to; empty when there is no data folder.
    static std::string FilePath();
    // On unless switched off; with it off only recorders see the lines.
    static void SetFileEnabled(bool enabled);
    // Lets the file go (at exit) once every line is in it; the next line opens it again.
    static void Close();

private:
    friend class AnalyticsRecorder;
    static void Attach(AnalyticsRecorder* recorder);
    static void Detach(AnalyticsRecorder* recorder);
};

}  // namespace Engine
