/*
 * Mirrors the save's completed quest lists in memory and turns differences into entries of the run
 * report. Each Observe call first compares the save with the copy from the last look, and only on
 * a difference rebuilds the copy and sorts new keys from known ones. The constructor registers a
 * callback that reads the result list through this, so the destructor takes the entry out before
 * the object is gone.
 */
#include "app/QuestsCompletedReport.h"

#include "frame/save/data/GameStateData.h"
#include "platform/host/RunReport.h"

namespace Game::App {

QuestsCompletedReport::QuestsCompletedReport() {
    Engine::RunReport::Add(Key, [this] {
        Engine::Json::Value ids = Engine::Json::Value::array();
        for (const auto& id : _completed) ids.push_back(id);
        return ids;
    });
}

QuestsCompletedReport::~QuestsCompletedReport() { Engine::RunReport::Remove(Key); }

// Ids are kept with their location instance, so the same id done in two locations counts twice.
std::vector<std::string> QuestsCompletedReport::Completed(const Runtime::Data::GameStateData& state) {
    std::vector<std::string> out;
    if (!state.LocationQuests) return out;
    for (const auto& [location, groups] : *state.LocationQuests)
        for (const auto& [group, data] : groups)
            if (data.CompletedQuests)
                for (const auto& id : *data.CompletedQuests) out.push_back(location + "\n" + id);
    return out;
}

// Must walk the lists in the same nesting as the rebuild in Observe, since pairs are matched by
// position.
bool QuestsCompletedReport::Unchanged(const Runtime::Data::GameStateData& state) const {
    size_t at = 0;
    if (state.LocationQuests)
        for (const auto& [location, groups] : *state.LocationQuests)
            for (const auto& [group, data] : groups)
                if (data.CompletedQuests)
                    for (const auto& id : *data.CompletedQuests) {
                        if (at >= _lastLook.size() || _lastLook[at].first != location || _lastLook[at].second != id)
                            return false;
                        ++at;
                    }
    // Catches a shortened list: with three pairs remembered and two matching ones left, at ends at
    // 2 and the save counts as changed.
    return at == _lastLook.size();
}

void QuestsCompletedReport::Observe(const Runtime::Data::GameStateData& state) {
    if (_hasBaseline && Unchanged(state)) return;
    _lastLook.clear();
    if (state.LocationQuests)
        for (const auto& [location, groups] : *state.LocationQuests)
            for (const auto& [group, data] : groups)
                if (data.CompletedQuests)
                    for (const auto& id : *data.CompletedQuests) _lastLook.emplace_back(location, id);
    for (const auto& key : Completed(state)) {
        // The insert runs before the baseline test, so the first look fills _seen without
        // reporting anything.
        if (!_seen.insert(key).second || !_hasBaseline) continue;
        _completed.push_back(key.substr(key.find('\n') + 1));
    }
    _hasBaseline = true;
}

}  // namespace Game::App
