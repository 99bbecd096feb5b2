#pragma once
// The "Upgrades" label that bobs over the depot the train approaches, with an alert mark while an
// upgrade is affordable. One label serves every depot.
#include "platform/di/Hooks.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/BaseWidget.h"
#include "world/depot/IDepotLabel.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class TrainUpgradeStationWidget final : public BaseWidget, public Gameplay::Train::IDepotLabel {
public:
    using DiInterfaces = Engine::Di::Interfaces<Gameplay::Train::IDepotLabel>;

    static TrainUpgradeStationWidget& Build(Engine::Ui::RectTransform& layer);

    void Init();
    void Bind(Gameplay::Train::TrainUpgradeStation& depot) override;
    void Unbind() override;
    void SetActiveAlert(bool active);
    glm::vec3 TargetPoint() const override;
    bool IsAlertShown() const;
    Gameplay::Train::TrainUpgradeStation* Target() const { return _target.Get(); }

protected:
    void OnDestroy() override;

private:
    Engine::Handle<Gameplay::Train::TrainUpgradeStation> _target;
    Engine::GameObject* _alert = nullptr;
    Engine::Ui::RectTransform* _content = nullptr;
    Engine::Ui::Text* _upgradesText = nullptr;
    Engine::TweenPtr _loopTween;
};

}  // namespace Game::Runtime::UI
