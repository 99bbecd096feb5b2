#pragma once
// One side quest (an order) of a location's list. The list holds records of three kinds; in data
// each entry names its kind in "$type" (the record's class name).
#include "frame/config/ConfigRecord.h"
#include "frame/types/QuestChaaracterType.h"
#include "frame/types/SideQuestType.h"

#include <memory>
#include <string_view>

namespace Game::Runtime::Data::Configs {

struct SideQuestData {
    std::string id;  // the record's asset name: the order's title in analytics
    bool IsActive = true;
    std::string Title;
    std::string Description;
    QuestChaaracterType Character = QuestChaaracterType::Builder;
    int32_t CoinRewardAmount = 100;

    virtual ~SideQuestData() = default;
    virtual SideQuestType Type() const = 0;
    virtual bool IsCanAutoSkipQuest() const { return false; }

    // The "$type" of the record in data.
    virtual std::string_view KindName() const = 0;
    virtual Engine::Json::Value WriteJson() const = 0;
    virtual void ReadJson(const Engine::Json::Value& json, const Engine::Json::ReadOptions& options) = 0;

    RAILTRIP_FIELDS(SideQuestData, id, IsActive, Title, Description, Character, CoinRewardAmount)
};

using SideQuestDataPtr = std::shared_ptr<SideQuestData>;

// Makes a record of the named kind; empty for a kind the game does not know.
SideQuestDataPtr CreateSideQuestData(std::string_view kind);

}  // namespace Game::Runtime::Data::Configs

template <>
struct Engine::Json::Adapter<Game::Runtime::Data::Configs::SideQuestDataPtr> {
    static Value ToJson(const Game::Runtime::Data::Configs::SideQuestDataPtr& value);
    static void Populate(Game::Runtime::Data::Configs::SideQuestDataPtr& target, const Value& json,
                         const ReadOptions& options);
};
