/*
 * Offers the idle mode's variant for reading and an event for its change. Both checks go through
 * the virtual getter, so they follow whatever the implementer returns at that moment.
 */
#pragma once
// How idle mode is offered; the autopilot serves it.
#include "frame/remote/AutoModeVariant.h"
#include "platform/core/Event.h"

namespace Game::Runtime::Gameplay::GameMode {

class IAutoModeVariantProvider {
public:
    virtual ~IAutoModeVariantProvider() = default;
    virtual Data::AutoModeVariant AutoModeVariant() const = 0;
    bool IsVariantA() const { return AutoModeVariant() == Data::AutoModeVariant::A; }
    bool IsVariantB() const { return AutoModeVariant() == Data::AutoModeVariant::B; }

    // Raised by the implementer, with the new variant.
    Engine::Event<Data::AutoModeVariant> VariantChanged;
};

}  // namespace Game::Runtime::Gameplay::GameMode
