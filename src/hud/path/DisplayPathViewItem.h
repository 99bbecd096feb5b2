#pragma once
// A stand-alone label of one way at a junction: the way's first station by name (or a crossroads
// icon when the way leads to none), a bouncing quest mark when it leads toward the quest, and a
// size that eases up while the way is the chosen one.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "world/graph/PathViewData.h"

#include <glm/glm.hpp>

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class DisplayPathViewItem final : public Engine::Component {
public:
    struct ScaleRange {
        float Min = 0.9f;
        float Max = 1.2f;
    };

    Engine::Ui::Text* _nextStationName = nullptr;
    Engine::GameObject* _nextStationNameRoot = nullptr;
    Engine::Ui::Image* _intersectionIcon = nullptr;
    Engine::Ui::Image* _questIcon = nullptr;
    Engine::Ui::Image* _bgImage = nullptr;
    glm::vec4 _activeColor{1.0f};
    glm::vec4 _disableColor{0.7f, 0.7f, 0.7f, 1.0f};
    ScaleRange _itemScaleRange;
    float _smoothScaleTime = 0.1f;

    void SetData(const Gameplay::World::PathViewData& data);
    void SetActiveView(bool selected);
    void SetActiveQuestIcon(bool active);
    float TargetScale() const { return _myTargetScale; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::TweenPtr _alertTween;
    float _myTargetScale = 1.0f;
    float _smoothVelocity = 0.0f;
};

}  // namespace Game::Runtime::UI
