#pragma once
// A dam: once it is completed the reservoir behind it fills, its water rising into place.
#include "world/plots/AbsSpecialBuilding.h"

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class HooverDam final : public AbsSpecialBuilding {
public:
    Engine::GameObject* _water = nullptr;

protected:
    void OnCompleteBuild() override;
    void OnDestroy() override;
};

}  // namespace Game::Runtime::Gameplay::World
