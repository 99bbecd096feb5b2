#pragma once
// The welcome's skin offer over the train skins as they stand: the skin catalogue has no records
// yet, so no location offers its own skin; equipping goes to the train's skin service. The
// customization work puts the catalogue's look-up and the seen-marks here.
#include "flow/locations/ILocationSkinOffer.h"
#include "train/standins/SkinServiceStandIn.h"

namespace Game::Runtime::Boot {

class LocationSkinOfferAdapter final : public Systems::ILocationSkinOffer {
public:
    explicit LocationSkinOfferAdapter(Gameplay::Train::SkinServiceStandIn& skins) : _skins(skins) {}

    std::optional<Offer> FindOffer(Data::LocationID) override { return std::nullopt; }
    void Equip(int32_t trainId) override { _skins.Equip(trainId); }

private:
    Gameplay::Train::SkinServiceStandIn& _skins;
};

}  // namespace Game::Runtime::Boot
