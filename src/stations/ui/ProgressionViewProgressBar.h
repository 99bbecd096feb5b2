#pragma once
// The countdown bar of a build task: the time left as text over a filling bar, with an optional
// skip button (offered while more than ten seconds are left) that opens the skip window.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
}

namespace Game::Runtime::UI {

class UIButton;
class UIProgressBarWithPercentage;

class ProgressionViewProgressBar final : public Engine::Component {
public:
    // Builds the bar under `parent`: `size` of the bar, with a skip button below it when asked.
    static ProgressionViewProgressBar& Build(Engine::Ui::RectTransform& parent, glm::vec2 size, glm::vec2 position,
                                             bool showSkipButton);

    void Bind(Gameplay::Stations::ProgressionTask& task);
    void Unbind();
    void Hide();
    void TimeStart(int32_t seconds, float progress);
    void TimeTick(int32_t seconds, float progress);
    void PressSkip();

    UIProgressBarWithPercentage* Bar() const { return _progressBar; }
    UIButton* SkipButton() const { return _skipButton; }

protected:
    void OnDestroy() override;

private:
    UIProgressBarWithPercentage* _progressBar = nullptr;
    bool _showSkipButton = false;
    UIButton* _skipButton = nullptr;
    Engine::TweenPtr _skipTween;
    Gameplay::Stations::ProgressionTask* _task = nullptr;
    Engine::SubscriptionBag _taskSubscriptions;
    Engine::Subscription _skipPress;
    // The seconds the time text shows and the texts' version it was written with: the text is
    // written again only when either changed (nothing else writes it).
    int32_t _shownSeconds = 0;
    uint64_t _shownTextsVersion = 0;
    bool _timeShown = false;
};

}  // namespace Game::Runtime::UI
