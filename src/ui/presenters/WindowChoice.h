#pragma once
// The awaited answer of a choice window, shared by the choice presenters. Every WaitForAction
// makes a fresh completion source, so a caller whose payment failed can ask the same open window
// again; a click answers the stored source once; and a close of the window while a wait is
// pending (a tap outside, the close button) answers the window's default, so no flow waits for
// ever and no reward is skipped.
//
//   co_await _windows.OpenWindowAsync<LevelUpWindow>(true, scope) ... _choice.Watch(*window);
//   window->PostInit(data, [this] { _choice.Answer(true); }, [this] { _choice.Answer(false); });
//   const bool multiply = co_await _choice.WaitForAction();
#include "platform/async/Async.h"
#include "platform/core/Event.h"
#include "ui/windows/BaseUIWindow.h"

#include <optional>

namespace Game::Runtime::UI {

template <class TResult>
class WindowChoice {
public:
    explicit WindowChoice(TResult closeAnswer) : _closeAnswer(closeAnswer) {}

    // The window whose close answers the default.
    void Watch(BaseUIWindow& window) {
        _close = window.OnCloseEvent.Subscribe([this](BaseUIWindow&) { Answer(_closeAnswer); });
    }
    void Unwatch() { _close.Reset(); }

    Engine::Task<TResult> WaitForAction() {
        _source.emplace();
        return _source->Task();
    }
    // A click: completes the stored source; a second click before the next wait does nothing.
    void Answer(TResult value) {
        if (_source) _source->TrySetResult(value);
    }
    // Answers and forgets the source (a newer flow takes the window over).
    void Cancel(TResult value) {
        Answer(value);
        _source.reset();
    }
    void Forget() {
        _source.reset();
        _close.Reset();
    }
    bool IsWaiting() const { return _source.has_value(); }

private:
    TResult _closeAnswer;
    std::optional<Engine::CompletionSource<TResult>> _source;
    Engine::Subscription _close;
};

}  // namespace Game::Runtime::UI
