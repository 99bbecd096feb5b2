/*
 * Blocks touches and draws a layer over a rect, leaving a set of holes open in both. Holes are
 * kept in screen pixels or as a handle to an element, whose rect is looked up again at each use,
 * so a moving element needs no update call. SpanAt gives the open part of one screen row and
 * serves both InHole and Populate, which keeps the touchable and the visible shape together.
 * HitTest converts local points to the screen, while Populate converts hole edges back to local
 * units.
 */
#include "platform/ui/TouchHoleMask.h"

#include "platform/core/GameObject.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

// A null target still removes the old holes, and AddHole then adds nothing, so the mask covers its
// whole rect.
void TouchHoleMask::SetHole(RectTransform* target) {
    _holes.clear();
    AddHole(target);
}

void TouchHoleMask::SetHoleRect(glm::vec4 screenRect) {
    _holes.clear();
    AddHole(screenRect);
}

void TouchHoleMask::AddHole(glm::vec4 screenRect, HoleShape shape, float cornerRadius) {
    Hole h;
    h.Shape = shape;
    h.CornerRadius = std::max(cornerRadius, 0.0f);
    h.Fixed = screenRect;
    _holes.push_back(std::move(h));
}

void TouchHoleMask::AddHole(RectTransform* target, HoleShape shape, float cornerRadius) {
    if (!target) return;
    Hole h;
    h.Shape = shape;
    h.CornerRadius = std::max(cornerRadius, 0.0f);
    h.Target = target;
    _holes.push_back(std::move(h));
}

void TouchHoleMask::ClearHole() { _holes.clear(); }

std::optional<glm::vec4> TouchHoleMask::ScreenRectOf(const Hole& hole) {
    if (hole.Fixed) return hole.Fixed;
    // The handle yields null once the element is gone; such a hole counts as closed everywhere
    // instead of leaving its last rect open.
    if (auto* t = dynamic_cast<RectTransform*>(hole.Target.Get())) return t->ScreenRect();
    return std::nullopt;
}

std::optional<glm::vec4> TouchHoleMask::HoleScreenRect() const {
    for (const Hole& h : _holes)
        if (auto r = ScreenRectOf(h)) return r;
    return std::nullopt;
}

// `r` is x, y, width, height with y down. Both edge rows count as inside, and an empty rect has no
// span.
std::optional<glm::vec2> TouchHoleMask::SpanAt(const Hole& hole, glm::vec4 r, float y) {
    if (r.z <= 0.0f || r.w <= 0.0f || y < r.y || y > r.y + r.w) return std::nullopt;
    switch (hole.Shape) {
        case HoleShape::Rect: return glm::vec2(r.x, r.x + r.z);
        case HoleShape::Circle: {
            const float radius = std::min(r.z, r.w) * 0.5f;
            const glm::vec2 c{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
            const float dy = y - c.y;
            if (std::fabs(dy) > radius) return std::nullopt;
            // For a 100 by 60 rect at the origin the radius is 30 and the centre (50, 30). Row 12
            // has dy = -18, so dx = 24 and the span is 26..74. The max keeps rounding from putting
            // a negative number under the root.
            const float dx = std::sqrt(std::max(radius * radius - dy * dy, 0.0f));
            return glm::vec2(c.x - dx, c.x + dx);
        }
        case HoleShape::RoundedRect: {
            // Capped at half of each side, so opposite corners cannot overlap.
            const float radius = std::min({hole.CornerRadius, r.z * 0.5f, r.w * 0.5f});
            // Within the rounded corners' rows the span narrows along the corner arcs.
            const float fromEdge = std::min(y - r.y, r.y + r.w - y);
            if (fromEdge >= radius) return glm::vec2(r.x, r.x + r.z);
            const float dy = radius - fromEdge;
            // With radius 10 and a row 2 pixels from the edge, dy is 8 and the arc reaches 6, so
            // each side moves in by 4.
            const float inset = radius - std::sqrt(std::max(radius * radius - dy * dy, 0.0f));
            return glm::vec2(r.x + inset, r.x + r.z - inset);
        }
    }
    return std::nullopt;
}

bool TouchHoleMask::InHole(glm::vec2 s) const {
    for (const Hole& h : _holes) {
        const auto r = ScreenRectOf(h);
        if (!r) continue;
        if (auto span = SpanAt(h, *r, s.y); span && s.x >= span->x && s.x <= span->y) return true;
    }
    return false;
}

bool TouchHoleMask::HitTest(glm::vec2 local) const {
    if (!Graphic::HitTest(local)) return false;
    if (_holes.empty()) return true;
    // Back to the screen to compare with the holes.
    const glm::vec4 w = transform().LocalToWorldMatrix() * glm::vec4(local, 0.0f, 1.0f);
    return !InHole(WorldToScreen({w.x, w.y}));
}

void TouchHoleMask::Populate(UiMesh& mesh, const glm::mat4& world, float alpha) {
    // Only drawing stops here; HitTest does not look at the colour, so a transparent mask still
    // takes touches.
    if (Color.a <= 0.0f) return;
    const Sprite* sprite = LayerSprite ? LayerSprite : &SpriteAtlas::Default().White();
    UiMesh::State state;
    state.Texture = sprite->Atlas;
    state.Grayscale = Grayscale;
    mesh.Begin(state, world, alpha);
    const glm::vec4 r = Rect().Rect();
    const glm::vec4 uv = sprite->Uv;
    // Local corners to the sprite's uvs, stretched over the whole rect; the plain colour samples
    // the middle of the white sprite, away from its filtered rim.
    auto uvAt = [&](glm::vec2 p) {
        if (!LayerSprite) return glm::vec2((uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f);
        const float tx = (p.x - r.x) / std::max(r.z - r.x, 1e-6f), ty = (p.y - r.y) / std::max(r.w - r.y, 1e-6f);
        // Local y goes up while uv.y is the sprite's top, so the bottom edge (ty = 0) samples
        // uv.w.
        return glm::vec2(uv.x + (uv.z - uv.x) * tx, uv.w - (uv.w - uv.y) * ty);
    };
    auto quad = [&](float x0, float y0, float x1, float y1) {
        // Drops empty pieces, which the clamping below produces whenever a hole reaches past the
        // mask's edge.
        if (x1 <= x0 || y1 <= y0) return;
        const uint32_t a = mesh.Vertex({x0, y0}, uvAt({x0, y0}), Color), b = mesh.Vertex({x0, y1}, uvAt({x0, y1}), Color);
        const uint32_t c = mesh.Vertex({x1, y1}, uvAt({x1, y1}), Color), d = mesh.Vertex({x1, y0}, uvAt({x1, y0}), Color);
        mesh.Triangle(a, b, c);
        mesh.Triangle(a, c, d);
    };

    // The holes now, and the screen rows they cover. The mask is not rotated: local x and y
    // follow screen x and y (y flipped).
    std::vector<std::pair<const Hole*, glm::vec4>> holes;
    float top = 1e30f, bottom = -1e30f;
    for (const Hole& h : _holes)
        if (auto rect = ScreenRectOf(h); rect && rect->z > 0.0f && rect->w > 0.0f) {
            holes.emplace_back(&h, *rect);
            top = std::min(top, rect->y);
            bottom = std::max(bottom, rect->y + rect->w);
        }
    if (holes.empty()) {
        quad(r.x, r.y, r.z, r.w);
        return;
    }
    const glm::mat4 inverse = glm::inverse(world);
    auto toLocal = [&](glm::vec2 screen) { return glm::vec2(inverse * glm::vec4(ScreenToWorld(screen), 0, 1)); };
    // The smallest screen y is the highest local y. A hole starting above the mask clamps to r.w,
    // which leaves the piece above it empty.
    const float localTop = std::clamp(toLocal({0.0f, top}).y, r.y, r.w);
    const float localBottom = std::clamp(toLocal({0.0f, bottom}).y, r.y, r.w);
    quad(r.x, localTop, r.z, r.w);     // above every hole
    quad(r.x, r.y, r.z, localBottom);  // below them
    // Between them, rows two pixels high: each row is covered where no hole's span is open.
    constexpr float kRow = 2.0f;
    std::vector<glm::vec2> spans;
    for (float y0 = top; y0 < bottom; y0 += kRow) {
        // The last row is cut at `bottom`, and each row is sampled at its middle: rows from 100 to
        // 105 are 100..102, 102..104 and 104..105, the last sampled at 104.5.
        const float y1 = std::min(y0 + kRow, bottom), mid = (y0 + y1) * 0.5f;
        spans.clear();
        for (auto& [hole, rect] : holes)
            if (auto s = SpanAt(*hole, rect, mid)) spans.push_back(*s);
        std::sort(spans.begin(), spans.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        // The row's lower screen edge y1 becomes the lower local edge, since y is flipped.
        const float ly0 = std::clamp(toLocal({0.0f, y1}).y, r.y, r.w), ly1 = std::clamp(toLocal({0.0f, y0}).y, r.y, r.w);
        float x = r.x;
        // `x` is where the still uncovered part starts. In a mask from 0 to 100, spans 10..40 and
        // 30..60 give the pieces 0..10 and 60..100. This needs the spans sorted by their left end.
        for (glm::vec2 s : spans) {
            const float sx0 = std::clamp(toLocal({s.x, mid}).x, r.x, r.z), sx1 = std::clamp(toLocal({s.y, mid}).x, r.x, r.z);
            if (sx0 > x) quad(x, ly0, sx0, ly1);
            // The max keeps `x` from moving back when a span lies inside an earlier, wider one.
            x = std::max(x, sx1);
        }
        quad(x, ly0, r.z, ly1);
    }
}

}  // namespace Engine::Ui
