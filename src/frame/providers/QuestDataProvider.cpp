/*
 * Keeps the finished and running quests of the current location inside a map owned by the caller.
 * SetData borrows that map and finds the player stats that name the location; until then the key
 * is empty and records land in the provider's own spare map. A new quest goes from
 * GetQuestDataForCurrentLocation to OnStartQuest and then OnCompleteQuest, all three working
 * through Group0, which fills in missing sets. The progress readers only look records up, so
 * asking for progress creates nothing.
 */
#include "frame/providers/QuestDataProvider.h"

#include "frame/providers/GameDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "platform/core/Log.h"

#include <string_view>

namespace Game::Runtime::Data::Providers {

namespace {
// A quest id is its place in the list, "_", and its name; the name alone is unique in a list.
// An id without a number in front is all name.
std::string_view NameOf(std::string_view id) {
    const auto cut = id.find('_');
    // An id such as "_bridge" has nothing before the separator, and the digit check below would
    // pass on an empty number, so it is returned whole.
    if (cut == 0 || cut == std::string_view::npos) return id;
    for (char c : id.substr(0, cut))
        if (c < '0' || c > '9') return id;
    // "12_old_bridge" gives "old_bridge", since only the first "_" is cut at; "a1_bridge" has
    // already come back whole at its letter.
    return id.substr(cut + 1);
}
}  // namespace

QuestDataProvider::QuestDataProvider(Engine::Di::Container& container) : _container(container) {}

std::string QuestDataProvider::CurrentKey() const { return _playerStats ? _playerStats->CurrentLocationName : std::string(); }

void QuestDataProvider::SetData(std::optional<QuestMap>& map) {
    if (!map) map.emplace();
    SetData(*map);
}

void QuestDataProvider::SetData(QuestMap& map) {
    // Resolved before CurrentKey is asked, otherwise the first bind would seed the empty key and
    // not the location.
    _playerStats = &_container.Resolve<GameDataProvider>().PlayerStatsProvider();
    // Only the address is kept: the map has to outlive its use here, and what is written shows up
    // in the caller's save.
    _data = &map;
    const std::string key = CurrentKey();
    if (!_data->contains(key)) {
        OrderedMap<int32_t, LocationQuestsData> groups;
        groups[0] = LocationQuestsData{OrderedSet<std::string>{}, OrderedMap<std::string, QuestData>{}};
        _data->TryAdd(key, std::move(groups));
    }
}

// Adds an empty entry when the player has moved to a location that SetData did not seed.
OrderedMap<int32_t, LocationQuestsData>& QuestDataProvider::CurrentData() { return (*_data)[CurrentKey()]; }

LocationQuestsData& QuestDataProvider::Group0() {
    // A saved group may lack either set; once both are filled in here, callers can dereference
    // them without a check.
    auto& group = CurrentData()[0];
    if (!group.CompletedQuests) group.CompletedQuests.emplace();
    if (!group.CurrentQuests) group.CurrentQuests.emplace();
    return group;
}

// A list that moved its quests renumbers them; a saved record under the old number of the same
// quest is kept, moved to the new id.
void QuestDataProvider::TakeRenumberedRecord(LocationQuestsData& group, const std::string& questId) {
    const auto name = NameOf(questId);
    if (name == questId) return;
    auto sameQuest = [&](const std::string& saved) { return saved != questId && NameOf(saved) == name; };
    // Completed ids are searched first, so a quest finished under its old number is not offered
    // again.
    for (const auto& saved : *group.CompletedQuests)
        if (sameQuest(saved)) {
            Engine::Log::Info("[QuestDataProvider] completed quest '{}' is now '{}'", saved, questId);
            // The loop variable refers into the set, so the id is copied before the erase, and the
            // return keeps the loop from going on over a changed set.
            const std::string old = saved;
            group.CompletedQuests->erase(old);
            group.CompletedQuests->insert(questId);
            return;
        }
    for (const auto& [saved, data] : *group.CurrentQuests)
        if (sameQuest(saved)) {
            Engine::Log::Info("[QuestDataProvider] running quest '{}' is now '{}'", saved, questId);
            QuestData moved = data;
            // The id inside the record has to follow the key, or the record would still name the
            // old place in the list.
            moved.id = questId;
            const std::string old = saved;
            group.CurrentQuests->erase(old);
            group.CurrentQuests->TryAdd(questId, std::move(moved));
            return;
        }
}

bool QuestDataProvider::GetQuestDataForCurrentLocation(const std::string& questId, QuestData& record) {
    auto& group = Group0();
    // Only an id unknown to both sets starts the search by name: asked for "5_bridge" with
    // "3_bridge" saved, the old record moves to "5_bridge" and is then found below.
    if (!group.CompletedQuests->contains(questId) && !group.CurrentQuests->contains(questId))
        TakeRenumberedRecord(group, questId);
    if (group.CompletedQuests->contains(questId)) {
        record = QuestData{};
        return false;
    }
    if (auto* running = group.CurrentQuests->TryGet(questId)) {
        running->id = questId;
        record = *running;
        return false;
    }
    record = QuestData{};
    record.id = questId;
    return true;
}

QuestData& QuestDataProvider::OnStartQuest(const QuestData& record) {
    auto& group = Group0();
    // A record without an id is stored under the empty key.
    const std::string id = record.id.value_or("");
    if (auto* existing = group.CurrentQuests->TryGet(id)) {
        *existing = record;
        return *existing;
    }
    group.CurrentQuests->TryAdd(id, record);
    return *group.CurrentQuests->TryGet(id);
}

void QuestDataProvider::OnCompleteQuest(const std::string& questId) {
    auto& group = Group0();
    group.CurrentQuests->erase(questId);
    // A quest that was never started is accepted too, and completing one twice leaves a single
    // entry.
    group.CompletedQuests->insert(questId);
}

int32_t QuestDataProvider::GetCurrentLocationCompletedQuestsCount() const {
    const auto* groups = _data->TryGet(CurrentKey());
    if (!groups) return 0;
    const auto* group = groups->TryGet(0);
    if (!group || !group->CompletedQuests) return 0;
    return static_cast<int32_t>(group->CompletedQuests->size());
}

void QuestDataProvider::FillLocationProgressData(Gameplay::Locations::LocationProgressData& progress) const {
    progress.Completed = 0;
    progress.Points.clear();
    const auto* groups = _data->TryGet(CurrentKey());
    const auto* group = groups ? groups->TryGet(0) : nullptr;
    if (!group) return;

    const auto& gameData = _container.Resolve<GameDataProvider>();
    if (!gameData.HasBalance()) return;
    const auto& quests = gameData.CurrentQuestConfig().QuestConfigs;
    // Positions count from 1 and include empty places in the list: with a quest, a gap and an
    // UnlockBranch quest, the point is 3. Completed counts only ids found in this list, so saved
    // ids that the config no longer has are ignored.
    int32_t position = 0;
    for (const auto& quest : quests) {
        ++position;
        if (!quest) continue;
        if (quest->Type() == MainQuestType::UnlockBranch) progress.Points.push_back(position);
        if (group->CompletedQuests && group->CompletedQuests->contains(quest->id)) ++progress.Completed;
    }
}

}  // namespace Game::Runtime::Data::Providers
