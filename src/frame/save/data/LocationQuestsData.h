#pragma once
// Quest progress of one quest group of a location instance.
#include "frame/save/data/QuestData.h"

namespace Game::Runtime::Data {

struct LocationQuestsData {
    std::optional<OrderedSet<std::string>> CompletedQuests;
    std::optional<OrderedMap<std::string, QuestData>> CurrentQuests;  // by quest id

    bool operator==(const LocationQuestsData&) const = default;
    RAILTRIP_FIELDS(LocationQuestsData, CompletedQuests, CurrentQuests)
};

}  // namespace Game::Runtime::Data
