#pragma once
// The playing scene's services the scripted player asks for every frame. A scope's services live
// as long as the scope, and the scene's start binds each of them before it counts as started:
// one found is kept for the rest of that scene and looked for again in the next one.
#include "composition/GameStartup.h"
#include "frame/constants/GameConstants.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneLoader.h"

namespace Game::App {

// The gameplay scene's start while a gameplay scene is loaded, else null: looked up in the loaded
// "Game" scene's scope, which holds it from the scene's building until its unloading. Asked many
// times a frame, so a start found is kept while its scene keeps that scope and no scene has been
// loaded since (a later load may put another "Game" first); the scope leaves the loader's list
// before the scene unloads, and the handle reads null once the start is gone.
inline Runtime::Boot::GameStartup* LiveStartup() {
    struct Kept {
        Engine::Handle<Runtime::Boot::GameStartup> startup;
        const Engine::Scene* scene = nullptr;
        Engine::Di::Container* scope = nullptr;
        int loads = -1;
    };
    // Made once and kept for the program's life, like the handle in it.
    static Kept* kept = new Kept();
    if (auto* startup = kept->startup.Get(); startup && kept->loads == Engine::SceneLoader::LoadCount() &&
                                             Engine::SceneLoader::ContainerOf(*kept->scene) == kept->scope)
        return startup;
    auto* scene = Engine::SceneManager::GetSceneByName(Runtime::Data::GameConstants::Scene::GAME);
    auto* scope = scene ? Engine::SceneLoader::ContainerOf(*scene) : nullptr;
    auto* startup = scope ? scope->TryResolve<Runtime::Boot::GameStartup>() : nullptr;
    kept->startup = Engine::Handle<Runtime::Boot::GameStartup>(startup);
    kept->scene = scene;
    kept->scope = scope;
    kept->loads = Engine::SceneLoader::LoadCount();
    return startup;
}

// The playing scene's scope once its start is done; null before and between scenes.
inline Engine::Di::Container* PlayingScope() {
    auto* startup = LiveStartup();
    return startup && startup->IsInitialized() ? startup->Scope() : nullptr;
}

// The service T of the playing scene's scope, or null (asked again next time) while none is bound.
template <class T>
T* SceneService() {
    struct Kept {
        Engine::Handle<Runtime::Boot::GameStartup> startup;  // reads null once that scene is gone
        Engine::Di::Container* scope = nullptr;
        T* service = nullptr;
    };
    // Made once and kept for the program's life, like the handle in it.
    static Kept* kept = new Kept();
    auto* scope = PlayingScope();
    if (!scope) return nullptr;
    auto* startup = LiveStartup();
    if (!kept->service || kept->startup.Get() != startup || kept->scope != scope) {
        kept->service = scope->TryResolve<T>();
        kept->startup = startup;
        kept->scope = scope;
    }
    return kept->service;
}

}  // namespace Game::App
