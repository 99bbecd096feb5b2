/*
 * Lets callers read the active delivery type without knowing what decides it.
 */
#pragma once
#include "train/mode/GameMode.h"

namespace Game::Runtime::Gameplay::GameMode {

class IDeliveryModeProvider {
public:
    virtual ~IDeliveryModeProvider() = default;
    virtual DeliveryType ActiveDeliveryType() const = 0;
};

}  // namespace Game::Runtime::Gameplay::GameMode
