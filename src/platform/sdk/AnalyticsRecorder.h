#pragma once
// Collects every analytics line written while it lives, in order; tests assert on it.
#include "platform/data/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnalyticsRecorder {
public:
    struct Line {
        std::string Backend;  // "analytics", "attribution" or "revenue"
        std::string Name;
        Json::Value Params;
    };

    AnalyticsRecorder();
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    std::vector<Line> Named(std::string_view name) const;
    size_t Count(std::string_view backend, std::string_view name) const;
    void Clear() { _lines.clear(); }

private:
    friend class AnalyticsSink;
    std::vector<Line> _lines;
};

}  // namespace Engine
