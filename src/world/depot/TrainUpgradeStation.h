#pragma once
// A depot: a stretch of track where the train buys its upgrades. When the train comes to a halt
// inside, the HUD's upgrade panel pops in; when it moves on, the panel pops out; a second stop
// within 5 m of the first reopens it. A label hangs over the depot while the train approaches.
// Depots appear and disappear with their rail line.
#include "frame/types/BranchType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::UpgradeSystem {
class IUpgradePanel;
}
namespace Game::Runtime::Gameplay::World {
class TrainTrigger;
}

namespace Game::Runtime::Gameplay::Train {

class IDepotLabel;

class TrainUpgradeStation : public Engine::Component {
public:
    static constexpr float TrainSqrDistanceThreshold = 25.0f;

    // ---- Designer values ----
    Engine::Transform* WidgetPoint = nullptr;
    Data::BranchType _branch = Data::BranchType::A;
    World::TrainTrigger* _entityTrigger = nullptr;  // the depot's track section
    World::TrainTrigger* _textTrigger = nullptr;    // the wider approach zone of the label

    void Init(UpgradeSystem::IUpgradePanel* panel, IDepotLabel* label);
    void InjectDependencies(Engine::Di::Container& container) override;

    Data::BranchType Branch() const { return _branch; }
    bool IsActive() const { return _isActive; }
    bool WasAnimated() const { return _animated; }
    bool IsTrainInside() const;
    glm::vec3 LabelPoint() const;
    void Show(bool animated);
    void Hide();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void TrainEnter();
    void TrainExit();
    void CheckIfStatsPanelClosed();
    void ShowWidget();
    void HideWidget();

    UpgradeSystem::IUpgradePanel* _panel = nullptr;
    IDepotLabel* _label = nullptr;
    bool _isActive = false;
    bool _animated = false;
    bool _isTrainMoved = true;
    bool _isTrainStopped = false;
    glm::vec3 _firstStopPosition{0.0f};
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::Train
