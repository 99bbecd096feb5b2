/*
 * Flattens each location's quest groups into a single group 0 and brings in the new name of the
 * hospital quest. Before that it logs a building report, which only reads the state, so the merge
 * does not depend on it. MapOfKey serves the report alone, turning the current location's key into
 * a map index.
 */
#include "frame/migrations/MigrationWorker_004.h"

#include "platform/core/Log.h"

#include <charconv>
#include <optional>

namespace Game::Runtime::Services::SaveLoad::Migration {

using Engine::Log;

namespace {

// "Desert" and "Desert_2" both name the Desert map.
std::optional<Data::LocationID> MapOfKey(const std::optional<std::string>& key) {
    if (!key) return std::nullopt;
    std::string_view name(*key);
    // Tried first, so a map name that itself holds an underscore is not cut.
    if (auto exact = Engine::ParseEnum<Data::LocationID>(name)) return exact;
    const auto cut = name.rfind('_');
    if (cut == std::string_view::npos) return std::nullopt;
    int cycle = 0;
    const auto digits = name.substr(cut + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cycle);
    // The whole tail has to be a number: Desert_2 passes, while Desert_, Desert_x and Desert_2b
    // give no map.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return Engine::ParseEnum<Data::LocationID>(name.substr(0, cut));
}

}  // namespace

void MigrationWorker_004::Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) {
    Log::Warning("Migrate004");
    ReportBuildings(config, state);
    MergeQuests(state);
    state.Version = 4;
}

// The old game refilled plot buildings here; none of that is saved, so only its report is left.
void MigrationWorker_004::ReportBuildings(const Data::Configs::MainConfig& config, const Data::GameStateData& state) {
    if (!state.Locations) return;
    const auto id = MapOfKey(state.CurrentLocation);
    const auto& maps = config.Level.Maps;
    if (!id || static_cast<int32_t>(*id) < 0 || static_cast<size_t>(*id) >= maps.size()) return;
    const auto& requirements = maps[static_cast<size_t>(*id)].OpenBuildingRequirements;
    for (const auto& [key, location] : *state.Locations) {
        const int32_t level = location.LocationLevel;
        if (level < 1 || level > static_cast<int32_t>(requirements.size())) continue;
        // With requirements 0, 3 and 5, level 3 has 3 below it and reports 3 filled; level 1 has a
        // withOwn of 0 and reports 2 locked; level 2 reports nothing.
        int64_t below = 0;
        for (int32_t i = 0; i < level - 1; ++i) below += requirements[static_cast<size_t>(i)];
        const int64_t withOwn = below + requirements[static_cast<size_t>(level - 1)];
        if (below >= 1)
            Log::Warning("Set filled {} buildings to fit stars count at the same level", below);
        else if (withOwn <= 0)
            Log::Warning("Set locked {} buildings to fit stars count at the same level", 2 - withOwn);
    }
}

void MigrationWorker_004::MergeQuests(Data::GameStateData& state) {
    if (!state.LocationQuests) return;
    const std::string oldName(HOSPITAL_QUEST_OLD_NAME);
    const std::string newName(HOSPITAL_QUEST_NEW_NAME);
    for (auto& [key, groups] : *state.LocationQuests) {
        Data::LocationQuestsData merged;
        auto& completed = merged.CompletedQuests.emplace();
        auto& running = merged.CurrentQuests.emplace();
        bool renamed = false;
        for (const auto& [group, quests] : groups) {
            if (quests.CompletedQuests) {
                for (const auto& id : *quests.CompletedQuests) completed.insert(id);
                // The old name stays in the set beside the new one. The flag spans all groups of a
                // location, so the rename happens at most once.
                if (!renamed && completed.contains(oldName)) {
                    completed.insert(newName);
                    renamed = true;
                }
            }
            if (quests.CurrentQuests) {
                for (const auto& [questKey, quest] : *quests.CurrentQuests) {
                    // The group's completed quests were handled first, so once the new name is
                    // completed, a running entry keeps its old key.
                    if (!renamed && questKey == oldName) {
                        running[newName] = quest;
                        renamed = true;
                    } else {
                        // A quest running in two groups keeps the record visited last.
                        running[questKey] = quest;
                    }
                }
            }
        }
        // The old groups may go only now, as the loop reads them by reference. A location without
        // groups also ends with group 0, its two collections present but empty.
        groups.clear();
        groups[0] = std::move(merged);
    }
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
