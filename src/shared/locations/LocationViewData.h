/*
 * Plain values for one menu entry, compared field by field; the defaults describe a locked
 * location without a name.
 */
#pragma once
// A location as a menu shows it.
#include "frame/config/ConfigRecord.h"

#include <cstdint>
#include <string>

namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations {

struct LocationViewData {
    // SelectLocatioManager puts the index in the configured map list here, not a LocationID value.
    int32_t Id = 0;
    Game::Runtime::Data::Configs::SpriteRef Preview;
    bool IsUnlocked = false;
    std::string LocationName;
    bool IsCurrentLocation = false;
    bool IsCompleted = false;
    bool IsComingSoon = false;

    bool operator==(const LocationViewData&) const = default;
};

}  // namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations
