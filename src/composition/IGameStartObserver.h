#pragma once
// What the start sequence tells whoever watches the run from outside the game (the launcher's run
// report): a location about to be set up, and play reached. Bound in the app-wide scope when
// someone watches; the game goes on the same without one.
#include <string_view>

namespace Game::Runtime::Boot {

class IGameStartObserver {
public:
    virtual ~IGameStartObserver() = default;
    // The location the start sequence sets up, once the saved state says which it is.
    virtual void OnLocationStarting(std::string_view location) = 0;
    // The location is built and its start steps are done: the fade-in and play follow, a frame
    // at a time. What came before, from the scene's load on, was its load.
    virtual void OnBuilt() = 0;
    // The start sequence reached play.
    virtual void OnPlaying() = 0;
};

}  // namespace Game::Runtime::Boot
