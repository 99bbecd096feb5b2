#pragma once
// One building of a station's plot: closed (a construction sign, or nothing) until the station's
// level opens it, then its model grows out of the ground. Passengers unloaded at the station walk
// to it, and it pops when they arrive.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}

namespace Game::Runtime::Gameplay::World {

enum class ConstructionStage { Closed = 0, Build = 1, Completed = 2 };

class Building final : public Engine::Component {
public:
    // ---- Designer values ----
    Engine::Transform* UnitPointDestination = nullptr;  // where passengers walk to
    Engine::GameObject* Model = nullptr;
    Engine::GameObject* ConstructionSign = nullptr;
    bool HideConstructionSign = false;

    void Init();
    void Open();
    void UpdateProgress();
    // A delivered passenger arrived.
    void AddUnit(Units::IUnit& unit);
    void TryAnimateOpeningBuilding();

    ConstructionStage Stage() const { return _stage; }
    glm::vec3 Destination() const;
    int32_t ReceivedUnits() const { return _receivedUnits; }
    const std::vector<Units::IUnit*>& Units() const { return _units; }

    Engine::Event<bool, Building*> OnCompleteBuild;
    Engine::Event<Building*> ChangeProgressEvent;

protected:
    void Awake() override;
    void OnDestroy() override;


private:
    void MeasurePop();
    void PopAnimate();

    ConstructionStage _stage = ConstructionStage::Closed;
    std::vector<Units::IUnit*> _units;
    int32_t _receivedUnits = 0;
    float _popTweenScale = 1.05f;
    Engine::TweenPtr _popTween;
    Engine::TweenPtr _constructionTween;
};

}  // namespace Game::Runtime::Gameplay::World
