/*
 * Defined here because the call needs the full TrainController type, which the header only
 * forward-declares.
 */
#include "composition/adapters/TrainUpgradeAdapter.h"

#include "train/TrainController.h"

namespace Game::Runtime::Boot {

int32_t TrainUpgradeAdapter::PassengerWagonCount() const { return _train.PassengerWagonCount(); }

}  // namespace Game::Runtime::Boot
