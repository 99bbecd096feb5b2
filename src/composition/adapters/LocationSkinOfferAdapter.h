#pragma once
// The welcome's skin offer over the skin catalogue and the skin services: the location's own
// skin while it is owned, not worn and not looked at yet; equipping goes through the equip system.
#include "customization/SkinEquipSystem.h"
#include "customization/SkinNotificationSystem.h"
#include "customization/SkinService.h"
#include "flow/locations/ILocationSkinOffer.h"

namespace Game::Runtime::Boot {

class LocationSkinOfferAdapter final : public Systems::ILocationSkinOffer {
public:
    LocationSkinOfferAdapter(Gameplay::Customization::SkinService& skins, Gameplay::Customization::SkinEquipSystem& equip,
                             Gameplay::Customization::SkinNotificationSystem& notifications)
        : _skins(skins), _equip(equip), _notifications(notifications) {}

    std::optional<Offer> FindOffer(Data::LocationID location) override {
        const auto* item = _skins.Collection().GetByLocation(location);
        if (!item || !_skins.IsUnlocked(item->TrainId) || _skins.IsEquipped(item->TrainId) ||
            !_notifications.IsNotSeen(item->TrainId))
            return std::nullopt;
        return Offer{static_cast<int32_t>(item->TrainId), item->Icon};
    }
    void Equip(int32_t trainId) override { _equip.Equip(static_cast<Data::TrainId>(trainId)); }

private:
    Gameplay::Customization::SkinService& _skins;
    Gameplay::Customization::SkinEquipSystem& _equip;
    Gameplay::Customization::SkinNotificationSystem& _notifications;
};

}  // namespace Game::Runtime::Boot
