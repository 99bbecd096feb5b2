#pragma once
// The steps in which the gameplay scene's installer calls each subsystem's Install, in the order
// it calls them (a step that several subsystems have is called for each in turn). The scope is
// built in binding order, so a step is where a subsystem's bindings fall among the others': a
// subsystem binds in a step only what it bound there before.
//
// The steps are fine-grained because their order is the scope's: each service is made,
// initialised, ticked and disposed in binding order, so a subsystem whose services sit between
// another's keeps a step on each side (the shared services before and after the save's scheduler,
// the economy's on both sides of the quests').
namespace Game::Runtime::Installers {

enum class InstallStep {
    // The scene's objects, in the order of its hierarchy.
    MainCamera,      // the main camera's holder
    HudObjects,      // the HUD's canvases, screens and the consent notice
    HudManager,      // the HUD's manager, after the start sequence
    UiInput,         // the UI's touch tester on the HUD canvas
    HudScreens,      // the gameplay screen, its quest area and progress HUD, the pop-ups
    WorldObjects,    // the world's tag and the camera rig
    TutorialArrow,   // the tutorial's 3D arrow
    DevPanel,        // the development panel
    InputHandler,    // the touch input
    Audio,           // the sound manager
    // The scope's services.
    SaveLoad,        // the save, its loaders and the data providers
    Scenes,          // the scene loads, the entities' ticks and the player's time
    Upgrades,        // the train's upgrades
    Tutorial,        // the tutorial with its steps
    Purchases,       // the store
    Windows,         // the windows' manager and the HUD's event mediator
    TrainServices,   // the train's stats, navigation and driving input
    AdsAndBoosters,  // the ads' manager and the boosters
    Quests,          // the quests and what they show
    Progression,     // the stations' progression
    Arrows,          // the world's quest arrows
    AdsAdapter,      // the ads' adapter
    Capacity,        // the train's added capacity
    Welcome,         // the greeting of a location
    Saving,          // the periodic save
    Connectivity,    // the network's state
    Nitro,           // the train's nitro
    Wallet,          // the currencies, the features, the offers and the prices
    Factories,       // the factories, after the services
    EconomySystems,  // the economy's systems: wallets, rewards, store, shop, offers, profit multipliers
    Systems,         // the flow's and the depot's systems
    StatModifiers,   // the train's stat modifiers, after the depot's systems
    Presentation,    // the presenters of the windows
    Customization,   // the depot and the train's skins
    Skins,           // the train's skins, after the depot's
    DrivingModes,    // the driving modes' switch, the nitro and the autopilot's context
    Autopilot,       // the autopilot's rules, the nitro's views and the passengers' flights
    DeliveryMode,    // the delivery mode's provider
    TapFever,
    TapFeverPlay,    // the tap fever's controller, availability, pause and energy indicator
    TimeWarp,
    Leaderboard,
    Locations,       // the location slots and the progression chain, last
};

}  // namespace Game::Runtime::Installers
