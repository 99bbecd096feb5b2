/*
 * Keeps a list of recent positions and builds a ribbon of quads from it. Each LateUpdate ages the
 * points, drops those that have reached Time and records the current position once it is far
 * enough from the last. New points join at the back, so the list runs from oldest to newest, an
 * order FillRibbon relies on.
 */
#include "platform/particles/TrailRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<TrailRenderer*>& Registry() {
    static std::vector<TrailRenderer*> all;
    return all;
}
}  // namespace

const std::vector<TrailRenderer*>& TrailRenderer::All() { return Registry(); }

void TrailRenderer::OnEnable() { Registry().push_back(this); }

void TrailRenderer::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Before :: the name Time means the engine's clock class; on its own, as in Advance, it is this
// trail's field.
void TrailRenderer::LateUpdate() { Advance(UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void TrailRenderer::Advance(float dt) {
    // Ageing comes first so that a point recorded in this step starts at age 0.
    for (auto& p : _points) p.Age += dt;
    _points.erase(std::remove_if(_points.begin(), _points.end(), [this](const Point& p) { return p.Age >= Time; }),
                  _points.end());
    if (!Emitting) return;
    const glm::vec3 head = transform().Position();
    if (_points.empty() || glm::length(head - _points.back().Position) >= MinVertexDistance)
        _points.push_back({head, 0.0f});
}

void TrailRenderer::FillRibbon(std::vector<BillboardVertex>& out, const glm::vec3& cameraPosition) const {
    if (_points.empty()) return;
    // The recorded points, then the head where the object is now unless the last point is there.
    const glm::vec3 head = transform().Position();
    // Joins the ribbon to the object between recordings; the threshold avoids a segment without
    // length, which has no direction.
    const bool withHead = glm::length(head - _points.back().Position) > 1e-5f;
    const size_t count = _points.size() + (withHead ? 1 : 0);
    if (count < 2) return;
    const Point headPoint{head, 0.0f};
    auto at = [&](size_t i) -> const Point& { return i < _points.size() ? _points[i] : headPoint; };
    auto edge = [&](const Point& p, const glm::vec3& along, glm::vec3& left, glm::vec3& right, glm::vec4& color) {
        const float t = Time > 0.0f ? std::clamp(p.Age / Time, 0.0f, 1.0f) : 1.0f;
        // Perpendicular to both the segment and the line to the camera, so the ribbon's flat side
        // faces the viewer. Seen exactly end-on the product vanishes, and the width becomes zero
        // instead of a division by zero.
        glm::vec3 side = glm::cross(along, cameraPosition - p.Position);
        const float len = glm::length(side);
        side = len > 1e-6f ? side / len : glm::vec3(0.0f);
        // Widths 0.3 and 0 at half of Time give 0.15 across, 0.075 to each side.
        const float half = (StartWidth + (EndWidth - StartWidth) * t) * 0.5f;
        left = p.Position - side * half;
        right = p.Position + side * half;
        color = glm::mix(StartColor, EndColor, t);
    };
    out.reserve(out.size() + (count - 1) * 4);
    for (size_t i = 0; i + 1 < count; ++i) {
        const Point &a = at(i), &b = at(i + 1);
        const glm::vec3 along = b.Position - a.Position;
        glm::vec3 al, ar, bl, br;
        glm::vec4 ac, bc;
        edge(a, along, al, ar, ac);
        edge(b, along, bl, br, bc);
        // Spread by point number, not by distance: three points get 0, 0.5 and 1.
        const float va = static_cast<float>(i) / static_cast<float>(count - 1);
        const float vb = static_cast<float>(i + 1) / static_cast<float>(count - 1);
        // Goes around the quad, left and right at a, then right and left at b, as the triangles 0
        // 1 2 and 0 2 3 require.
        out.push_back({al, {0, va}, ac});
        out.push_back({ar, {1, va}, ac});
        out.push_back({br, {1, vb}, bc});
        out.push_back({bl, {0, vb}, bc});
    }
}

}  // namespace Engine
