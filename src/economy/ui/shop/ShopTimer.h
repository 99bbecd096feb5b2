#pragma once
// The shop's countdown label: the time left as digital or verbose text behind a clock icon. It
// counts down on its own synced timer and hides itself when the countdown ends or falls below 2 s.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "shared/timing/SyncedTimer.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class ShopTimer final : public Engine::Component {
public:
    enum class TimeFormat { Verbose = 0, Digital = 1 };
    enum class TimerIcon { Dark = 0, Light = 1 };

    // Scene parts.
    Engine::GameObject* _timerBg = nullptr;
    Engine::Ui::Text* _timerText = nullptr;
    bool _withoutTimerIcon = false;
    TimeFormat _timeFormat = TimeFormat::Digital;
    TimerIcon timerIcon = TimerIcon::Dark;
    Utils::Timing::TimerType _timerType = Utils::Timing::TimerType::OneSecTickUnscaled;

    void ShowTimer(int32_t seconds);
    void HideTimer();
    // Writes the time once, without counting.
    void SetTime(int32_t seconds);
    std::string Format(int32_t seconds) const;

    bool IsShown() const;
    bool IsCounting() const { return _t && _t->isActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Utils::Timing::SyncedTimer& Timer();
    void Write(float seconds);

    std::unique_ptr<Utils::Timing::SyncedTimer> _t;
    Engine::SubscriptionBag _shown;
};

}  // namespace Game::Runtime::UI
