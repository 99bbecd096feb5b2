#pragma once
// Makes the idle toggle of a variant on the gameplay screen (the HUD knows where and how).
#include "frame/remote/AutoModeVariant.h"
#include "train/nitro/INitroToggleView.h"

namespace Game::Runtime::Gameplay::GameMode::Nitro {

class INitroViewFactory {
public:
    virtual ~INitroViewFactory() = default;
    // None, with one log line, when the toggle cannot be made.
    virtual INitroToggleView* Create(Data::AutoModeVariant variant) = 0;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Nitro
