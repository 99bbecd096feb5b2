#pragma once
// The route guidance and the indicator arrow as the tutorial sees them. Until the train's route
// guidance and the world's indicator arrows exist, the tutorial's own 3D arrow bounces over the
// target and no route is drawn.
#include "flow/tutorial/ITutorialGuidance.h"

namespace Game::Runtime::Systems {
class TutorialArrow3D;
}

namespace Game::Runtime::Boot {

class TutorialGuidanceAdapter final : public Systems::ITutorialGuidance {
public:
    static constexpr float ArrowHeight = 15.0f;

    explicit TutorialGuidanceAdapter(Systems::TutorialArrow3D& arrow) : _arrow(arrow) {}

    void ShowNavigationToObject(Engine::Transform& target) override;
    void HideNavigation() override;
    void ShowBigArrow(Engine::Transform& target) override;
    void HideArrow(Engine::Transform& target) override;

private:
    Systems::TutorialArrow3D& _arrow;
};

}  // namespace Game::Runtime::Boot
