#pragma once
// The boot scene: its one object carries AppStartup; the boot scope holds the loading screen.
#include "platform/scene/SceneLoader.h"

namespace Game::Runtime::Boot {

class BootInstaller {
public:
    static void Build(Engine::SceneContext& context);
    static void AddConsentNotice();
};

}  // namespace Game::Runtime::Boot
