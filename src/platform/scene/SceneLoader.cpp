/*
 * Creates scenes from registered builders and keeps each one paired with the container that serves
 * it. Load adds an entry to the shared list, Unload takes it out, and ContainerOf searches it.
 * Scenes made elsewhere have no entry, yet can be unloaded here as well, with no container to
 * dispose. The static state also holds the parent container and the load counters.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/async/Async.h"
#include "platform/core/Log.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {
// Owns the container but only points at the scene, which SceneManager creates and unloads.
struct LoadedScene {
    Scene* scene;
    std::unique_ptr<Di::Container> container;
};
struct LoaderState {
    std::map<std::string, SceneLoader::Builder, std::less<>> builders;
    std::vector<LoadedScene> loaded;
    Di::Container* app = nullptr;
    int loadCount = 0;
    int singleLoadCount = 0;
};
LoaderState& State() {
    static LoaderState state;
    return state;
}
}  // namespace

// Registering a name again replaces its builder.
void SceneLoader::Register(const std::string& name, Builder builder) { State().builders[name] = std::move(builder); }

bool SceneLoader::IsRegistered(std::string_view name) { return State().builders.find(name) != State().builders.end(); }

void SceneLoader::ClearRegistrations() { State().builders.clear(); }

void SceneLoader::SetAppContainer(Di::Container* container) { State().app = container; }

Di::Container* SceneLoader::ContainerOf(const Scene& scene) {
    for (auto& l : State().loaded)
        if (l.scene == &scene) return l.container.get();
    return nullptr;
}

int SceneLoader::LoadCount() { return State().loadCount; }

int SceneLoader::SingleLoadCount() { return State().singleLoadCount; }

void SceneLoader::Unload(Scene& scene) {
    auto& s = State();
    for (auto it = s.loaded.begin(); it != s.loaded.end(); ++it) {
        if (it->scene != &scene) continue;
        // The scope goes first: its services drop their subscriptions while the objects still exist.
        auto container = std::move(it->container);
        // The entry leaves the list before Dispose runs, so services shutting down no longer find
        // this scene through ContainerOf, and list changes they cause cannot disturb the iterator.
        // The local variable keeps the container alive until the scene is unloaded.
        s.loaded.erase(it);
        container->Dispose();
        SceneManager::UnloadScene(scene);
        return;
    }
    SceneManager::UnloadScene(scene);
}

// Goes from the newest entry to the oldest. Each Unload removes its entry, which ends the loop;
// the second pass takes the scenes that Load did not create.
void SceneLoader::UnloadAll() {
    while (!State().loaded.empty()) Unload(*State().loaded.back().scene);
    for (auto* scene : SceneManager::LoadedScenes())
        if (scene != &SceneManager::Persistent()) SceneManager::UnloadScene(*scene);
}

Scene& SceneLoader::Load(const std::string& name, LoadSceneMode mode) {
    auto& s = State();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) throw std::runtime_error("[SceneLoader] Unknown scene '" + name + "'");
    Builder builder = it->second;  // a builder may register scenes
    if (mode == LoadSceneMode::Single) UnloadAll();

    Scene& scene = SceneManager::CreateScene(name);
    SceneManager::SetActiveScene(&scene);
    s.loaded.push_back({&scene, std::make_unique<Di::Container>(s.app, name)});
    // Refers to the container on the heap, not to the list entry, so it stays valid if a builder
    // loads another scene and the list grows.
    Di::Container& container = *s.loaded.back().container;
    // Counted before the builder runs, so a load that throws later is included.
    ++s.loadCount;
    if (mode == LoadSceneMode::Single) ++s.singleLoadCount;

    scene.SetConstructing(true);
    try {
        SceneContext context{scene, container};
        builder(context);
        // Has to follow the builder, which makes the bindings, and precede the injection that
        // draws on them.
        container.Build(false);
        const auto roots = scene.RootObjects();
        for (auto* root : roots) container.InjectGameObject(*root);
    } catch (...) {
        // The flag is cleared on failure too, before the exception goes on to the caller.
        scene.SetConstructing(false);
        throw;
    }
    scene.SetConstructing(false);
    // Read again because injection may have added root objects since the first list was taken.
    const auto roots = scene.RootObjects();
    for (auto* root : roots) root->CompleteConstruction();
    container.Initialize();
    Log::Debug("[SceneLoader] Loaded '{}'", name);
    return scene;
}

// The name is taken by value because the coroutine resumes a frame later, when a caller's string
// may be gone.
Task<void> SceneLoader::LoadAsync(std::string name, LoadSceneMode mode) {
    co_await Async::NextFrame();
    Load(name, mode);
}

}  // namespace Engine
