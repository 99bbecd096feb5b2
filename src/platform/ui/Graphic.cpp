/*
 * Finds and caches the rect beside a graphic, adding one if missing, and gives the default hit
 * test.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

RectTransform& Graphic::Rect() const {
    GameObject& go = gameObject();
    if (!_rect || _rectComponents != go.ComponentsVersion()) {
        _rect = &go.GetOrAddComponent<RectTransform>();
        _rectComponents = go.ComponentsVersion();  // after the add, if it added one
    }
    return *_rect;
}

// The rect holds minimum and maximum corners, and points on its edges count as hits.
bool Graphic::HitTest(glm::vec2 local) const {
    const glm::vec4 r = Rect().Rect();
    return local.x >= r.x && local.x <= r.z && local.y >= r.y && local.y <= r.w;
}

}  // namespace Engine::Ui
