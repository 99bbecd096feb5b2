#pragma once
// The train as its upgrades see it: a seat upgrade that fills the last wagon couples a new car,
// made from the wagon template under the world root, injected like the start wagons.
#include "train/upgrades/ITrainUpgrade.h"

#include <functional>

namespace Game::Runtime::Gameplay::Train {
class TrainController;
}

namespace Game::Runtime::Boot {

class TrainUpgradeAdapter final : public Gameplay::UpgradeSystem::ITrainUpgrade {
public:
    // `makeWagon` adds one car to the train's tail (animated or not); false when none could be made.
    TrainUpgradeAdapter(Gameplay::Train::TrainController& train, std::function<bool(bool animated)> makeWagon)
        : _train(train), _makeWagon(std::move(makeWagon)) {}

    int32_t PassengerWagonCount() const override;
    void AddWagon(bool animated) override {
        if (_makeWagon) _makeWagon(animated);
    }

private:
    Gameplay::Train::TrainController& _train;
    std::function<bool(bool)> _makeWagon;
};

}  // namespace Game::Runtime::Boot
