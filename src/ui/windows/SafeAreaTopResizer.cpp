/*
 * Lowers a panel's top edge by the unsafe band at the top of the screen.
 */
#include "ui/windows/SafeAreaTopResizer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

#include <limits>

namespace Game::Runtime::UI {

void SafeAreaTopResizer::Apply() {
    auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return;
    // The engine's safe area is measured from the top-left corner, y down.
    const glm::vec4 safe = Engine::Screen::SafeArea();
    const float inset = safe.y;
    float scale = 1.0f;
    if (_rootCanvas) {
        scale = _rootCanvas->LocalScale().y;
        // A zero, tiny or negative scale counts as 1, which keeps the division below valid.
        if (scale < std::numeric_limits<float>::min()) scale = 1.0f;
    }
    const glm::vec2 offsetMax = rect->OffsetMax();
    // With an inset of 90 and a scale of 1.5 the top offset becomes -60; the other three edges
    // keep theirs.
    rect->SetOffsets(rect->OffsetMin(), {offsetMax.x, -inset / scale});
}

}  // namespace Game::Runtime::UI
