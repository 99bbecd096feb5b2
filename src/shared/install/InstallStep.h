#pragma once
// The steps in which the gameplay scene's installer calls each subsystem's Install, in the order
// it calls them. The scope is built in binding order, so a step is where a subsystem's bindings
// fall among the others': a subsystem binds in a step only what it bound there before.
namespace Game::Runtime::Installers {

enum class InstallStep {
    SaveLoad,       // the save, its loaders and the data providers
    Systems,        // the game systems, after the services and factories
    Presentation,   // the presenters of the windows
    Customization,  // the depot and the train's skins
    Autopilot,      // the driving modes, the autopilot's rules and the passengers' flights
    TapFever,
    TimeWarp,
    Leaderboard,
    Locations,      // the location slots and the progression chain, last
};

}  // namespace Game::Runtime::Installers
