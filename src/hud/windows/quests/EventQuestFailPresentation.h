#pragma once
// Opens the event-quest fail window (time out, or mini-game lost) as an ordinary request, plays
// the mission-failed sound, and turns its buttons into an awaited answer: gems, an ad, or Cancel
// when the window closes.
#include "flow/gates/IEventQuestFailPresentation.h"
#include "frame/types/EventPlace.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "ui/presenters/UnlockGateResult.h"
#include "ui/presenters/WindowChoice.h"

#include <string>

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::UI {

class EventQuestFailWindow;
class WindowManager;

class EventQuestFailPresentation final : public Systems::IEventQuestFailPresentation {
public:
    EventQuestFailPresentation(WindowManager& windowManager, Engine::Di::Container& container)
        : _windowManager(windowManager), _container(container) {}
    ~EventQuestFailPresentation() { _scope.Cancel(); }

    Engine::Task<void> Show(std::string title, std::string description, Data::Configs::EventPlace place);
    Engine::Task<void> ShowTime(std::string title, int32_t minutes, Data::Configs::EventPlace place) override;
    Engine::Task<void> ShowMiniGame(std::string title, Data::Configs::EventPlace place) override;
    Engine::Task<UnlockGateResult> WaitForAction() override { return _choice.WaitForAction(); }
    void Hide() override;

    void GemsClick() { _choice.Answer(UnlockGateResult::Gems); }
    void AdsClick() { _choice.Answer(UnlockGateResult::Ads); }
    void CloseClick() { _choice.Answer(UnlockGateResult::Cancel); }

    EventQuestFailWindow* Window() const { return _window; }

private:
    WindowManager& _windowManager;
    Engine::Di::Container& _container;
    EventQuestFailWindow* _window = nullptr;
    WindowChoice<UnlockGateResult> _choice{UnlockGateResult::Cancel};
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::UI
