/*
 * Gathers the canvases below its object once, on waking, and tests a screen point against those
 * still alive and active. Each test replaces the previous hits, so a span taken from ClickREsults
 * should be read before the next test.
 */
#include "shared/input/UIElementInteractor.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace Game::Runtime::Services::Input {

void UIElementInteractor::Awake() {
    _raycasters.clear();
    for (auto* canvas : gameObject().GetComponentsInChildren<Engine::Ui::Canvas>(/*includeInactive=*/true))
        _raycasters.emplace_back(canvas);
    _clickResults.reserve(10);
}

int32_t UIElementInteractor::InstanceID() const { return gameObject().GetInstanceID(); }

bool UIElementInteractor::IsSelectUIElement(glm::vec2 screenPosition) {
    _clickResults.clear();
    // Activity is checked at each test, so a canvas that was inactive on waking counts once it is
    // shown.
    for (const auto& raycaster : _raycasters)
        if (auto* canvas = raycaster.Get(); canvas && canvas->gameObject().ActiveInHierarchy())
            Engine::Ui::UiSystem::RaycastAll(*canvas, screenPosition, _clickResults);
    return !_clickResults.empty();
}

}  // namespace Game::Runtime::Services::Input
