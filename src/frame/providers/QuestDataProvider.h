#pragma once
// Main-quest progress of every location instance (completed ids and running records, group 0
// only) and the progress points of the current location.
#include "frame/providers/LocationProgressData.h"
#include "frame/save/data/LocationQuestsData.h"
#include "platform/di/Container.h"

#include <optional>
#include <string>

namespace Game::Runtime::Data::Providers {

class PlayerStatsDataProvider;

class QuestDataProvider {
public:
    using QuestMap = OrderedMap<std::string, OrderedMap<int32_t, LocationQuestsData>>;

    explicit QuestDataProvider(Engine::Di::Container& container);

    // Keeps the saved map itself (created when the save has none).
    void SetData(std::optional<QuestMap>& map);
    void SetData(QuestMap& map);
    QuestMap& GetData() { return *_data; }
    OrderedMap<int32_t, LocationQuestsData>& CurrentData();

    // True with a fresh, not yet stored record for a quest seen for the first time; false with the
    // running record, or with an empty record for a completed quest. A record saved under another
    // number of the same quest name (the list was reordered since) is taken over by this id.
    bool GetQuestDataForCurrentLocation(const std::string& questId, QuestData& record);
    // Stores the record among the running quests and returns the stored record, which the quest
    // then edits in place (the save writes it from there).
    QuestData& OnStartQuest(const QuestData& record);
    void OnCompleteQuest(const std::string& questId);
    int32_t GetCurrentLocationCompletedQuestsCount() const;
    void FillLocationProgressData(Gameplay::Locations::LocationProgressData& progress) const;

private:
    std::string CurrentKey() const;
    LocationQuestsData& Group0();
    void TakeRenumberedRecord(LocationQuestsData& group, const std::string& questId);

    Engine::Di::Container& _container;
    PlayerStatsDataProvider* _playerStats = nullptr;
    QuestMap _empty;
    QuestMap* _data = &_empty;
};

}  // namespace Game::Runtime::Data::Providers
