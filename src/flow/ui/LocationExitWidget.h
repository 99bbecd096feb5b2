#pragma once
// The sign over a location's gate: the name of the location it leads to, and, while the train
// stands in the open gate, the button that leaves for it.
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui/widgets/BaseWidget.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Locations {
class LocationExitManager;
}

namespace Game::Runtime::UI {

class UIButton;

class LocationExitWidget final : public BaseWidget {
public:
    static LocationExitWidget& Build(Engine::Ui::RectTransform& layer);

    void Init(Gameplay::Locations::LocationExitManager& exit);
    glm::vec3 TargetPoint() const override { return _originPosition; }
    UIButton* Button() const { return _button; }
    Gameplay::Locations::LocationExitManager* Exit() const { return _exitManager.Get(); }

    Engine::Ui::Text* _signText = nullptr;
    Engine::Ui::Text* _buttonTitle = nullptr;
    UIButton* _button = nullptr;

private:
    void OnChangeState(Gameplay::Locations::LocationExitManager& exit);
    void OnPress();

    glm::vec3 _originPosition{0.0f};
    Engine::Handle<Gameplay::Locations::LocationExitManager> _exitManager;
    Engine::Subscription _stateSubscription;
    Engine::Subscription _pressSubscription;
};

}  // namespace Game::Runtime::UI
