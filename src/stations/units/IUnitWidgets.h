#pragma once
// What the units need of the HUD: emotion icons over a unit (three at most at a time, a fourth
// request is dropped) and a quest actor's status widget, placed over it until it is reclaimed.
// The gameplay screen serves both; the HUD binds it.
#include "stations/units/views/UnitEmotionType.h"

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Units {

class IActorView;

class IUnitWidgets {
public:
    virtual ~IUnitWidgets() = default;
    virtual void ShowUnitEmotion(UnitEmotionType type, Engine::Transform& target, const glm::vec3& offset) = 0;
    // The icon already over the target changes its face; without one nothing happens.
    virtual void TryReplaceEmotion(UnitEmotionType type, Engine::Transform& target) = 0;
    virtual void BindActorUnitView(IActorView& view) = 0;
};

}  // namespace Game::Runtime::Gameplay::Units
