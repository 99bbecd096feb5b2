#pragma once
// What the event-quest gates need of the fail window: opened for a run out of time or a lost mini
// game, answered Gems, Ads or Cancel, and closed. The HUD's presenter answers; the HUD binds it.
#include "frame/types/EventPlace.h"
#include "platform/async/Task.h"
#include "ui/presenters/UnlockGateResult.h"

#include <cstdint>
#include <string>

namespace Game::Runtime::Systems {

class IEventQuestFailPresentation {
public:
    virtual ~IEventQuestFailPresentation() = default;
    virtual Engine::Task<void> ShowTime(std::string title, int32_t minutes, Data::Configs::EventPlace place) = 0;
    virtual Engine::Task<void> ShowMiniGame(std::string title, Data::Configs::EventPlace place) = 0;
    virtual Engine::Task<UI::UnlockGateResult> WaitForAction() = 0;
    virtual void Hide() = 0;
};

}  // namespace Game::Runtime::Systems
