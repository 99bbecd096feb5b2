#include "frame/boot/GameEntry.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneLoader.h"

namespace Game::Runtime::Boot {

void GameEntry::Install(Engine::Di::Container& appScope) {
    (void)appScope;
    Engine::SceneLoader::Register(BOOT_SCENE, [](Engine::SceneContext&) {});
    Engine::SceneLoader::Register("Game", [](Engine::SceneContext&) {});
}

}  // namespace Game::Runtime::Boot
