#pragma once
// What a passenger feels, shown as an icon over its head.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Gameplay::Units {

enum class UnitEmotionType : int32_t {
    Anger = 0,
    AngerSymbol = 1,
    Brows = 2,
    Crying = 3,
    Frowning = 4,
    Happy = 5,
    Horror = 6,
    Nauseated = 7,
    Neutral = 8,
    Sad = 9,
    Skull = 10,
    Unamused = 11,
};
RAILTRIP_ENUM_NAMES(UnitEmotionType, Anger, AngerSymbol, Brows, Crying, Frowning, Happy, Horror, Nauseated, Neutral, Sad,
                    Skull, Unamused)

}  // namespace Game::Runtime::Gameplay::Units
