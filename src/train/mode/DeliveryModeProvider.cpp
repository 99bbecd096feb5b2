#include "train/mode/DeliveryModeProvider.h"

#include "train/standins/BoosterManagerStandIn.h"

namespace Game::Runtime::Gameplay::GameMode {

bool DeliveryModeProvider::IsSuctionBoosterActive() const {
    return _boosterManager.IsHasBooster(Data::BoosterType::PassengerMagnet);
}

}  // namespace Game::Runtime::Gameplay::GameMode
