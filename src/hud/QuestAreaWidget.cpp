/*
 * Hides the widget at Init and gives its target's world position, or the origin when the handle
 * holds no target.
 */
#include "hud/QuestAreaWidget.h"

#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Game::Runtime::UI {

void QuestAreaWidget::Init() {
    gameObject().SetActive(false);
    _isShown = false;
}

glm::vec3 QuestAreaWidget::TargetPoint() const {
    const auto* target = _target.Get();
    return target ? target->transform().Position() : glm::vec3(0.0f);
}

}  // namespace Game::Runtime::UI
