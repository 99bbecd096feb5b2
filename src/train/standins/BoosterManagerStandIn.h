#pragma once
// The train's view of the timed boosters until the economy's booster manager exists: which
// booster runs and with what value. Tests and the development tools start and end them by hand.
#include "frame/providers/BoosterEvents.h"
#include "frame/types/BoosterType.h"
#include "platform/core/Event.h"

#include <map>

namespace Game::Runtime::Gameplay::Train {

class BoosterManagerStandIn : public Data::Providers::BoosterEvents {
public:
    using BoosterType = Data::BoosterType;

    // Value 1 and false when the booster does not run.
    bool TryGetBoostValue(float& value, BoosterType type) const;
    bool IsHasBooster(BoosterType type) const;

    void Activate(BoosterType type, float value, int32_t seconds = 60);
    void Deactivate(BoosterType type);

    // Raised when a booster starts, is extended or ends.
    Engine::Event<BoosterType> ChangeBoosterCollection;

private:
    std::map<BoosterType, float> _active;
};

}  // namespace Game::Runtime::Gameplay::Train
