/*
 * Connects three buttons and two labels to one SyncedTimer. The timer is created at the first
 * start and reused afterwards; its events write the value label, while the button handlers refresh
 * the pause label after each action.
 */
#include "shared/timing/example/WidgetTimerExample.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Utils::Timing::Example {

void WidgetTimerExample::Awake() {
    ShowPauseState();
    if (_textType) _textType->SetText("Type: " + Engine::EnumName(_timerType));
    ShowValue(_remainingSeconds);
}

void WidgetTimerExample::OnEnable() {
    if (_buttonStart) _start = _buttonStart->OnClick.Subscribe([this] { StartTimer(); });
    if (_buttonPause) _pause = _buttonPause->OnClick.Subscribe([this] { TogglePause(); });
    if (_buttonStop) _stop = _buttonStop->OnClick.Subscribe([this] { StopTimer(); });
}

// Only the button subscriptions end here; the timer and its listeners live on, so a running
// countdown continues.
void WidgetTimerExample::OnDisable() {
    _start = {};
    _pause = {};
    _stop = {};
}

void WidgetTimerExample::StartTimer() {
    if (!_timer) {
        _timer = std::make_unique<SyncedTimer>(_timerType);
        _changed = _timer->TimerValueChanged.Subscribe([this](float seconds, TimeChangingSource) { ShowValue(seconds); });
        // Finish raises TimerValueChanged before TimerFinished, so this text replaces the 0 just
        // written by ShowValue.
        _finished = _timer->TimerFinished.Subscribe([this] {
            if (_textValue) _textValue->SetText("Value: Finished (0)");
        });
    }
    // _remainingSeconds is the configured start value and is not counted down, so each new start
    // begins from it. While the timer is active the call changes nothing.
    _timer->Start(_remainingSeconds);
    ShowPauseState();
}

void WidgetTimerExample::TogglePause() {
    if (!_timer) return;
    if (_timer->isPaused()) _timer->Unpause();
    else _timer->Pause();
    ShowPauseState();
}

void WidgetTimerExample::StopTimer() {
    if (_timer) _timer->Stop();
    ShowPauseState();
}

void WidgetTimerExample::ShowPauseState() {
    if (!_buttonPause) return;
    auto* label = _buttonPause->gameObject().GetComponentInChildren<Engine::Ui::Text>(true);
    if (!label) return;
    // Before the first start there is no timer, which shows as not paused.
    const bool paused = _timer && _timer->isPaused();
    label->SetText(paused ? "Unpause" : "Pause");
    label->Color = paused ? _colorPaused : _colorUnpaused;
}

void WidgetTimerExample::ShowValue(float seconds) {
    if (_textValue) _textValue->SetText(fmt::format("Value: {}", seconds));
}

}  // namespace Utils::Timing::Example
