#pragma once
// The units' emotion icons and quest actors' status widgets are the gameplay screen's; without a
// screen (a scope built without a HUD) none show.
#include "platform/core/Object.h"
#include "stations/units/IUnitWidgets.h"

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::UI {

class GameplayScreen;

class UnitWidgetsAdapter final : public Gameplay::Units::IUnitWidgets {
public:
    explicit UnitWidgetsAdapter(Engine::Di::Container& container);

    void ShowUnitEmotion(Gameplay::Units::UnitEmotionType type, Engine::Transform& target, const glm::vec3& offset) override;
    void TryReplaceEmotion(Gameplay::Units::UnitEmotionType type, Engine::Transform& target) override;
    void BindActorUnitView(Gameplay::Units::IActorView& view) override;

private:
    Engine::Handle<GameplayScreen> _screen;
};

}  // namespace Game::Runtime::UI
