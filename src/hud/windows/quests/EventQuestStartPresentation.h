#pragma once
// Opens the event-quest start window as an ordinary request and turns its buttons into an
// awaited answer: the action button and closing answer Cancel, a gem button Gems, an ad button
// Ads. Every wait takes a fresh answer, so the window can be asked again after a failed payment.
#include "flow/gates/IEventQuestStartPresentation.h"
#include "frame/types/EventPlace.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "ui/presenters/UnlockGateResult.h"
#include "ui/presenters/WindowChoice.h"

#include <string>

namespace Game::Runtime::UI {

class EventQuestStartWindow;
class WindowManager;

class EventQuestStartPresentation final : public Systems::IEventQuestStartPresentation {
public:
    explicit EventQuestStartPresentation(WindowManager& windowManager) : _windowManager(windowManager) {}
    ~EventQuestStartPresentation() { _scope.Cancel(); }

    Engine::Task<void> Show(bool ready, int32_t timeSeconds, std::string title, Data::Configs::EventPlace place) override;
    Engine::Task<UnlockGateResult> WaitForAction() override { return _choice.WaitForAction(); }
    void Hide() override;
    // Answers a wait still open on the window with Cancel (a newer flow takes the window over).
    void Cancel() override { ActionClick(); }

    void ActionClick() { _choice.Answer(UnlockGateResult::Cancel); }
    void GemsClick() { _choice.Answer(UnlockGateResult::Gems); }
    void AdsClick() { _choice.Answer(UnlockGateResult::Ads); }

    EventQuestStartWindow* Window() const { return _window; }

private:
    WindowManager& _windowManager;
    EventQuestStartWindow* _window = nullptr;
    WindowChoice<UnlockGateResult> _choice{UnlockGateResult::Cancel};
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::UI
