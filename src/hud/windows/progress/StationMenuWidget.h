#pragma once
// The round button over a bought station while the train is at it (or in the map overview): it
// opens the station's upgrade menu, carries an alert while the next upgrade can be paid, and a
// bar while that upgrade builds.
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/BaseWidget.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
class StationController;
}  // namespace Game::Runtime::Gameplay::Stations

namespace Game::Runtime::UI {

class HandHint;
class ProgressionViewProgressBar;
class UIButton;

class StationMenuWidget final : public BaseWidget {
public:
    static StationMenuWidget& Build(Engine::Ui::RectTransform& layer, const std::string& name);

    void Init(Gameplay::Stations::StationController& station);
    void UpdateStationTask(Gameplay::Stations::ProgressionTask* task);
    void UpdateAlertView(bool visible);
    void OpenMenu();
    // The hand that taps the menu button; the menu opened meanwhile shows it on its run button.
    void ShowHint();
    void HideHint();
    bool IsHintShown() const;
    glm::vec3 TargetPoint() const override;

    UIButton* Button() const { return _button; }
    bool IsAlertShown() const;
    Gameplay::Stations::StationController* Station() const { return _station; }

protected:
    void OnDestroy() override;

private:
    UIButton* _button = nullptr;
    Engine::GameObject* _alert = nullptr;
    ProgressionViewProgressBar* _progressBar = nullptr;
    HandHint* _hint = nullptr;
    Gameplay::Stations::StationController* _station = nullptr;
    Engine::TweenPtr _alertTween;
    Engine::SubscriptionBag _stationSubscriptions;
    Engine::SubscriptionBag _taskSubscriptions;
    Engine::Subscription _press;
};

}  // namespace Game::Runtime::UI
