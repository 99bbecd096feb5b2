#include "platform/ui/TouchHoleMask.h"

#include "platform/core/GameObject.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Engine::Ui {

void TouchHoleMask::SetHole(RectTransform* target) {
    _target = target;
    _fixed.reset();
}

void TouchHoleMask::SetHoleRect(glm::vec4 screenRect) {
    _target.Reset();
    _fixed = screenRect;
}

void TouchHoleMask::ClearHole() {
    _target.Reset();
    _fixed.reset();
}

std::optional<glm::vec4> TouchHoleMask::HoleScreenRect() const {
    if (_fixed) return _fixed;
    if (auto* t = dynamic_cast<RectTransform*>(_target.Get())) return t->ScreenRect();
    return std::nullopt;
}

bool TouchHoleMask::HitTest(glm::vec2 local) const {
    if (!Graphic::HitTest(local)) return false;
    const auto hole = HoleScreenRect();
    if (!hole) return true;
    // Back to the screen to compare with the hole.
    const glm::vec4 w = transform().LocalToWorldMatrix() * glm::vec4(local, 0.0f, 1.0f);
    const glm::vec2 s = WorldToScreen({w.x, w.y});
    const bool inside = s.x >= hole->x && s.x <= hole->x + hole->z && s.y >= hole->y && s.y <= hole->y + hole->w;
    return !inside;
}

void TouchHoleMask::Populate(UiMesh& mesh, const glm::mat4& world, float alpha) {
    if (Color.a <= 0.0f) return;
    UiMesh::State state;
    state.Texture = &SpriteAtlas::Default().GetTexture();
    mesh.Begin(state, world, alpha);
    const glm::vec4 uv = SpriteAtlas::Default().White().Uv;
    const glm::vec4 r = Rect().Rect();
    const auto hole = HoleScreenRect();
    if (!hole) {
        mesh.Quad(r, uv, Color);
        return;
    }
    // The hole in local units (the mask is not rotated).
    const glm::mat4 inv = glm::inverse(world);
    const glm::vec2 a = glm::vec2(inv * glm::vec4(ScreenToWorld({hole->x, hole->y + hole->w}), 0, 1));
    const glm::vec2 b = glm::vec2(inv * glm::vec4(ScreenToWorld({hole->x + hole->z, hole->y}), 0, 1));
    const float hx0 = std::clamp(std::min(a.x, b.x), r.x, r.z), hx1 = std::clamp(std::max(a.x, b.x), r.x, r.z);
    const float hy0 = std::clamp(std::min(a.y, b.y), r.y, r.w), hy1 = std::clamp(std::max(a.y, b.y), r.y, r.w);
    mesh.Quad({r.x, hy1, r.z, r.w}, uv, Color);
    mesh.Quad({r.x, r.y, r.z, hy0}, uv, Color);
    mesh.Quad({r.x, hy0, hx0, hy1}, uv, Color);
    mesh.Quad({hx1, hy0, r.z, hy1}, uv, Color);
}

}  // namespace Engine::Ui
