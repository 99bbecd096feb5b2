/*
 * Answers the booster half of the delivery choice by asking the manager for the PassengerMagnet
 * booster.
 */
#include "train/mode/DeliveryModeProvider.h"

#include "economy/boosters/BoosterManager.h"

namespace Game::Runtime::Gameplay::GameMode {

bool DeliveryModeProvider::IsSuctionBoosterActive() const {
    return _boosterManager.IsHasBooster(Data::BoosterType::PassengerMagnet);
}

}  // namespace Game::Runtime::Gameplay::GameMode
