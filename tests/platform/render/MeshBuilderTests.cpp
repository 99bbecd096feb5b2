/*
 * Checks the generated meshes by their triangle counts, sizes and facing, from the basic shapes
 * through sweeps and repeated pieces along a path to merging. The winding helper is shared by the
 * tests because a flipped triangle has the right count and bounds and would otherwise go
 * unnoticed. Input too small or malformed must leave a warning in the captured log, and the tests
 * count those messages exactly.
 */
#include "platform/core/Log.h"
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>

using namespace Engine;

namespace {

// Every triangle's winding agrees with its vertices' normals (the renderer culls by winding).
void ExpectWindingMatchesNormals(const Mesh& m, const std::string& what) {
    for (size_t i = 0; i < m.Indices.size(); i += 3) {
        const auto a = m.Indices[i], b = m.Indices[i + 1], c = m.Indices[i + 2];
        const glm::vec3 face = glm::cross(m.Positions[b] - m.Positions[a], m.Positions[c] - m.Positions[a]);
        const glm::vec3 n = m.Normals[a] + m.Normals[b] + m.Normals[c];
        // A triangle without area has a zero cross product and fails too. ASSERT leaves only this
        // helper, so the calling test carries on.
        ASSERT_GT(glm::dot(face, n), 0.0f) << what << " triangle " << i / 3;
    }
}

TEST(MeshBuilder, PrimitivesHaveTheirCountsAndFaceOutward) {
    struct Case {
        const char* name;
        std::function<Mesh()> build;
        size_t triangles;
    };
    // A const int with a constant value can be used in the lambdas below without being captured,
    // as long as it is passed by value.
    const int s = 10;
    // The counts follow from the shapes. The cylinder has 2 * 10 side triangles and 10 for each
    // cap, 40 in all. The sphere's two polar rings have one triangle per segment and its four
    // middle rings two, 20 + 80 = 100. The capsule has 50 in each half sphere and 20 in the tube,
    // 120.
    for (const Case& c : std::initializer_list<Case>{
             {"box", [] { return MeshBuilder::Box({2, 1, 3}); }, 12},
             {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2.0f, s); }, 4 * s},
             {"cone", [] { return MeshBuilder::Cone(0.5f, 1.0f, s); }, 2 * s},
             {"sphere", [] { return MeshBuilder::Sphere(1.0f, s, 6); }, 2 * s * (6 - 1)},
             {"plane", [] { return MeshBuilder::Plane({4, 4}, 3, 2); }, 2 * 3 * 2},
             {"capsule", [] { return MeshBuilder::Capsule(0.5f, 3.0f, s, 3); }, 2 * (s + 2 * s * 2) + 2 * s},
         }) {
        const Mesh m = c.build();
        EXPECT_TRUE(m.IsValid()) << c.name;
        EXPECT_EQ(m.TriangleCount(), c.triangles) << c.name;
        ExpectWindingMatchesNormals(m, c.name);
        const glm::vec3 centre = m.ComputeBounds().Center;
        for (size_t i = 0; i < m.Indices.size(); i += 3) {
            const glm::vec3 mid = (m.Positions[m.Indices[i]] + m.Positions[m.Indices[i + 1]] + m.Positions[m.Indices[i + 2]]) / 3.0f;
            const glm::vec3 n = m.Normals[m.Indices[i]];
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f) << c.name;
            // Convex and centred: every face looks away from the middle (the plane looks up).
            if (std::string(c.name) == "plane") EXPECT_GT(n.y, 0.99f);
            else EXPECT_GT(glm::dot(mid - centre, n), 0.0f) << c.name << " triangle " << i / 3;
        }
    }
}

TEST(MeshBuilder, BoxHasTheRequestedSizeAndFlatFaces) {
    const Mesh box = MeshBuilder::Box({2, 1, 3});
    // Six faces with four corners each: a corner shared between faces could not hold a separate
    // flat normal for each.
    EXPECT_EQ(box.VertexCount(), 24u);
    const Bounds b = box.ComputeBounds();
    EXPECT_EQ(b.Extents, glm::vec3(1.0f, 0.5f, 1.5f));
    for (size_t i = 0; i < box.Indices.size(); i += 3)
        for (int k = 1; k < 3; ++k) EXPECT_EQ(box.Normals[box.Indices[i]], box.Normals[box.Indices[i + k]]);
}

TEST(MeshBuilder, TooFewSegmentsAreRaisedWithAWarning) {
    LogCapture log;
    const Mesh m = MeshBuilder::Cylinder(0.5f, 1.0f, 1);
    // One segment is raised to three, and a cylinder has four triangles per segment.
    EXPECT_EQ(m.TriangleCount(), 12u);
    EXPECT_EQ(log.CountContaining("[MeshBuilder]"), 1u);
}

std::vector<PathFrame> StraightPath(int count, float step) {
    std::vector<PathFrame> frames;
    // Each frame is a position, then Right, then Up. The path is (count - 1) * step long, so 5
    // frames 2.5 apart cover 10 m.
    for (int i = 0; i < count; ++i) frames.push_back({{0, 0, step * static_cast<float>(i)}, {1, 0, 0}, {0, 1, 0}});
    return frames;
}

TEST(MeshBuilder, SweepFacesLeftOfEachSectionEdge) {
    // A road: one edge left to right, along +Z: faces up, v counts metres.
    const Mesh road = MeshBuilder::Sweep({{-2, 0}, {2, 0}}, StraightPath(5, 2.5f), false, glm::vec4(1), 0.5f);
    EXPECT_TRUE(road.IsValid());
    // Two triangles for the single edge on each of the four spans between five frames.
    EXPECT_EQ(road.TriangleCount(), 2u * 4u);
    ExpectWindingMatchesNormals(road, "road");
    for (auto& n : road.Normals) EXPECT_NEAR(n.y, 1.0f, 1e-6f);
    EXPECT_NEAR(road.Uvs.back().y, 10.0f * 0.5f, 1e-5f);

    // A rail: a closed clockwise outline faces out on every side.
    const std::vector<glm::vec2> rail{{-0.05f, 0.0f}, {-0.05f, 0.1f}, {0.05f, 0.1f}, {0.05f, 0.0f}};
    const Mesh m = MeshBuilder::Sweep(rail, StraightPath(3, 1.0f), true);
    // Closing the outline adds the edge from the last point to the first: 4 edges, 2 spans, 2
    // triangles each.
    EXPECT_EQ(m.TriangleCount(), 4u * 2u * 2u);
    ExpectWindingMatchesNormals(m, "rail");
    for (size_t i = 0; i < m.Positions.size(); ++i) {
        // Measured from the middle of the 0.1 high rail. At the corner (-0.05, 0.1) this is
        // (-0.05, 0.05), which agrees with both the left and the upward normal.
        const glm::vec2 fromAxis{m.Positions[i].x, m.Positions[i].y - 0.05f};
        EXPECT_GT(glm::dot(fromAxis, glm::vec2(m.Normals[i].x, m.Normals[i].y)), 0.0f) << i;
    }
}

TEST(MeshBuilder, SweepOfTooLittleIsEmptyWithAWarning) {
    LogCapture log;
    // One frame gives no span to sweep along, and one point below gives no edge. Each call must
    // warn once.
    EXPECT_TRUE(MeshBuilder::Sweep({{0, 0}, {1, 0}}, StraightPath(1, 1.0f)).Empty());
    EXPECT_TRUE(MeshBuilder::Sweep({{0, 0}}, StraightPath(3, 1.0f)).Empty());
    EXPECT_EQ(log.CountContaining("[MeshBuilder] Sweep"), 2u);
}

TEST(MeshBuilder, RepeatPlacesPiecesAlongThePathTurnedToIt) {
    // Path along +X with Right pointing -Z: a sleeper long in x lies across the path (along z).
    std::vector<PathFrame> frames;
    // Frames stand every 2 m but pieces every 2.5 m, so most pieces fall between two frames and
    // their places have to be interpolated.
    for (int i = 0; i <= 5; ++i) frames.push_back({{2.0f * static_cast<float>(i), 0, 0}, {0, 0, -1}, {0, 1, 0}});
    Mesh sleepers;
    const Mesh sleeper = MeshBuilder::Box({2.0f, 0.2f, 0.4f});
    MeshBuilder::Repeat(sleepers, sleeper, frames, 2.5f, 0.0f);
    ASSERT_EQ(sleepers.TriangleCount(), 5u * 12u);  // at 0, 2.5, 5, 7.5 and 10 m
    ExpectWindingMatchesNormals(sleepers, "sleepers");
    const size_t per = sleeper.VertexCount();
    for (size_t k = 0; k < 5; ++k) {
        Mesh one;
        // Pieces are appended whole and in path order, so piece k owns the vertices from k * per
        // up to (k + 1) * per.
        one.Positions.assign(sleepers.Positions.begin() + static_cast<long>(k * per),
                             sleepers.Positions.begin() + static_cast<long>((k + 1) * per));
        one.Normals.resize(per);
        const Bounds b = one.ComputeBounds();
        EXPECT_NEAR(b.Center.x, 2.5f * static_cast<float>(k), 1e-4f);
        // The box's 2 m length now runs along z and its 0.4 m depth along x; extents are half of
        // these.
        EXPECT_NEAR(b.Extents.z, 1.0f, 1e-4f);
        EXPECT_NEAR(b.Extents.x, 0.2f, 1e-4f);
    }
}

TEST(MeshBuilder, AppendTransformsTintsAndKeepsFrontsUnderMirroring) {
    Mesh target;  // no colours yet
    Mesh plain = MeshBuilder::Plane({1, 1});
    // Neither side has colours at this point, so the white checked below has to be filled in when
    // the coloured box joins.
    plain.Colors.clear();
    MeshBuilder::Append(target, plain);
    const Mesh box = MeshBuilder::Box();
    // The scale applies first, so x becomes 5 - 2x. The negative factor mirrors the box, which
    // turns its triangles inside out unless Append reverses their winding.
    const glm::mat4 mirrored = glm::scale(glm::translate(glm::mat4(1.0f), {5, 0, 0}), {-2, 1, 1});
    MeshBuilder::Append(target, box, mirrored, {1, 0, 0, 1});

    EXPECT_TRUE(target.IsValid());
    EXPECT_EQ(target.VertexCount(), plain.VertexCount() + box.VertexCount());
    EXPECT_EQ(target.TriangleCount(), plain.TriangleCount() + box.TriangleCount());
    ExpectWindingMatchesNormals(target, "merged");
    EXPECT_EQ(target.Colors.front(), glm::vec4(1.0f));
    EXPECT_EQ(target.Colors.back(), glm::vec4(1, 0, 0, 1));
    const Bounds b = target.ComputeBounds();
    EXPECT_NEAR(b.Center.x + b.Extents.x, 6.0f, 1e-5f);  // box of 2 m wide around x = 5

    // A malformed source is refused whole.
    LogCapture log;
    Mesh broken = box;
    // The index itself is valid, but 37 indices no longer divide into triangles.
    broken.Indices.push_back(0);
    MeshBuilder::Append(target, broken);
    // The count is unchanged, so nothing was copied before the refusal.
    EXPECT_EQ(target.VertexCount(), plain.VertexCount() + box.VertexCount());
    EXPECT_EQ(log.CountContaining("malformed"), 1u);
}

}  // namespace
