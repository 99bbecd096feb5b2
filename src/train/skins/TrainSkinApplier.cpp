#include "train/skins/TrainSkinApplier.h"

#include "customization/SkinEquipSystem.h"
#include "platform/di/Container.h"
#include "train/TrainController.h"
#include "train/wagons/HeadWagonController.h"

namespace Game::Runtime::Gameplay::Train {

void TrainSkinApplier::Initialize() {
    _subscription = _equipSystem.SkinEquipped.Subscribe([this](Data::TrainId id) { ApplyVisual(id); });
}

void TrainSkinApplier::ApplyVisual(Data::TrainId id) {
    // The train is bound once the start sequence has spawned it.
    auto* train = _container.TryResolve<TrainController>();
    if (!train || !train->HasHead()) return;
    train->Head().ApplySkin(id);
}

}  // namespace Game::Runtime::Gameplay::Train
