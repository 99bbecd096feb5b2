#pragma once
// Quest settings of a location (its start delay) and of a balance variant (its main quests and
// its side quests).
#include "frame/config/MainQuestConfig.h"
#include "frame/config/MainQuestTypesConfig.h"
#include "frame/config/SideQuestData.h"

namespace Game::Runtime::Data::Configs {

struct GameQuestConfig {
    struct MainQuest {
        float RunNextMainQuestTimeout = 60.0f;
        MainQuestTypesConfig TypesConfig;
        std::vector<MainQuestConfigPtr> QuestConfigs;  // in the order they run; entries may be empty

        RAILTRIP_FIELDS(MainQuest, RunNextMainQuestTimeout, TypesConfig, QuestConfigs)
    };

    struct SideQuest {
        int32_t StartNextSideQuestTime = 120;
        int32_t SkipQuestTimer = 300;
        std::vector<SideQuestDataPtr> Questes;  // entries may be empty

        RAILTRIP_FIELDS(SideQuest, StartNextSideQuestTime, SkipQuestTimer, Questes)
    };

    float StarQuestSystemDelay = 1.0f;
    MainQuest Main;
    SideQuest Side;

    RAILTRIP_FIELDS(GameQuestConfig, StarQuestSystemDelay, Main, Side)
};

}  // namespace Game::Runtime::Data::Configs
