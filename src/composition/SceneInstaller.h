#pragma once
// The builder of the gameplay scene "Game": makes the scene's objects and binds the gameplay
// scope in its fixed order (scene objects, save/load and data providers, services, factories,
// systems, presenters, then the customization, autopilot, tap-fever, time-warp and leaderboard
// groups). The scope is built anew at every load, so a location change starts from fresh
// instances while the app-wide state carries the data across.
#include "platform/scene/SceneLoader.h"

namespace Game::Runtime::Boot {

class SceneInstaller {
public:
    static void Build(Engine::SceneContext& context);

private:
    static void BindHierarchy(Engine::SceneContext& context);
    static void RegisterSaveLoadService(Engine::Di::Container& container);
    static void BindServices(Engine::Di::Container& container);
    static void BindFactories(Engine::Di::Container& container);
    static void BindSystems(Engine::Di::Container& container);
    static void BindPresentation(Engine::Di::Container& container);
    static void BindCustomization(Engine::Di::Container& container);
    static void BindAutopilot(Engine::Di::Container& container);
    static void BindTapFever(Engine::Di::Container& container);
    static void BindTimeWarp(Engine::Di::Container& container);
    static void BindLeaderboard(Engine::Di::Container& container);
};

}  // namespace Game::Runtime::Boot
