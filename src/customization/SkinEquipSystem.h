#pragma once
// The one way to change the equipped skin; says so when it changed.
#include "customization/SkinService.h"

namespace Game::Runtime::Gameplay::Customization {

class SkinEquipSystem {
public:
    explicit SkinEquipSystem(SkinService& skinService) : _skinService(skinService) {}

    TrainId Equipped() const { return _skinService.Equipped(); }
    // Nothing when it is equipped already; callers equip only owned skins.
    void Equip(TrainId id) {
        if (id == _skinService.Equipped()) return;
        _skinService.SetEquipped(id);
        SkinEquipped(id);
    }

    Engine::Event<TrainId> SkinEquipped;

private:
    SkinService& _skinService;
};

}  // namespace Game::Runtime::Gameplay::Customization
