#pragma once
// A build task hovering over the world: over a station not bought yet (shown while the train is
// at it) with its cost and a build button, and later over the dead ends of a line being unlocked.
#include "platform/core/Event.h"
#include "ui/widgets/BaseWidget.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
class StationController;
}  // namespace Game::Runtime::Gameplay::Stations

namespace Game::Runtime::UI {

class ProgressionView;

class ProgressionWidget final : public BaseWidget {
public:
    static ProgressionWidget& Build(Engine::Ui::RectTransform& layer, const std::string& name);

    void Init(const glm::vec3& point);
    // Over a station to buy: shown on its buy-widget event, hidden on the hide event.
    void Bind(Gameplay::Stations::ProgressionTask& task, Gameplay::Stations::StationController& station);
    void BindAndShow(Gameplay::Stations::ProgressionTask& task);
    void SetTitle(const std::string& text);
    void SetButtonText(const std::string& text);
    glm::vec3 TargetPoint() const override { return _target; }
    ProgressionView* View() const { return _view; }
    Gameplay::Stations::StationController* Station() const { return _station; }
    void ShowHint();
    void HideHint();
    // Back to a pool: lets go of its task and station; a widget still shown plays its hide.
    void Release();
    // Taken again from a pool: looks as a new one does before it is bound.
    void ResetLook();

protected:
    void OnDestroy() override;

private:
    ProgressionView* _view = nullptr;
    Gameplay::Stations::StationController* _station = nullptr;
    glm::vec3 _target{0.0f};
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::UI
