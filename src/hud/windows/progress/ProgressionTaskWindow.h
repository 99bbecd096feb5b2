#pragma once
// The build-task shortcuts: fetch the missing resources while the task waits for payment, or skip
// the rest of a running countdown, each for gems or a rewarded ad. The window follows the task
// and closes itself as soon as the shortcut makes no more sense (paid elsewhere, built, covered).
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "stations/progression/ProgressionTask.h"
#include "ui/windows/BaseUIWindow.h"

namespace Engine::Ui {
class Text;
}
namespace Game::Runtime::Systems {
class ProgressionTaskSystem;
}

namespace Game::Runtime::UI {

class ProgressionViewProgressBar;
class UIButton;

class ProgressionTaskWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/ProgressionTaskWindow";
    static void BuildTemplate(Engine::GameObject& root);

    void PostInit(Gameplay::Stations::ProgressionTask& task);

    Gameplay::Stations::ProgressionTask* Task() const { return _task; }
    UIButton* GemsButton() const { return _gemsGetButton; }
    UIButton* AdsButton() const { return _adsGetButton; }
    Engine::Ui::Text* TitleText() const { return _title; }

protected:
    void OnInit() override;
    void OnDestroyed() override { OnClosed(); }

private:
    void FillGetResources(bool ads, bool gems);
    void UpdateResources(bool ads, bool gems);
    void FillSkipTime();
    void UpdateGemsPrice();
    void GetGemsClicked();
    Engine::Task<void> GetAdsClicked();
    void OnClosed();

    Engine::Ui::Text* _title = nullptr;
    UIButton* _gemsGetButton = nullptr;
    UIButton* _adsGetButton = nullptr;
    ProgressionViewProgressBar* _progressBar = nullptr;
    Engine::GameObject* _resources = nullptr;
    Engine::GameObject* _resourcesGems = nullptr;
    Engine::GameObject* _resourcesAds = nullptr;
    Engine::Ui::Text* _resourcesGemsText = nullptr;
    Engine::Ui::Text* _resourcesAdsText = nullptr;
    Gameplay::Stations::ProgressionTask* _task = nullptr;
    Gameplay::Stations::ProgressionTask::TaskState _state = Gameplay::Stations::ProgressionTask::TaskState::Pending;
    int32_t _lastGemsPrice = -1;
    Systems::ProgressionTaskSystem* _system = nullptr;
    Engine::SubscriptionBag _taskSubscriptions;
    Engine::SubscriptionBag _presses;
    Engine::Subscription _closeSubscription;
};

}  // namespace Game::Runtime::UI
