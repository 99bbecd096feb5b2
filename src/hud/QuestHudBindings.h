#pragma once
// What the quests and the stations ask of the HUD, bound to the HUD's own parts: the gameplay
// screen's quest side and unit widgets, the upgrade row's guidance, the rate-us window and the
// station info text. The adapters are made with the scope (a quest stopped while the scope is
// disposed may still ask for one); the gameplay screen and the HUD manager must be bound before.
#include "platform/di/Container.h"

namespace Game::Runtime::UI {

void BindQuestHud(Engine::Di::Container& container);

}  // namespace Game::Runtime::UI
