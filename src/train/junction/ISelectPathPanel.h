#pragma once
// The junction panel as the train asks on it: one button per offered way; the caller awaits the
// way picked and may redraw the buttons while the choice is open. A switch to idle driving or
// HideIfShowing (the train reversing) ends the choice with the way kept from the last one.
#include "platform/async/Async.h"
#include "platform/core/Event.h"
#include "world/graph/PathViewData.h"

#include <vector>

namespace Game::Runtime::Gameplay::GameMode {
class IGameModeSwitcher;
}

namespace Game::Runtime::Gameplay::Train {

class ISelectPathPanel {
public:
    using PathViewData = World::PathViewData;

    // Lets the caller redraw the buttons while the choice is open.
    struct PathViewChangeCallback {
        Engine::Event<const std::vector<PathViewData>&> OnChange;
    };

    virtual ~ISelectPathPanel() = default;
    virtual void Construct(GameMode::IGameModeSwitcher& gameModeSwitcher) = 0;
    virtual Engine::Task<PathViewData> GetSelectedPathAsync(std::vector<PathViewData> data, PathViewChangeCallback* callback,
                                                            Engine::CancellationToken token = {}) = 0;
    virtual void HideIfShowing() = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
