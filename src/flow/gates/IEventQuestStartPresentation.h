#pragma once
// What the event-quest gates need of the start window: opened ready or counting down, answered
// Cancel (the action button, closing), Gems or Ads, closed, and a wait still open answered Cancel
// when a newer flow takes the window over. The HUD's presenter answers; the HUD binds it.
#include "frame/types/EventPlace.h"
#include "platform/async/Task.h"
#include "ui/presenters/UnlockGateResult.h"

#include <cstdint>
#include <string>

namespace Game::Runtime::Systems {

class IEventQuestStartPresentation {
public:
    virtual ~IEventQuestStartPresentation() = default;
    virtual Engine::Task<void> Show(bool ready, int32_t timeSeconds, std::string title,
                                    Data::Configs::EventPlace place) = 0;
    virtual Engine::Task<UI::UnlockGateResult> WaitForAction() = 0;
    virtual void Hide() = 0;
    virtual void Cancel() = 0;
};

}  // namespace Game::Runtime::Systems
