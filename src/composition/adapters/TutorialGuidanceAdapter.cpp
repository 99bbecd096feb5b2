/*
 * Turns the tutorial's arrow requests into calls on one shared 3D arrow, so hiding ignores the
 * target passed in.
 */
#include "composition/adapters/TutorialGuidanceAdapter.h"

#include "flow/tutorial/TutorialArrow3D.h"
#include "platform/core/Transform.h"

namespace Game::Runtime::Boot {

void TutorialGuidanceAdapter::ShowNavigationToObject(Engine::Transform&) {}
void TutorialGuidanceAdapter::HideNavigation() {}

void TutorialGuidanceAdapter::ShowBigArrow(Engine::Transform& target) {
    // A target at height 2 puts the arrow at 17.
    _arrow.Show(target.Position() + glm::vec3(0.0f, ArrowHeight, 0.0f), true);
}

void TutorialGuidanceAdapter::HideArrow(Engine::Transform&) { _arrow.Hide(); }

}  // namespace Game::Runtime::Boot
