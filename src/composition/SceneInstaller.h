#pragma once
// The builder of the gameplay scene "Game": makes the scene's objects and binds the gameplay
// scope in its fixed order (scene objects, save/load and data providers, services, factories,
// systems, presenters, then the customization, autopilot, tap-fever, time-warp and leaderboard
// groups). Each subsystem binds its own classes in its Install, called here step by step; this
// installer keeps the order, the adapters between subsystems and the classes whose constructors
// take a later subsystem's services. The scope is built anew at every load, so a location change starts from fresh
// instances while the app-wide state carries the data across.
#include "platform/scene/SceneLoader.h"

namespace Game::Runtime::Boot {

class SceneInstaller {
public:
    static void Build(Engine::SceneContext& context);

private:
    // The scene's objects: the sun, the camera, the canvases with the HUD, the start sequence and
    // the scene components the services find; their order is the scene's hierarchy.
    static void BindHierarchy(Engine::SceneContext& context);
    // The services, factories and systems: the scope creates, initialises, ticks and disposes its
    // services in binding order, and that order moves from one subsystem to another and back, so
    // each subsystem is called at each of its steps.
    static void BindServices(Engine::Di::Container& container);
    static void BindFactories(Engine::Di::Container& container);
    static void BindSystems(Engine::Di::Container& container);
    // The train's driving modes and tap fever, some of whose constructors take the economy's, the
    // HUD's, the tutorial's and the quests' services: those are bound here, where both sides are
    // known, in their place among the train's own bindings.
};

}  // namespace Game::Runtime::Boot
