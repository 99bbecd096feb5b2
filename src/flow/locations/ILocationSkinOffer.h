#pragma once
// What the welcome of a new location needs of the train skins: the location's own skin when it
// is unlocked, not equipped and not seen yet, and equipping it. The composition binds it over the
// skin catalogue and the skin services.
#include "frame/config/ConfigRecord.h"
#include "frame/types/LocationID.h"

#include <cstdint>
#include <optional>

namespace Game::Runtime::Systems {

struct ILocationSkinOffer {
    struct Offer {
        int32_t TrainId = 0;
        Data::Configs::SpriteRef Icon;
    };
    virtual ~ILocationSkinOffer() = default;
    virtual std::optional<Offer> FindOffer(Data::LocationID location) = 0;
    virtual void Equip(int32_t trainId) = 0;
};

}  // namespace Game::Runtime::Systems
