#pragma once
// The welcome's skin offer over the train skins as they stand: the skin catalogue has no records
// yet, so no location offers its own skin and there is nothing to equip. The customization work
// puts the catalogue's look-up, the seen-marks and the equip system here.
#include "flow/locations/ILocationSkinOffer.h"

namespace Game::Runtime::Boot {

class LocationSkinOfferAdapter final : public Systems::ILocationSkinOffer {
public:
    std::optional<Offer> FindOffer(Data::LocationID) override { return std::nullopt; }
    void Equip(int32_t) override {}
};

}  // namespace Game::Runtime::Boot
