/*
 * Unlocks passenger skins from the total delivered over all locations. Initialize checks once for
 * progress made earlier, then each delivery event repeats the check, and every check ends by
 * raising ProgressChanged.
 */
#include "customization/unlock/PassengersSkinUnlockSystem.h"

#include "frame/providers/LocationDataProvider.h"

namespace Game::Runtime::Gameplay::Customization {

PassengersSkinUnlockSystem::PassengersSkinUnlockSystem(SkinService& skinService, const Data::Configs::MainConfig& config,
                                                       Data::Providers::LocationDataProvider& locations)
    : _skinService(skinService), _collection(config.TrainItemsCollectionConfig), _locations(locations) {}

void PassengersSkinUnlockSystem::Initialize() {
    CheckIfCanUnlock();
    _deliveredSubscription = _locations.OnPassengersDelivered.Subscribe([this] { CheckIfCanUnlock(); });
}

// Summed by the provider on each call rather than kept here.
int64_t PassengersSkinUnlockSystem::GetTransported() const { return _locations.GetTotalDeliveredPassengers(); }

void PassengersSkinUnlockSystem::CheckIfCanUnlock() {
    // The sum walks every station of every location: only while a passenger skin is still locked.
    for (const auto* item : _collection.GetByCondition<Data::Configs::PassengersTransportedCondition>()) {
        if (_skinService.IsUnlocked(item->TrainId)) continue;
        const auto& condition = *item->UnlockCondition.As<Data::Configs::PassengersTransportedCondition>();
        // The threshold is inclusive: a total of 100 meets a count of 100, while 99 does not.
        if (GetTransported() >= condition.Count) _skinService.Unlock(item->TrainId);
    }
    // Raised even when nothing was unlocked, since the total may still have moved.
    ProgressChanged();
}

}  // namespace Game::Runtime::Gameplay::Customization
