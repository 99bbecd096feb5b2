#pragma once
// The one-time free boosters of the HUD's ad buttons, as the game flow grants them.
#include "frame/types/BoosterType.h"

namespace Game::Runtime::Services::Economy {

class IFreeBoosterUses {
public:
    virtual ~IFreeBoosterUses() = default;
    virtual bool IsFreeUseBooster(Data::BoosterType type) const = 0;
    virtual void SetUsedBooster(Data::BoosterType type) = 0;
};

}  // namespace Game::Runtime::Services::Economy
