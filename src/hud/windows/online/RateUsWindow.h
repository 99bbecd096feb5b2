#pragma once
// Asks whether the player enjoys the game. Yes starts the platform's in-app review flow (which
// may show nothing) and closes once it has run; no just closes.
#include "platform/async/Async.h"
#include "ui/windows/BaseUIWindow.h"

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class RateUsWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/RateUsWindow";

    static void BuildTemplate(Engine::GameObject& root);

    void RatePositive();
    void RateNegative();

    UIButton* PositiveButton() const { return _positiveButton; }
    UIButton* NegativeButton() const { return _negativeButton; }

protected:
    void OnInit() override;

private:
    static Engine::Task<void> RequestReviewFlow(RateUsWindow* self, Engine::CancellationToken token);

    UIButton* _positiveButton = nullptr;
    UIButton* _negativeButton = nullptr;
    Engine::Ui::Text* _titleText = nullptr;
    Engine::Ui::Text* _descriptionText = nullptr;
    Engine::Subscription _positiveSubscription;
    Engine::Subscription _negativeSubscription;
};

}  // namespace Game::Runtime::UI
