#pragma once
// Catalogue of main quest kinds with their titles (designer reference; the game does not read it).
#include "frame/config/ConfigRecord.h"
#include "frame/types/MainQuestType.h"

namespace Game::Runtime::Data::Configs {

struct MainQuestTypeConfig {
    std::string name;
    MainQuestType _type = MainQuestType::VisitStation;
    std::string _title = "Come 1 once to station 0";
    std::string _titlePlural = "Come 1 once to station 0";

    MainQuestType Type() const { return _type; }
    const std::string& Title() const { return _title; }
    const std::string& TitlePlural() const { return _titlePlural; }
    bool IsNotPlural() const { return false; }

    RAILTRIP_FIELDS(MainQuestTypeConfig, name, _type, _title, _titlePlural)
};

struct MainQuestTypesConfig {
    std::vector<MainQuestTypeConfig> QuestTypes;

    RAILTRIP_FIELDS(MainQuestTypesConfig, QuestTypes)
};

}  // namespace Game::Runtime::Data::Configs
