#pragma once
// Scenes by name. A scene is built in code by its builder: it makes the scene's objects and binds
// the scene scope (a child of the app-wide scope). Loading then builds the scope, injects every
// object's Construct, wakes the objects and initialises the scope's services.
// Single mode replaces every loaded scene (their scopes are disposed first); additive adds one.
#include "platform/core/Scene.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class LoadSceneMode { Single, Additive };

struct SceneContext {
    Scene& scene;
    Di::Container& container;
};

class SceneLoader {
public:
    using Builder = std::function<void(SceneContext&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void ClearRegistrations();
    // Parent of every scene scope (the app-wide scope).
    static void SetAppContainer(Di::Container* container);

    // Loads at once; throws std::runtime_error naming an unknown scene (nothing is unloaded then).
    static Scene& Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // The awaitable form: the load happens at the next frame and the task completes when it is done
    // (a failure faults the task). Whoever awaits it from a scene being replaced must not touch that
    // scene's objects after the await.
    static Task<void> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static void Unload(Scene& scene);
    static void UnloadAll();  // every scene but the persistent one, scopes disposed
    static Di::Container* ContainerOf(const Scene& scene);
    // Number of loads so far (a reload of "Game" counts).
    static int LoadCount();
    // Of them, the loads that replaced every loaded scene: the starts of a new scene, not the
    // ones added beside it.
    static int SingleLoadCount();
};

}  // namespace Engine
