/*
 * Puts the gates' interface in front of a presentation held by reference; the adapter keeps no
 * window, choice or other state of its own.
 */
#pragma once
// The HUD's EventQuestFailPresentation as the event quests' gates see it.
#include "flow/gates/IEventQuestFailPresentation.h"

namespace Game::Runtime::UI {

class EventQuestFailPresentation;

class EventQuestFailPresentationAdapter final : public Systems::IEventQuestFailPresentation {
public:
    explicit EventQuestFailPresentationAdapter(EventQuestFailPresentation& presentation)
        : _presentation(presentation) {}

    Engine::Task<void> ShowTime(std::string title, int32_t minutes, Data::Configs::EventPlace place) override;
    Engine::Task<void> ShowMiniGame(std::string title, Data::Configs::EventPlace place) override;
    Engine::Task<UnlockGateResult> WaitForAction() override;
    void Hide() override;

private:
    // Not owned: the presentation must outlive the adapter and the tasks obtained through it.
    EventQuestFailPresentation& _presentation;
};

}  // namespace Game::Runtime::UI
