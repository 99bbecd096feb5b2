#pragma once
// A side quest order. The side-quest kinds add their own fields later; this holds the common ones.
#include "frame/config/ConfigRecord.h"
#include "frame/types/QuestChaaracterType.h"

namespace Game::Runtime::Data::Configs {

struct SideQuestData {
    bool IsActive = true;
    std::string Title;
    std::string Description;
    QuestChaaracterType Character = QuestChaaracterType::Builder;
    int32_t CoinRewardAmount = 100;

    RAILTRIP_FIELDS(SideQuestData, IsActive, Title, Description, Character, CoinRewardAmount)
};

}  // namespace Game::Runtime::Data::Configs
