/*
 * Thin coroutines that pass a scene name to the engine's loader and finish when that load does.
 * Additive mode keeps the scenes already open, single mode replaces them.
 */
#include "shared/scenes/SceneService.h"

#include "frame/constants/GameConstants.h"
#include "platform/async/Async.h"
#include "platform/scene/SceneLoader.h"

namespace Game::Runtime::Services::Scenes {

// These are coroutines without members: the gameplay instance is disposed during its own load.
Engine::Task<void> SceneService::LoadNextGameLevelAsync() {
    co_await Engine::Async::WhenAll(LoadSceneAsync(std::string(Data::GameConstants::Scene::GAME)));
}

// The name comes by value because the caller's string may be gone while the coroutine is
// suspended.
Engine::Task<void> SceneService::LoadSceneAsync(std::string sceneName) {
    co_await Engine::SceneLoader::LoadAsync(std::move(sceneName), Engine::LoadSceneMode::Single);
}

Engine::Task<void> SceneService::LoadSceneAddictiveAsync(std::string sceneName) {
    co_await Engine::SceneLoader::LoadAsync(std::move(sceneName), Engine::LoadSceneMode::Additive);
}

Engine::Task<void> SceneService::UpLoadSceneAsync(std::string sceneName) {
    co_await Engine::SceneLoader::LoadAsync(std::move(sceneName), Engine::LoadSceneMode::Single);
}

}  // namespace Game::Runtime::Services::Scenes
