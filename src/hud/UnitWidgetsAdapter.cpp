/*
 * Passes unit widget requests straight on to the GameplayScreen that the constructor looks up once
 * in the container.
 */
#include "hud/UnitWidgetsAdapter.h"

#include "hud/GameplayScreen.h"
#include "platform/di/Container.h"

namespace Game::Runtime::UI {

UnitWidgetsAdapter::UnitWidgetsAdapter(Engine::Di::Container& container) : _screen(container.TryResolve<GameplayScreen>()) {}

void UnitWidgetsAdapter::ShowUnitEmotion(Gameplay::Units::UnitEmotionType type, Engine::Transform& target,
                                         const glm::vec3& offset) {
    // The handle is checked on each call here and in the methods below; when it yields null, the
    // request is dropped and not kept for later.
    if (auto* screen = _screen.Get()) screen->ShowUnitEmotion(type, target, offset);
}

void UnitWidgetsAdapter::TryReplaceEmotion(Gameplay::Units::UnitEmotionType type, Engine::Transform& target) {
    if (auto* screen = _screen.Get()) screen->TryReplaceEmotion(type, target);
}

void UnitWidgetsAdapter::BindActorUnitView(Gameplay::Units::IActorView& view) {
    if (auto* screen = _screen.Get()) screen->BindActorUnitView(view);
}

}  // namespace Game::Runtime::UI
