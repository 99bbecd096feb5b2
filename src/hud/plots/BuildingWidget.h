#pragma once
// The label over a plot building: its build progress while it is being built, held at the lock
// point over the plot while it is closed, gone once it stands. The gameplay HUD makes none today;
// a HUD that wants them builds one per building and calls Init.
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui/widgets/BaseWidget.h"
#include "world/plots/Building.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class BuildingWidget final : public BaseWidget {
public:
    static BuildingWidget& Build(Engine::Ui::RectTransform& layer);

    Engine::GameObject* _container = nullptr;
    Engine::GameObject* _progressView = nullptr;
    Engine::GameObject* _lockView = nullptr;
    Engine::Ui::Text* _progressText = nullptr;

    void Init(Gameplay::World::Building& building);
    void OnChangeProgress(Gameplay::World::Building& building);
    void SetViewWidget(Gameplay::World::ConstructionStage stage);
    glm::vec3 TargetPoint() const override { return _wirgetPoint; }

private:
    glm::vec3 _wirgetPoint{0.0f};
    Engine::Handle<Gameplay::World::Building> _building;
    Engine::Subscription _progressSubscription;
};

}  // namespace Game::Runtime::UI
