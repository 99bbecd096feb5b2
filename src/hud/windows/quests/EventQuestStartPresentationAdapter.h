/*
 * Gives the gates an interface object that holds nothing but a reference to the real presentation,
 * where the window and the pending answer live.
 */
#pragma once
// The HUD's EventQuestStartPresentation as the event quests' gates see it.
#include "flow/gates/IEventQuestStartPresentation.h"

namespace Game::Runtime::UI {

class EventQuestStartPresentation;

class EventQuestStartPresentationAdapter final : public Systems::IEventQuestStartPresentation {
public:
    explicit EventQuestStartPresentationAdapter(EventQuestStartPresentation& presentation)
        : _presentation(presentation) {}

    Engine::Task<void> Show(bool ready, int32_t timeSeconds, std::string title,
                            Data::Configs::EventPlace place) override;
    Engine::Task<UnlockGateResult> WaitForAction() override;
    void Hide() override;
    void Cancel() override;

private:
    // Not owned, so the presentation has to live longer than this adapter.
    EventQuestStartPresentation& _presentation;
};

}  // namespace Game::Runtime::UI
