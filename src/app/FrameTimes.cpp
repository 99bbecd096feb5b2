/*
 * Sorts frame costs into play and load, then sums each group up as JSON. Add keeps the state
 * between frames: a changed scene count opens a load and a changed build count closes it, so
 * frames must be added in the order they ran.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace Game::App {

namespace {
double Round1(double v) { return std::round(v * 10.0) / 10.0; }
}  // namespace

FrameTimes::FrameTimes(size_t expectedFrames) { _play.reserve(expectedFrames); }

bool FrameTimes::Add(double us, double at, int32_t sceneStarts, int32_t builds) {
    if (sceneStarts != _sceneStarts) _loading = true;
    // Read before the build check, so the frame that builds still counts as load and only the next
    // one as play.
    const bool load = _loading;
    // Built in this frame: the next one plays.
    if (builds != _builds) _loading = false;
    _sceneStarts = sceneStarts;
    _builds = builds;
    (load ? _load : _play).emplace_back(us, at);
    return !load;
}

Engine::Json::Value FrameTimes::ToJson() const {
    Engine::Json::Value out = Engine::Json::Value::object();
    out["frames"] = static_cast<int64_t>(_play.size());
    if (!_play.empty()) {
        std::vector<double> sorted;
        sorted.reserve(_play.size());
        for (const auto& [us, at] : _play) sorted.push_back(us);
        std::sort(sorted.begin(), sorted.end());
        const auto over = std::count_if(sorted.begin(), sorted.end(), [](double us) { return us > BudgetUs; });
        // No averaging for an even count: four frames take index 2, the upper middle. For the 99th
        // percentile, 200 frames take index 198.
        out["median_us"] = Round1(sorted[sorted.size() / 2]);
        out["p99_us"] = Round1(sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)]);
        out["over_420us"] = static_cast<int64_t>(over);
        auto slowest = _play;
        // Sorts a copy, leaving _play in frame order; among equal costs the earlier frame stays
        // first.
        std::stable_sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        Engine::Json::Value list = Engine::Json::Value::array();
        for (size_t i = 0; i < std::min<size_t>(5, slowest.size()); ++i)
            list.push_back(Engine::Json::Value::array({Round1(slowest[i].first), Round1(slowest[i].second)}));
        out["slowest_us_at_s"] = list;
    }
    Engine::Json::Value load = Engine::Json::Value::object();
    load["frames"] = static_cast<int64_t>(_load.size());
    double total = 0.0;
    double worst = 0.0;
    for (const auto& [us, at] : _load) {
        total += us;
        worst = std::max(worst, us);
    }
    load["slowest_us"] = Round1(worst);
    load["total_ms"] = Round1(total / 1000.0);
    out["load"] = load;
    return out;
}

}  // namespace Game::App
