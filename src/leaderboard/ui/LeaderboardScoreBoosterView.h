#pragma once
// The score booster's button in the event window: the cooldown until it can be claimed, the
// claim itself, and the time left while it runs. Pressed while not claimable it explains when
// it comes back, from the booster's real cooldown.
#include "leaderboard/ScoreBoosterState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::UI::Util {
class UITooltip;
}

namespace Game::Runtime::UI {

class UIButton;
class UIProgressBarWithPercentage;

class LeaderboardScoreBoosterView final : public Engine::Component {
public:
    using State = Gameplay::Leaderboard::ScoreBoosterState;
    static LeaderboardScoreBoosterView& Create(Engine::Ui::RectTransform& parent, glm::vec2 size, glm::vec2 position);

    void SetIcon(const std::string& sprite);
    void SetTooltipScoreIcon(const std::string& tag) { _scoreIcon = tag; }
    void SetCooldownSeconds(int32_t seconds) { _cooldownSeconds = seconds; }
    void SetGlow(bool on);
    void SetNotificationBadge(bool on);
    void ApplyState(State state);
    void SetCooldown(int32_t remainingSeconds);
    void SetReady();
    void SetActive(int32_t remainingSeconds, int32_t totalSeconds);
    void OnPress();

    // The tooltip's text: "every N hours" from the booster's cooldown.
    std::string TooltipText() const;
    static std::string HoursText(int32_t cooldownSeconds);

    int32_t CurrentState() const { return _state; }
    const std::string& Label() const;
    const std::string& TimerText() const;
    bool TooltipShown() const;
    UIButton* PressButton() const { return _pressButton; }

    Engine::Event<> OnClaimClicked;

protected:
    void OnDestroy() override;

private:
    Engine::Ui::Image* _icon = nullptr;
    UIButton* _pressButton = nullptr;
    Engine::Ui::Text* _label = nullptr;
    UIProgressBarWithPercentage* _timerBar = nullptr;
    Engine::Ui::Text* _timerText = nullptr;
    Engine::GameObject* _glow = nullptr;
    Engine::GameObject* _notificationBadge = nullptr;
    Gameplay::UI::Util::UITooltip* _tooltip = nullptr;
    Engine::Ui::Image* _buttonBg = nullptr;
    std::string _scoreIcon = "<sprite=15>";
    int32_t _cooldownSeconds = 0;
    int32_t _state = -1;  // so that the first state is always applied
    Engine::Subscription _press;
};

}  // namespace Game::Runtime::UI
