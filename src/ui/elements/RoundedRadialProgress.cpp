/*
 * Builds a ring segment as triangles and caches them in local units, so that drawing normally just
 * copies them out. SetProgress marks the cache dirty, and Populate rebuilds it when it is dirty or
 * the rectangle has changed. The public shape fields are read during a build, so code that writes
 * them directly must call SetVerticesDirty. Colour, world matrix and alpha are applied on drawing
 * and need no rebuild.
 */
#include "ui/elements/RoundedRadialProgress.h"

#include "platform/text/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kPi = 3.14159265f;
float Radians(float degrees) { return degrees * kPi / 180.0f; }
}  // namespace

void RoundedRadialProgress::SetProgress(float value) {
    const float v = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // The tolerance is relative: near 0.5 it is about 5e-7, so a repeated value costs no rebuild.
    // The tiny floor keeps it above zero when both values are 0, where the strict comparison would
    // otherwise fail.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(v), std::fabs(progress)), 8.0f * std::numeric_limits<float>::min());
    if (std::fabs(v - progress) < tolerance) return;
    progress = v;
    _dirty = true;
}

RoundedRadialProgress::Mesh RoundedRadialProgress::BuildMesh(glm::vec4 rect) const {
    Mesh mesh;
    // Whole pixels, as the ring is drawn.
    rect = glm::vec4(std::round(rect.x), std::round(rect.y), std::round(rect.z), std::round(rect.w));
    const glm::vec2 c((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f);
    // With the default padding 4 and thickness 24, a 100 by 100 rectangle gives an outer radius of
    // 46 and an inner one of 22.
    const float ro = std::min(rect.z - rect.x, rect.w - rect.y) * 0.5f - padding;
    if (ro <= 0.0f) return mesh;
    const float ri = ro - thickness;
    if (ri < 0.0f || progress <= 0.0001f) return mesh;
    // Angles grow counter-clockwise: from 90 degrees, a quarter of a full ring ends at 180, or at
    // 0 when clockwise.
    const float s = clockwise ? -1.0f : 1.0f;
    const float swept = progress * arcAngle;
    const float a1 = startAngle + s * swept;
    if (std::fabs(a1 - startAngle) > 0.001f) {
        // Scales the segment count to the swept part: 90 degrees at 120 segments per turn gives 30
        // quads on 31 vertex pairs.
        const int n = std::max(1, static_cast<int>(std::ceil(swept * static_cast<float>(segments) / 360.0f)));
        for (int k = 0; k <= n; ++k) {
            const float a = Radians(startAngle + (a1 - startAngle) * static_cast<float>(k) / static_cast<float>(n));
            const glm::vec2 dir(std::cos(a), std::sin(a));
            mesh.Vertices.push_back(c + ro * dir);
            mesh.Vertices.push_back(c + ri * dir);
        }
        for (int k = 0; k < n; ++k) {
            // Pairs are stored outer then inner, so b and b + 1 start a quad and b + 2 and b + 3
            // close it.
            const auto b = static_cast<uint32_t>(k * 2);
            mesh.Indices.insert(mesh.Indices.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
        }
    }
    // A full turn has no open ends. Otherwise the two caps bulge in opposite directions, both away
    // from the arc.
    if (roundedCaps && swept < 359.99f) {
        AddCap(mesh, c, ri, ro, startAngle, -s);
        AddCap(mesh, c, ri, ro, a1, s);
    }
    return mesh;
}

void RoundedRadialProgress::AddCap(Mesh& mesh, glm::vec2 c, float ri, float ro, float angle, float bulge) const {
    const float r = (ro - ri) * 0.5f;
    if (r <= 0.0f) return;
    const float a = Radians(angle);
    const glm::vec2 u(std::cos(a), std::sin(a));
    const glm::vec2 t = bulge * glm::vec2(-std::sin(a), std::cos(a));
    const glm::vec2 p = c + ((ri + ro) * 0.5f) * u;
    const auto centre = static_cast<uint32_t>(mesh.Vertices.size());
    mesh.Vertices.push_back(p);
    // Sweeps a half circle from the outer edge through the bulge side to the inner edge, so the
    // cap's diameter matches the ring's width.
    for (int i = 0; i <= CapFanSteps; ++i) {
        const float q = static_cast<float>(i) * kPi / static_cast<float>(CapFanSteps);
        mesh.Vertices.push_back(p + r * std::cos(q) * u + r * std::sin(q) * t);
    }
    for (uint32_t i = 1; i <= static_cast<uint32_t>(CapFanSteps); ++i)
        mesh.Indices.insert(mesh.Indices.end(), {centre, centre + i, centre + i + 1});
}

void RoundedRadialProgress::Populate(Engine::Ui::UiMesh& mesh, const glm::mat4& world, float alpha) {
    const glm::vec4 rect = Rect().Rect();
    if (_dirty || rect != _builtFor) {
        _mesh = BuildMesh(rect);
        _builtFor = rect;
        _dirty = false;
        ++_rebuilds;
    }
    if (_mesh.Indices.empty()) return;
    Engine::Ui::UiMesh::State state;
    state.Texture = Engine::SpriteAtlas::Default().White().Atlas;
    mesh.Begin(state, world, alpha);
    const Engine::Sprite& white = Engine::SpriteAtlas::Default().White();
    // Sampling the middle of the white sprite gives a plain fill and keeps clear of its neighbours
    // in the atlas.
    const glm::vec2 uv((white.Uv.x + white.Uv.z) * 0.5f, (white.Uv.y + white.Uv.w) * 0.5f);
    std::vector<uint32_t> ids;
    ids.reserve(_mesh.Vertices.size());
    // The target mesh hands out its own vertex ids, so the cached indices are mapped through this
    // list.
    for (const glm::vec2& v : _mesh.Vertices) ids.push_back(mesh.Vertex(v, uv, Color));
    for (size_t i = 0; i + 2 < _mesh.Indices.size(); i += 3)
        mesh.Triangle(ids[_mesh.Indices[i]], ids[_mesh.Indices[i + 1]], ids[_mesh.Indices[i + 2]]);
}
