/*
 * Saves one quest's progress as a 64-bit start value and a 32-bit current value; the id may be
 * absent.
 */
#pragma once
#include "frame/save/data/SaveRecord.h"

namespace Game::Runtime::Data {

struct QuestData {
    std::optional<std::string> id;
    int64_t StartValue = 0;
    int32_t CurrentValue = 0;

    bool operator==(const QuestData&) const = default;
    RAILTRIP_FIELDS(QuestData, id, StartValue, CurrentValue)
};

}  // namespace Game::Runtime::Data
