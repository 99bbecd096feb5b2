#pragma once
// One incident of an event quest: its kind and the station it stands at. The first place of a
// quest is its default place, whose picture the event-quest windows show.
#include "frame/types/QuestCutsceneType.h"
#include "frame/types/StationID.h"
#include "platform/data/Record.h"

namespace Game::Runtime::Data::Configs {

struct EventPlace {
    QuestCutsceneType Type = QuestCutsceneType::Fire;
    Data::StationID StationID = Data::StationID::Airport;

    RAILTRIP_FIELDS(EventPlace, Type, StationID)
};

}  // namespace Game::Runtime::Data::Configs
