#pragma once
// What the launcher needs of the game: the app-wide scope's bindings, the scenes, and the name of
// the boot scene the engine opens first.
#include "platform/di/Container.h"

#include <string>

namespace Game::Runtime::Boot {

class GameEntry {
public:
    static constexpr const char* BOOT_SCENE = "Boot";

    // Binds the app-wide scope (it lives for the whole run) and registers every scene.
    static void Install(Engine::Di::Container& appScope);
    // Whether the gameplay scene is writing a save or has one due (the launcher waits for it at quit).
    static bool IsSaving();
};

}  // namespace Game::Runtime::Boot
