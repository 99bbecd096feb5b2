#pragma once
// The train as its upgrades see it: how many passenger wagons it pulls, and coupling a new one.
#include <cstdint>

namespace Game::Runtime::Gameplay::UpgradeSystem {

class ITrainUpgrade {
public:
    virtual ~ITrainUpgrade() = default;
    virtual int32_t PassengerWagonCount() const = 0;
    virtual void AddWagon(bool animated) = 0;
};

}  // namespace Game::Runtime::Gameplay::UpgradeSystem
