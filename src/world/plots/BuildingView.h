#pragma once
// The look of one plot building: its model, its construction sign and the point its widgets and
// the completion effect stand at. It grows the model out of the ground with a dust cloud when the
// building opens, celebrates a finished building, and squashes the model when a passenger walks in.
#include "frame/types/VFXType.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

namespace Engine {
class GameObject;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::Gameplay::World {

class BuildingView final : public Engine::Component {
public:
    // ---- Designer values ----
    Engine::Transform* WidgetPoint = nullptr;
    Engine::GameObject* _model = nullptr;
    Engine::GameObject* _constructionSign = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Construct(Services::Items::ItemGenerator* itemGenerator) { _itemGenerator = itemGenerator; }

    void PopAnimate();
    // The model grows from the ground over 0.3 s in a dust cloud; the growth is returned so the
    // caller can follow it up.
    Engine::TweenPtr PlayConstructionSpawnVfx();
    void PlayConstructionCompletedVfx();
    void PlayVfx(Data::VFXType type, const glm::vec3& point);
    void UpdateProgress(float progress, bool animate);
    void SetEnableSignConstruction(bool enable);
    void SetEnableMainBuilding(bool enable);

    glm::vec3 WidgetPosition() const;
    float PopTweenScale() const { return _popTweenScale; }
    bool IsConstructing() const { return _constructionTween && _constructionTween->IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MeasurePop();

    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    Engine::TweenPtr _popTween;
    Engine::TweenPtr _constructionTween;
    float _popTweenScale = 1.05f;
};

}  // namespace Game::Runtime::Gameplay::World
