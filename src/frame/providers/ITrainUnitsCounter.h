#pragma once
// The passengers on board the train now, as the save records them. The train's stat service
// serves it; without one the saved count stays as it was.
#include <cstdint>

namespace Game::Runtime::Data::Providers {

class ITrainUnitsCounter {
public:
    virtual ~ITrainUnitsCounter() = default;
    virtual int32_t UnitsCount() const = 0;
};

}  // namespace Game::Runtime::Data::Providers
