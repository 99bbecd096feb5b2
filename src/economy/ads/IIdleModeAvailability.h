#pragma once
// Whether idle driving is open on this location, as the HUD's ad-button rotation reads it.
#include "platform/core/Event.h"

namespace Game::Runtime::Services::Economy {

class IIdleModeAvailability {
public:
    virtual ~IIdleModeAvailability() = default;
    virtual bool IsAvailable() const = 0;

    // Availability (or its explanation) may have changed.
    Engine::Event<> OnStateChange;
};

}  // namespace Game::Runtime::Services::Economy
