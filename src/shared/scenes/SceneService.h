#pragma once
// Awaitable scene loads for the game: the boot opens "Game" through it and a location change
// reloads "Game" through it. No state, so the app-wide and the gameplay instance behave alike.
#include "platform/async/Task.h"

#include <string>

namespace Game::Runtime::Services::Scenes {

class SceneService {
public:
    Engine::Task<void> LoadNextGameLevelAsync();
    Engine::Task<void> LoadSceneAsync(std::string sceneName);           // single mode
    Engine::Task<void> LoadSceneAddictiveAsync(std::string sceneName);  // additive mode
    Engine::Task<void> UpLoadSceneAsync(std::string sceneName);         // the engine's default: single
};

}  // namespace Game::Runtime::Services::Scenes
