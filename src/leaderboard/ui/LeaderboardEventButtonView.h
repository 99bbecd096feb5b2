#pragma once
// The leaderboard's button on the gameplay screen: the event's icon and time left; before the
// player is ranked, how far the score is from the entry threshold; afterwards the place and the
// way to the next milestone; the running score booster with its time; a dot when something can
// be collected. The score tokens fly into its score target.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;
class UIProgressBarWithPercentage;

class LeaderboardEventButtonView final : public Engine::Component {
public:
    // Builds the button into `root`, its place on the screen (the HUD lays it out), hidden until an
    // event is shown.
    static LeaderboardEventButtonView& Build(Engine::Ui::RectTransform& root);

    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetIcon(const std::string& sprite);
    void SetBoosterIcon(const std::string& sprite);
    void SetTimer(int32_t seconds);
    void SetPreparation(const std::string& count);
    void SetActivePhase(const std::string& place, float milestoneProgress01, bool allMilestonesCompleted);
    void PlayMilestonePunch();
    void SetBoosterActive(int32_t remainingSeconds);
    void HideBooster();
    void SetNotification(bool visible);

    Engine::Ui::RectTransform* ScoreTarget() const { return _scoreTarget; }
    UIButton* Button() const { return _button; }
    const std::string& TimerText() const;
    const std::string& CountText() const;
    const std::string& PlaceText() const;
    bool InPreparation() const;
    bool NotificationShown() const;
    bool BoosterShown() const;
    int32_t MilestonePunches() const { return _punches; }

    Engine::Event<> OnClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    UIButton* _button = nullptr;
    Engine::Ui::Image* _icon = nullptr;
    Engine::GameObject* _notification = nullptr;
    Engine::Ui::Text* _timerText = nullptr;
    Engine::Ui::RectTransform* _scoreTarget = nullptr;
    Engine::GameObject* _preparationGroup = nullptr;
    Engine::Ui::Text* _countText = nullptr;
    Engine::GameObject* _activeGroup = nullptr;
    Engine::Ui::Text* _placeText = nullptr;
    UIProgressBarWithPercentage* _milestoneSlider = nullptr;
    Engine::GameObject* _completedBadge = nullptr;
    Engine::GameObject* _boosterGroup = nullptr;
    Engine::Ui::Image* _boosterIcon = nullptr;
    Engine::Ui::Text* _boosterTimerText = nullptr;
    Engine::GameObject* _content = nullptr;
    glm::vec4 _milestoneOriginalColor{0.0f, 1.0f, 0.0f, 1.0f};
    float _milestonePunchDuration = 0.3f;
    float _milestoneWhiteDuration = 0.08f;
    Engine::TweenPtr _milestoneColorTween;
    Engine::Subscription _pressSubscription;
    int32_t _punches = 0;
};

}  // namespace Game::Runtime::UI
