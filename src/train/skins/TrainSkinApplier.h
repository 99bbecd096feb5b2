/*
 * Initialize subscribes to the equip system, and each equipped id then reaches ApplyVisual, which
 * passes it to the head wagon; Dispose ends the subscription.
 */
#pragma once
// Re-skins the running train when the player equips a skin.
#include "frame/types/TrainId.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Gameplay::Customization {
class SkinEquipSystem;
}

namespace Game::Runtime::Gameplay::Train {

class TrainSkinApplier final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;

    TrainSkinApplier(Customization::SkinEquipSystem& equipSystem, Engine::Di::Container& container)
        : _equipSystem(equipSystem), _container(container) {}

    void Initialize() override;
    void Dispose() override { _subscription.Reset(); }

private:
    // Does nothing while there is no train or the train has no head.
    void ApplyVisual(Data::TrainId id);

    Customization::SkinEquipSystem& _equipSystem;
    // Kept so the train can be looked up at each equip, as it is bound later than this object may
    // be initialized.
    Engine::Di::Container& _container;
    Engine::Subscription _subscription;
};

}  // namespace Game::Runtime::Gameplay::Train
