/*
 * Builds shapes by appending vertices and indices to the end of a mesh. The helpers note the
 * current vertex count first and number their indices from it, so pieces can be added one after
 * another. AddTriangle and AddQuad turn their winding toward an outward direction given by the
 * caller, while discs, planes and sweeps order their indices themselves. Repeat works out a
 * placement for each copy and hands it to Append, which does the merging. Segment counts that are
 * too small are raised with a warning; a sweep or repeat with unusable input warns and adds
 * nothing.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/core/Log.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kTwoPi = glm::two_pi<float>();

int AtLeast(int value, int minimum, const char* what) {
    if (value >= minimum) return value;
    Log::Warning("[MeshBuilder] {} of {} raised to {}", what, value, minimum);
    return minimum;
}

// The index the next added vertex will get; read it before adding any.
uint32_t Base(const Mesh& m) { return static_cast<uint32_t>(m.Positions.size()); }

void AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv, glm::vec4 color) {
    m.Positions.push_back(p);
    m.Normals.push_back(n);
    m.Uvs.push_back(uv);
    m.Colors.push_back(color);
}

// A flat triangle facing `outward` (the winding is turned to match).
void AddTriangle(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward, glm::vec4 color,
                 glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0}, glm::vec2 uc = {0.5f, 1}) {
    // The cross product points to the triangle's front. If that is away from `outward`, swapping
    // two corners, along with their uvs, reverses it.
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, outward) < 0.0f) {
        std::swap(b, c);
        std::swap(ub, uc);
        n = -n;
    }
    // The length is twice the triangle's area, so a sliver is dropped before the division could
    // blow up.
    const float len = glm::length(n);
    if (len < 1e-12f) return;  // degenerate (a pole of zero size)
    n /= len;
    const uint32_t i = Base(m);
    AddVertex(m, a, n, ua, color);
    AddVertex(m, b, n, ub, color);
    AddVertex(m, c, n, uc, color);
    m.Indices.insert(m.Indices.end(), {i, i + 1, i + 2});
}

// A flat quad a-b-c-d (around its edge) facing `outward`.
void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward, glm::vec4 color) {
    // Sums the normals of both halves, so the quad still gets a direction when one half has
    // collapsed to a line.
    glm::vec3 n = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
    glm::vec2 ua{0, 0}, ub{1, 0}, uc{1, 1}, ud{0, 1};
    if (glm::dot(n, outward) < 0.0f) {
        // Exchanging b and d walks the edge the other way round while a and c stay opposite, so
        // the a-c diagonal that splits the quad remains valid.
        std::swap(b, d);
        std::swap(ub, ud);
        n = -n;
    }
    const float len = glm::length(n);
    if (len < 1e-12f) return;
    n /= len;
    const uint32_t i = Base(m);
    AddVertex(m, a, n, ua, color);
    AddVertex(m, b, n, ub, color);
    AddVertex(m, c, n, uc, color);
    AddVertex(m, d, n, ud, color);
    m.Indices.insert(m.Indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

// Angle 0 lies on +X and a quarter turn on +Z.
glm::vec3 Ring(float radius, float angle, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// Latitude bands of a sphere between polar angles [phi0, phi1] (0 = top), centred at `centre`.
void AddSphereBands(Mesh& m, glm::vec3 centre, float radius, int segments, int bands, float phi0, float phi1,
                    glm::vec4 color) {
    auto point = [&](float phi, float theta) {
        return centre + radius * glm::vec3(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
    };
    for (int j = 0; j < bands; ++j) {
        const float pa = phi0 + (phi1 - phi0) * static_cast<float>(j) / static_cast<float>(bands);
        const float pb = phi0 + (phi1 - phi0) * static_cast<float>(j + 1) / static_cast<float>(bands);
        for (int i = 0; i < segments; ++i) {
            const float ta = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            const float tb = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
            const glm::vec3 a = point(pa, ta), b = point(pa, tb), c = point(pb, tb), d = point(pb, ta);
            // From the sphere's centre to the middle of the patch; good enough to tell outside
            // from inside, and the true face normal is worked out by the helper.
            const glm::vec3 outward = (a + b + c + d) * 0.25f - centre;
            // At a pole two corners coincide and the patch is a triangle. The test uses a small
            // threshold because the sine of pi in floats is not exactly 0. A sphere of 3 segments
            // and 2 rings thus has 3 triangles above and 3 below.
            if (std::sin(pa) < 1e-6f) AddTriangle(m, a, c, d, outward, color);        // top pole
            else if (std::sin(pb) < 1e-6f) AddTriangle(m, a, b, c, outward, color);   // bottom pole
            else AddQuad(m, a, b, c, d, outward, color);
        }
    }
}

void AddCylinderSide(Mesh& m, float radius, float y0, float y1, int segments, glm::vec4 color) {
    for (int i = 0; i < segments; ++i) {
        const float ta = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float tb = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        // The direction halfway between the two edges is the flat face's own normal direction.
        const float mid = (ta + tb) * 0.5f;
        AddQuad(m, Ring(radius, ta, y0), Ring(radius, tb, y0), Ring(radius, tb, y1), Ring(radius, ta, y1),
                {std::cos(mid), 0.0f, std::sin(mid)}, color);
    }
}

// A fan around a centre vertex. The rim vertices are shared between neighbouring triangles, which
// works because the whole disc has one normal. The uvs map the circle into the unit square.
void AddDisc(Mesh& m, float radius, float y, int segments, bool facingUp, glm::vec4 color) {
    const glm::vec3 n{0.0f, facingUp ? 1.0f : -1.0f, 0.0f};
    const uint32_t centre = Base(m);
    AddVertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f}, color);
    for (int i = 0; i < segments; ++i) {
        const float t = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(m, Ring(radius, t, y), n, {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)}, color);
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = centre + 1 + static_cast<uint32_t>(i);
        // The modulo closes the fan: with 12 segments the last triangle joins rim vertex 11 back
        // to 0.
        uint32_t b = centre + 1 + static_cast<uint32_t>((i + 1) % segments);
        // Angles grow from +X toward +Z; seen from above that is cross(+X, +Z) = -Y, so swap for up.
        if (facingUp) std::swap(a, b);
        m.Indices.insert(m.Indices.end(), {centre, a, b});
    }
}

// Gives the fallback for vectors too short to have a direction, where dividing would yield
// infinities or NaN.
glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback) {
    const float len = glm::length(v);
    return len > 1e-8f ? v / len : fallback;
}
}  // namespace

Mesh MeshBuilder::Box(glm::vec3 size, glm::vec4 color) {
    Mesh m;
    // A negative size gives the same box as a positive one.
    const glm::vec3 h = glm::abs(size) * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        // The two other axes in cyclic order, scaled to half the box. For axis 0 these are Y and
        // Z, and c then moves half the size along X to the face's centre.
        const glm::vec3 u = axes[(axis + 1) % 3] * h[(axis + 1) % 3];
        const glm::vec3 v = axes[(axis + 2) % 3] * h[(axis + 2) % 3];
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            const glm::vec3 c = n * h[axis];
            AddQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, n, color);
        }
    }
    return m;
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments, glm::vec4 color) {
    segments = AtLeast(segments, 3, "Cylinder segments");
    Mesh m;
    AddCylinderSide(m, radius, -height * 0.5f, height * 0.5f, segments, color);
    // The caps have their own vertices, so the rim stays a hard edge instead of sharing normals
    // with the side.
    AddDisc(m, radius, height * 0.5f, segments, true, color);
    AddDisc(m, radius, -height * 0.5f, segments, false, color);
    return m;
}

Mesh MeshBuilder::Cone(float radius, float height, int segments, glm::vec4 color) {
    segments = AtLeast(segments, 3, "Cone segments");
    Mesh m;
    const glm::vec3 tip{0.0f, height * 0.5f, 0.0f};
    for (int i = 0; i < segments; ++i) {
        const float ta = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float tb = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const glm::vec3 a = Ring(radius, ta, -height * 0.5f), b = Ring(radius, tb, -height * 0.5f);
        const float mid = (ta + tb) * 0.5f;
        // The outward direction is perpendicular to the slope: a tall cone's side faces mostly
        // sideways and a flat one's mostly up. It only picks the winding here.
        AddTriangle(m, a, b, tip, glm::vec3(std::cos(mid) * height, radius, std::sin(mid) * height), color);
    }
    AddDisc(m, radius, -height * 0.5f, segments, false, color);
    return m;
}

Mesh MeshBuilder::Sphere(float radius, int segments, int rings, glm::vec4 color) {
    segments = AtLeast(segments, 3, "Sphere segments");
    rings = AtLeast(rings, 2, "Sphere rings");
    Mesh m;
    AddSphereBands(m, glm::vec3(0.0f), radius, segments, rings, 0.0f, glm::pi<float>(), color);
    return m;
}

Mesh MeshBuilder::Plane(glm::vec2 size, int segmentsX, int segmentsZ, glm::vec4 color) {
    segmentsX = AtLeast(segmentsX, 1, "Plane segments");
    segmentsZ = AtLeast(segmentsZ, 1, "Plane segments");
    Mesh m;
    // One more column than segments, since both borders have vertices; also the step in index from
    // one row to the next.
    const uint32_t columns = static_cast<uint32_t>(segmentsX) + 1;
    for (int z = 0; z <= segmentsZ; ++z) {
        for (int x = 0; x <= segmentsX; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(segmentsX);
            const float v = static_cast<float>(z) / static_cast<float>(segmentsZ);
            AddVertex(m, {(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v}, color);
        }
    }
    for (uint32_t z = 0; z < static_cast<uint32_t>(segmentsZ); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(segmentsX); ++x) {
            // The corners of one cell, the first digit for x and the second for z. Going p00, p01,
            // p11 turns from +Z to +X, whose cross product is +Y, so the front is on top.
            const uint32_t p00 = z * columns + x, p10 = p00 + 1, p01 = p00 + columns, p11 = p01 + 1;
            m.Indices.insert(m.Indices.end(), {p00, p01, p11, p00, p11, p10});
        }
    }
    return m;
}

Mesh MeshBuilder::Capsule(float radius, float height, int segments, int rings, glm::vec4 color) {
    segments = AtLeast(segments, 3, "Capsule segments");
    rings = AtLeast(rings, 1, "Capsule rings");
    // A capsule cannot be shorter than its two half spheres. With radius 0.5, height 2 leaves half
    // = 0.5, while height 0.6 is raised to 1 and leaves half = 0, a plain sphere.
    height = std::max(height, 2.0f * radius);
    const float half = height * 0.5f - radius;  // half length of the straight middle
    Mesh m;
    AddSphereBands(m, {0.0f, half, 0.0f}, radius, segments, rings, 0.0f, glm::half_pi<float>(), color);
    // Without a straight middle the side would consist of faces with no area.
    if (half > 0.0f) AddCylinderSide(m, radius, -half, half, segments, color);
    AddSphereBands(m, {0.0f, -half, 0.0f}, radius, segments, rings, glm::half_pi<float>(), glm::pi<float>(), color);
    return m;
}

Mesh MeshBuilder::Sweep(const std::vector<glm::vec2>& section, const std::vector<PathFrame>& frames, bool closed,
                        glm::vec4 color, float vPerMetre) {
    Mesh m;
    if (section.size() < 2 || frames.size() < 2) {
        Log::Warning("[MeshBuilder] Sweep needs two section points and two frames (got {} and {})", section.size(),
                     frames.size());
        return m;
    }
    // A closed section has an extra edge from its last point to its first: four points make four
    // edges closed and three open.
    const size_t edges = closed ? section.size() : section.size() - 1;
    float sectionLength = 0.0f;
    for (size_t k = 0; k < edges; ++k) sectionLength += glm::length(section[(k + 1) % section.size()] - section[k]);
    // All points coincide; any positive value will do to keep the division below defined.
    if (sectionLength <= 0.0f) sectionLength = 1.0f;

    // Distance travelled up to each frame, measured in straight lines between them. At 6 metres
    // with vPerMetre 0.5, v is 3.
    std::vector<float> along(frames.size(), 0.0f);
    for (size_t i = 1; i < frames.size(); ++i)
        along[i] = along[i - 1] + glm::length(frames[i].Position - frames[i - 1].Position);

    float u0 = 0.0f;
    for (size_t k = 0; k < edges; ++k) {
        const glm::vec2 p = section[k];
        const glm::vec2 q = section[(k + 1) % section.size()];
        const glm::vec2 d = q - p;
        // Repeated section points have no direction and would break the normalising below.
        if (glm::length(d) < 1e-8f) continue;
        // For an edge running to the right, (1, 0), this is (0, 1), so the strip faces up.
        const glm::vec2 n2 = glm::normalize(glm::vec2(-d.y, d.x));  // left of the edge
        // u covers the section once in proportion to edge length: edges of 1 and 3 take 0 to 0.25
        // and 0.25 to 1.
        const float u1 = u0 + glm::length(d) / sectionLength;
        // Each edge gets its own strip of vertices, two per frame. Sharing them with the next edge
        // would round off the corner.
        const uint32_t first = Base(m);
        for (size_t i = 0; i < frames.size(); ++i) {
            const glm::vec3 right = SafeNormalize(frames[i].Right, {1, 0, 0});
            const glm::vec3 up = SafeNormalize(frames[i].Up, {0, 1, 0});
            // The edge's normal is turned into the frame's axes, so it changes from frame to frame
            // and the light runs smoothly along the path.
            const glm::vec3 n = SafeNormalize(right * n2.x + up * n2.y, up);
            const float v = along[i] * vPerMetre;
            AddVertex(m, frames[i].Position + right * p.x + up * p.y, n, {u0, v}, color);
            AddVertex(m, frames[i].Position + right * q.x + up * q.y, n, {u1, v}, color);
        }
        for (uint32_t i = 0; i + 1 < frames.size(); ++i) {
            // a and b are the edge's start and end at frame i, d2 and c the same two points at the
            // next frame.
            const uint32_t a = first + 2 * i, b = a + 1, c = a + 3, d2 = a + 2;
            // Going along the path (+forward = Right x Up), a-d-c-b turns toward the edge's left.
            m.Indices.insert(m.Indices.end(), {a, d2, c, a, c, b});
        }
        u0 = u1;
    }
    return m;
}

void MeshBuilder::Repeat(Mesh& target, const Mesh& piece, const std::vector<PathFrame>& frames, float spacing,
                         float offset, glm::vec4 tint) {
    if (frames.size() < 2 || spacing <= 0.0f) {
        Log::Warning("[MeshBuilder] Repeat needs two frames and a positive spacing");
        return;
    }
    // Both `segmentStart` and `next` are distances from the start of the path, so the spacing
    // carries on across frames instead of restarting at each one.
    float segmentStart = 0.0f;
    float next = std::max(offset, 0.0f);
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        const PathFrame& a = frames[i];
        const PathFrame& b = frames[i + 1];
        const float length = glm::length(b.Position - a.Position);
        const bool last = i + 2 == frames.size();
        // A segment leaves a piece that falls exactly on its end to the next one, so none is
        // placed twice. The last segment takes its end in, with a little slack for rounding: a 10
        // metre path with spacing 2.5 gets five pieces, at 0, 2.5, 5, 7.5 and 10.
        while (length > 0.0f && (next < segmentStart + length || (last && next <= segmentStart + length + 1e-4f))) {
            const float t = std::clamp((next - segmentStart) / length, 0.0f, 1.0f);
            // Blends the two frames' axes linearly; the result is shorter than 1 between differing
            // directions and has to be normalised.
            const glm::vec3 right = SafeNormalize(a.Right + (b.Right - a.Right) * t, {1, 0, 0});
            const glm::vec3 upRaw = SafeNormalize(a.Up + (b.Up - a.Up) * t, {0, 1, 0});
            const glm::vec3 forward = SafeNormalize(glm::cross(right, upRaw), {0, 0, 1});
            // Blended axes need not be at right angles. Rebuilding up from forward and right makes
            // the placement a pure rotation, so pieces are not sheared.
            const glm::vec3 up = glm::cross(forward, right);
            glm::mat4 place(1.0f);
            place[0] = glm::vec4(right, 0.0f);
            place[1] = glm::vec4(up, 0.0f);
            place[2] = glm::vec4(forward, 0.0f);
            place[3] = glm::vec4(a.Position + (b.Position - a.Position) * t, 1.0f);
            Append(target, piece, place, tint);
            next += spacing;
        }
        segmentStart += length;
    }
}

void MeshBuilder::Append(Mesh& target, const Mesh& source, const glm::mat4& transform, glm::vec4 tint) {
    if (!source.IsValid()) {
        Log::Warning("[MeshBuilder] Append skipped a malformed mesh ({} vertices, {} indices)", source.VertexCount(),
                     source.Indices.size());
        return;
    }
    const size_t oldCount = target.Positions.size();
    // An empty target takes both optional arrays from the start. Otherwise they appear as soon as
    // either side has them, or, for colours, when the tint is not white.
    const bool uvs = !target.Uvs.empty() || !source.Uvs.empty() || oldCount == 0;
    const bool colors = !target.Colors.empty() || !source.Colors.empty() || tint != glm::vec4(1.0f) || oldCount == 0;
    // Keep every array as long as the positions once either side has it.
    if (uvs && target.Uvs.size() < oldCount) target.Uvs.resize(oldCount, glm::vec2(0.0f));
    // Vertices added before there were colours become white, which leaves them looking the same
    // when multiplied.
    if (colors && target.Colors.size() < oldCount) target.Colors.resize(oldCount, glm::vec4(1.0f));

    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
    // stretching x by 2 scales a normal's x by 0.5. Lengths change, so each normal is normalised
    // again.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i < source.Positions.size(); ++i) {
        target.Positions.push_back(glm::vec3(transform * glm::vec4(source.Positions[i], 1.0f)));
        target.Normals.push_back(SafeNormalize(normalMatrix * source.Normals[i], {0, 1, 0}));
        if (uvs) target.Uvs.push_back(source.Uvs.empty() ? glm::vec2(0.0f) : source.Uvs[i]);
        if (colors) target.Colors.push_back((source.Colors.empty() ? glm::vec4(1.0f) : source.Colors[i]) * tint);
    }
    // Source indices count from 0 and are moved past the vertices already there: with 24 in the
    // target, source index 2 becomes 26.
    const auto base = static_cast<uint32_t>(oldCount);
    for (size_t i = 0; i < source.Indices.size(); i += 3) {
        const uint32_t a = source.Indices[i] + base, b = source.Indices[i + 1] + base, c = source.Indices[i + 2] + base;
        // A mirroring transform turns the winding inside out; swap to keep the fronts.
        if (mirrored) target.Indices.insert(target.Indices.end(), {a, c, b});
        else target.Indices.insert(target.Indices.end(), {a, b, c});
    }
    // Raises the version so that a target already drawn is uploaded again with the new part.
    target.MarkChanged();
}

}  // namespace Engine
