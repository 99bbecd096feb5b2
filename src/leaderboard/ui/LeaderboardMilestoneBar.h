/*
 * Declares the bar's two sides: a bound state that can be set at once, and an animation that plays
 * over it. Bind and SetNextReward store what a press on the reward needs later, namely the score,
 * the requirement and the reward itself. PlaySteps takes its timing from the public fields when it
 * builds the sequence, so a change to them affects the next run and not the one playing.
 */
#pragma once
// The event window's milestone bar: the score towards the next milestone with that milestone's
// reward beside it, the count of gifts collected, and the animation that fills the bar through
// several milestones in a row, faster the more it passes.
#include "frame/config/EventReward.h"
#include "leaderboard/MilestoneStep.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <optional>
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Leaderboard {
class EventRewardItem;
class EventRewardViewBuilder;
}  // namespace Game::Runtime::Gameplay::Leaderboard
namespace Game::Runtime::Gameplay::UI::Util {
class UITooltip;
}

namespace Game::Runtime::UI {

class UIButton;
class UIProgressBarWithPercentage;

class LeaderboardMilestoneBar final : public Engine::Component {
public:
    static LeaderboardMilestoneBar& Create(Engine::Ui::RectTransform& parent, glm::vec2 size, glm::vec2 position);

    void SetScoreIcon(const std::string& sprite);
    // Just stores the tag; it is put into the tooltip's text at the next press, so a tooltip
    // already open keeps the old one.
    void SetTooltipScoreIcon(const std::string& tag) { _tooltipScoreIcon = tag; }
    void Bind(int32_t score, int32_t required, int32_t claimed, int32_t total);
    void SetNextReward(const std::optional<Data::Configs::EventReward>& reward,
                       Gameplay::Leaderboard::EventRewardViewBuilder& builder);
    void RefreshShownReward(Gameplay::Leaderboard::EventRewardViewBuilder& builder);
    void OnRewardClicked();

    bool IsAnimating() const;
    void KillAnimation();
    std::shared_ptr<Engine::Sequence> PlaySteps(const std::vector<Gameplay::Leaderboard::MilestoneStep>& steps,
                                                std::function<void(int32_t)> onEnterMilestone);
    // The animation's pace for a plan: faster when it passes several milestones.
    static float SpeedFor(const std::vector<Gameplay::Leaderboard::MilestoneStep>& steps, float speedUpPerMilestone = 0.4f,
                          float maxSpeedMultiplier = 5.0f);

    float Fill() const;
    const std::string& ValueText() const;
    const std::string& GiftsText() const;
    bool CompletedShown() const;
    const std::optional<Data::Configs::EventReward>& ShownReward() const { return _shownReward; }
    Gameplay::Leaderboard::EventRewardItem* RewardItem() const { return _rewardItem; }

    // The four timings are in seconds, _fillSpeed being the time for a whole bar.
    float _fillSpeed = 1.2f;
    float _minFillDuration = 0.15f;
    float _punchDuration = 0.2f;
    float _resetDelay = 0.12f;
    // PlaySteps hands this and the cap below to SpeedFor, whose default arguments repeat the same
    // numbers. Change them together if the default pace should match the bar's.
    float _speedUpPerMilestone = 0.4f;
    float _maxSpeedMultiplier = 5.0f;

protected:
    void OnDestroy() override;

private:
    // Writes the bar and its label without touching _currentScore, so the animation can't disturb
    // the bound values.
    void SetValue(float fill01, int32_t required);

    Engine::Ui::Image* _scoreIcon = nullptr;
    UIProgressBarWithPercentage* _progressBar = nullptr;
    Engine::Ui::Text* _giftsCollectedText = nullptr;
    Engine::GameObject* _completedBadge = nullptr;
    Engine::Ui::RectTransform* _rewardSlot = nullptr;
    Gameplay::Leaderboard::EventRewardItem* _rewardItem = nullptr;
    UIButton* _rewardButton = nullptr;
    Gameplay::UI::Util::UITooltip* _tooltip = nullptr;
    Engine::Ui::RectTransform* _punchTarget = nullptr;
    std::string _tooltipScoreIcon = "<sprite=15>";
    // The reward last given to SetNextReward; empty means there is none and the reward button is
    // switched off.
    std::optional<Data::Configs::EventReward> _shownReward;
    // Kept after the animation has ended, so IsAnimating asks the sequence for its state and
    // doesn't just test for null.
    std::shared_ptr<Engine::Sequence> _sequence;
    // Never above _currentRequired after a Bind, since the score is cut to it there.
    int32_t _currentScore = 0;
    int32_t _currentRequired = 0;
    // Set by Bind when the claimed count reaches the total; it silences the reward's tooltip.
    bool _allDone = false;
    Engine::Subscription _rewardPress;
};

}  // namespace Game::Runtime::UI
