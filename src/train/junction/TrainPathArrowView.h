#pragma once
// A fan of curved arrows over a junction, one per offered way, the selected one lifted, drawn over
// the others and tipped red; after a choice only the selected ones stay for a moment.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <utility>
#include <vector>

namespace Game::Runtime::Gameplay::Train {

class FlexibleArrowView;

class TrainPathArrowView final : public Engine::Component {
public:
    using PathPoint = std::pair<glm::vec3, bool>;  // where the way leads, and whether it is selected

    std::vector<FlexibleArrowView*> _arrows;
    float _arrowOffset = 0.5f;
    bool _hideView = false;

    void Show(const std::vector<PathPoint>& data);
    void HideAndShowSelected(float delay);
    void Hide();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StopHideRoutine();

    std::vector<PathPoint> _previousData;
    Engine::TweenPtr _hideRoutine;
};

}  // namespace Game::Runtime::Gameplay::Train
