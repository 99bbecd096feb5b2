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
// "Game" scene's scope, which holds it from the scene's building until its unloading.
inline Runtime::Boot::GameStartup* LiveStartup() {
    auto* scene = Engine::SceneManager::GetSceneByName(Runtime::Data::GameConstants::Scene::GAME);
    auto* scope = scene ? Engine::SceneLoader::ContainerOf(*scene) : nullptr;
    return scope ? scope->TryResolve<Runtime::Boot::GameStartup>() : nullptr;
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
