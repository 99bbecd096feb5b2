#include "frame/providers/QuestDataProvider.h"

#include "frame/providers/GameDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"

namespace Game::Runtime::Data::Providers {

QuestDataProvider::QuestDataProvider(Engine::Di::Container& container) : _container(container) {}

std::string QuestDataProvider::CurrentKey() const { return _playerStats ? _playerStats->CurrentLocationName : std::string(); }

void QuestDataProvider::SetData(std::optional<QuestMap>& map) {
    if (!map) map.emplace();
    SetData(*map);
}

void QuestDataProvider::SetData(QuestMap& map) {
    _playerStats = &_container.Resolve<GameDataProvider>().PlayerStatsProvider();
    _data = &map;
    const std::string key = CurrentKey();
    if (!_data->contains(key)) {
        OrderedMap<int32_t, LocationQuestsData> groups;
        groups[0] = LocationQuestsData{OrderedSet<std::string>{}, OrderedMap<std::string, QuestData>{}};
        _data->TryAdd(key, std::move(groups));
    }
}

OrderedMap<int32_t, LocationQuestsData>& QuestDataProvider::CurrentData() { return (*_data)[CurrentKey()]; }

LocationQuestsData& QuestDataProvider::Group0() {
    auto& group = CurrentData()[0];
    if (!group.CompletedQuests) group.CompletedQuests.emplace();
    if (!group.CurrentQuests) group.CurrentQuests.emplace();
    return group;
}

bool QuestDataProvider::GetQuestDataForCurrentLocation(const std::string& questId, QuestData& record) {
    auto& group = Group0();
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
    int32_t position = 0;
    for (const auto& quest : quests) {
        ++position;
        if (!quest) continue;
        if (quest->Type() == MainQuestType::UnlockBranch) progress.Points.push_back(position);
        if (group->CompletedQuests && group->CompletedQuests->contains(quest->id)) ++progress.Completed;
    }
}

}  // namespace Game::Runtime::Data::Providers
