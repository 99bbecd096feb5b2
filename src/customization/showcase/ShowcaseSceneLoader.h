#pragma once
// Loads the showcase scene next to the gameplay scene and unloads it; concurrent callers share
// one pending load.
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

#include <optional>

namespace Game::Runtime::Gameplay::Customization {

class TrainShowcase;

class ShowcaseSceneLoader {
public:
    static constexpr const char* SceneName = "TrainShowcase";

    ShowcaseSceneLoader() = default;
    ShowcaseSceneLoader(const ShowcaseSceneLoader&) = delete;
    // A load still running when the gameplay scene ends does not come back to this loader.
    ~ShowcaseSceneLoader() { _scope.Cancel(); }

    Engine::Task<TrainShowcase*> LoadAsync();
    Engine::Task<void> UnloadAsync();
    bool IsLoaded() const { return _isLoaded; }

private:
    Engine::Task<void> Load(Engine::CompletionSource<TrainShowcase*> done);

    std::optional<Engine::CompletionSource<TrainShowcase*>> _loading;
    bool _isLoaded = false;
    TrainShowcase* _showcase = nullptr;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Gameplay::Customization
