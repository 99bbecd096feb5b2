#pragma once
// Shown while the event runs but the player's score is still below the entry score: the event's
// banner, what to do, and the way to the entry score, kept up to date while open.
#include "frame/config/LeaderboardEventConfig.h"
#include "ui/windows/BaseUIWindow.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Leaderboard {
class LeaderboardEventService;
}

namespace Game::Runtime::UI {

class UIProgressBarWithPercentage;

class LeaderboardEventLockedWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/LeaderboardEventLockedWindow";
    static void BuildTemplate(Engine::GameObject& root);

    void PostInit(const Data::Configs::LeaderboardEventConfig& config, int32_t score);
    void ShowProgress(int32_t score);

    UIProgressBarWithPercentage* ProgressBar() const { return _progressBar; }
    const std::string& Instruction() const;
    std::string ProgressText() const;

protected:
    void OnInit() override;
    void OnDestroyed() override;

private:
    Engine::Ui::Image* _banner = nullptr;
    Engine::Ui::Image* _titleIcon = nullptr;
    Engine::Ui::Text* _titleText = nullptr;
    Engine::Ui::Image* _scoreIcon = nullptr;
    Engine::Ui::Text* _instruction = nullptr;
    UIProgressBarWithPercentage* _progressBar = nullptr;
    Gameplay::Leaderboard::LeaderboardEventService* _service = nullptr;
    int32_t _threshold = 0;
    Engine::Subscription _scoreSubscription;
    Engine::Subscription _closeSubscription;
};

}  // namespace Game::Runtime::UI
