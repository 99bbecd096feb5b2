/*
 * Loads the showcase scene beside the active one and finds its TrainShowcase component. The first
 * LoadAsync starts Load, and callers that come in meanwhile await the same completion source. Load
 * records the component and the loaded flag, then completes that source. UnloadAsync lets a
 * pending load finish before it clears this state and unloads the scene.
 */
#include "customization/showcase/ShowcaseSceneLoader.h"

#include "customization/showcase/ShowcaseScene.h"
#include "customization/showcase/TrainShowcase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace Game::Runtime::Gameplay::Customization {

Engine::Task<TrainShowcase*> ShowcaseSceneLoader::LoadAsync() {
    if (_isLoaded) co_return _showcase;
    if (!_loading) {
        _loading.emplace();
        Load(*_loading).Forget();
    }
    // Copies share the state: a second caller waits for the same load.
    const auto pending = *_loading;
    co_return co_await pending.Task();
}

Engine::Task<void> ShowcaseSceneLoader::Load(Engine::CompletionSource<TrainShowcase*> done) {
    const auto life = _scope.Token();
    if (!Engine::SceneLoader::IsRegistered(SceneName)) ShowcaseScene::Register();
    // Taken before the await, because the active scene can change while the load runs.
    Engine::Scene* gameplay = Engine::SceneManager::ActiveScene();
    try {
        co_await Engine::SceneLoader::LoadAsync(SceneName, Engine::LoadSceneMode::Additive);
        // What the game spawns meanwhile belongs to the gameplay scene, not to the showcase.
        if (!life.IsCancellationRequested() && gameplay && Engine::SceneManager::GetSceneByName("Game") == gameplay)
            Engine::SceneManager::SetActiveScene(gameplay);
    } catch (...) {
        if (life.IsCancellationRequested()) co_return;
        _loading.reset();
        done.TrySetException(std::current_exception());
        co_return;
    }
    // The token is a local copy, so the test works even when the loader is gone; members may be
    // touched only after it.
    if (life.IsCancellationRequested()) {
        done.TrySetCanceled();
        co_return;
    }
    _isLoaded = true;
    _loading.reset();
    _showcase = nullptr;
    if (auto* scene = Engine::SceneManager::GetSceneByName(SceneName))
        for (auto* root : scene->RootObjects())
            if ((_showcase = root->GetComponentInChildren<TrainShowcase>(true))) break;
    // Comes last, so a resumed waiter finds the loaded state in place. The result is null when no
    // root holds the component.
    done.TrySetResult(_showcase);
}

Engine::Task<void> ShowcaseSceneLoader::UnloadAsync() {
    if (_loading) {
        const auto life = _scope.Token();
        const auto pending = *_loading;
        co_await pending.Task();
        if (life.IsCancellationRequested()) co_return;
    }
    if (!_isLoaded) co_return;
    _showcase = nullptr;
    _isLoaded = false;
    _loading.reset();
    if (auto* scene = Engine::SceneManager::GetSceneByName(SceneName)) Engine::SceneLoader::Unload(*scene);
    co_return;
}

}  // namespace Game::Runtime::Gameplay::Customization
