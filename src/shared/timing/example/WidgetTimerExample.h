#pragma once
// A small panel that shows how a synced timer is driven: Start runs a countdown of the chosen
// kind, Pause toggles it, Stop ends it, and two labels show the kind and the seconds left.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "shared/timing/SyncedTimer.h"
#include "shared/timing/TimerType.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine::Ui {
class Button;
class Text;
}  // namespace Engine::Ui

namespace Utils::Timing::Example {

class WidgetTimerExample final : public Engine::Component {
public:
    TimerType _timerType = TimerType::UpdateTick;
    float _remainingSeconds = 10.0f;
    Engine::Ui::Button* _buttonStart = nullptr;
    Engine::Ui::Button* _buttonPause = nullptr;
    Engine::Ui::Button* _buttonStop = nullptr;
    Engine::Ui::Text* _textType = nullptr;
    Engine::Ui::Text* _textValue = nullptr;
    glm::vec4 _colorPaused{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    glm::vec4 _colorUnpaused{1.0f};

    void StartTimer();
    void TogglePause();
    void StopTimer();
    const SyncedTimer* Timer() const { return _timer.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPauseState();
    void ShowValue(float seconds);

    std::unique_ptr<SyncedTimer> _timer;
    Engine::Subscription _start, _pause, _stop, _changed, _finished;
};

}  // namespace Utils::Timing::Example
