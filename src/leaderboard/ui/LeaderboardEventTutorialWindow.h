#pragma once
// How the event is played, in three pictured steps that come in one after another; its button
// closes it once they are all in.
#include "frame/config/LeaderboardEventConfig.h"
#include "platform/async/Async.h"
#include "ui/windows/BaseUIWindow.h"

#include <vector>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class LeaderboardEventTutorialWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/LeaderboardEventTutorialWindow";
    static constexpr float FadeDuration = 0.35f;
    static constexpr float MoveOffset = 120.0f;
    static constexpr float StepDelay = 0.25f;
    static void BuildTemplate(Engine::GameObject& root);

    void PostInit(const Data::Configs::LeaderboardEventConfig& config);
    // Completes at the window's next close, however it closes.
    Engine::Task<void> WaitForCloseAsync();

    UIButton* OkButton() const { return _okButton; }
    const std::vector<Engine::Ui::Text*>& StepLabels() const { return _stepLabels; }

protected:
    void OnInit() override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void PlayShow();

    Engine::Ui::Text* _title = nullptr;
    UIButton* _okButton = nullptr;
    std::vector<Engine::Ui::Image*> _stepIcons;
    std::vector<Engine::Ui::Text*> _stepLabels;
    std::vector<Engine::Ui::RectTransform*> _animatedElements;
    std::vector<glm::vec2> _targetPositions;
    Engine::TweenPtr _showSequence;
    Engine::Subscription _okPress;
};

}  // namespace Game::Runtime::UI
