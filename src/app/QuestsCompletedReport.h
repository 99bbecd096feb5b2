#pragma once
// The run report's list of main quests completed during the run: the completed ids of every
// location instance as the save holds them when the run starts are the baseline, and each id
// completed after that is reported once, in the order it was seen.
#include "platform/data/Json.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Game::Runtime::Data {
struct GameStateData;
}

namespace Game::App {

class QuestsCompletedReport {
public:
    static constexpr const char* Key = "quests_completed_ids";

    QuestsCompletedReport();
    ~QuestsCompletedReport();

    // Once per frame: the first look takes the baseline, later looks note new completions.
    void Observe(const Runtime::Data::GameStateData& state);
    const std::vector<std::string>& CompletedIds() const { return _completed; }

private:
    static std::vector<std::string> Completed(const Runtime::Data::GameStateData& state);
    // Whether the save's completed lists read as they did at the last look (asked every frame;
    // compares in place, builds nothing).
    bool Unchanged(const Runtime::Data::GameStateData& state) const;

    bool _hasBaseline = false;
    // The last look's (location, id) pairs in the save's order.
    std::vector<std::pair<std::string, std::string>> _lastLook;
    std::set<std::string> _seen;
    std::vector<std::string> _completed;
};

}  // namespace Game::App
