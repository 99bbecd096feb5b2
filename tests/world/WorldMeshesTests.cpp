// The world's meshes keep the shapes the game relies on: sleepers and rails above the stones,
// platforms and the engine shed clear of the train's way.
#include "WorldFixture.h"

#include "platform/core/GameObject.h"
#include "platform/spline/SplineComputer.h"
#include "world/build/WorldMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace WorldTesting {
namespace {

using Game::Runtime::Gameplay::World::WorldLayout;
using Game::Runtime::Gameplay::World::WorldMeshes;

// Height of the highest upward-facing surface over the point (x, z), if any.
std::optional<float> TopAt(const Engine::Mesh& mesh, float x, float z) {
    std::optional<float> top;
    for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        const glm::vec3 a = mesh.Positions[mesh.Indices[t]], b = mesh.Positions[mesh.Indices[t + 1]],
                        c = mesh.Positions[mesh.Indices[t + 2]];
        const glm::vec3 n = glm::cross(b - a, c - a);
        if (std::abs(n.y) < 0.5f * glm::length(n)) continue;  // walls and slopes steeper than 60 degrees
        const glm::vec2 p{x, z}, pa{a.x, a.z}, pb{b.x, b.z}, pc{c.x, c.z};
        const float d = (pb.y - pc.y) * (pa.x - pc.x) + (pc.x - pb.x) * (pa.y - pc.y);
        if (std::abs(d) < 1e-9f) continue;
        const float wa = ((pb.y - pc.y) * (p.x - pc.x) + (pc.x - pb.x) * (p.y - pc.y)) / d;
        const float wb = ((pc.y - pa.y) * (p.x - pc.x) + (pa.x - pc.x) * (p.y - pc.y)) / d;
        const float wc = 1.0f - wa - wb;
        if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f) continue;
        const float y = wa * a.y + wb * b.y + wc * c.y;
        if (!top || y > *top) top = y;
    }
    return top;
}

class WorldMeshesTest : public WorldTest {};

TEST_F(WorldMeshesTest, SleepersShowBetweenTheRailsAndTheRailsCarryTheTrain) {
    auto& spline = Engine::GameObject::Create("Rail").AddComponent<Engine::SplineComputer>();
    spline.SetType(Engine::SplineType::Linear);
    spline.SetPoints({Engine::SplinePoint::At({0, 0, 0}), Engine::SplinePoint::At({0, 0, 20})});
    const Engine::Mesh mesh = WorldMeshes::Rails(spline, WorldLayout::Ground{});
    ASSERT_TRUE(mesh.IsValid());

    // Along the middle the surface alternates between stones and sleepers, and the sleepers stand proud.
    int onSleeper = 0, onStones = 0;
    for (float z = 2.0f; z < 18.0f; z += 0.05f) {
        const auto top = TopAt(mesh, 0.0f, z);
        ASSERT_TRUE(top.has_value()) << z;
        if (*top > WorldMeshes::BallastTop + 0.02f) ++onSleeper;
        else ++onStones;
        EXPECT_LT(*top, WorldMeshes::RailTop) << z;
        // Over each rail the rail's head is the top.
        for (float x : {-0.72f, 0.72f}) {
            const auto rail = TopAt(mesh, x, z);
            ASSERT_TRUE(rail.has_value());
            EXPECT_NEAR(*rail, WorldMeshes::RailTop, 1e-4f) << x << "," << z;
        }
    }
    EXPECT_GT(onSleeper, 40);
    EXPECT_GT(onStones, 40);
}

TEST_F(WorldMeshesTest, PlatformsAndTheShedLeaveTheTrainsWayClear) {
    // The train's outline around the track: 1.4 m either side of the centre line from the rails up
    // to 3.8 m (the locomotive's chimney).
    auto intrusions = [](const Engine::Mesh& mesh) {
        int count = 0;
        for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
            const glm::vec3 centre = (mesh.Positions[mesh.Indices[t]] + mesh.Positions[mesh.Indices[t + 1]] +
                                      mesh.Positions[mesh.Indices[t + 2]]) / 3.0f;
            if (std::abs(centre.x) < 1.4f && centre.y > WorldMeshes::RailTop + 0.05f && centre.y < 3.8f) ++count;
        }
        return count;
    };
    for (float side : {-1.0f, 1.0f}) {
        const Engine::Mesh platform = WorldMeshes::StationPlatform(side, {0.2f, 0.5f, 0.9f, 1.0f});
        ASSERT_TRUE(platform.IsValid());
        EXPECT_EQ(intrusions(platform), 0) << side;
        // Whatever the platform carries stands on its own side of the track, past the stones.
        for (auto& p : platform.Positions) EXPECT_GE(p.x * side, 1.85f) << side;
        // Low enough that the passengers waiting on it stay in view.
        const auto floor = TopAt(platform, side * 3.0f, 0.0f);
        ASSERT_TRUE(floor.has_value());
        EXPECT_LT(*floor, 0.35f);

        const Engine::Mesh shed = WorldMeshes::Depot(side);
        ASSERT_TRUE(shed.IsValid());
        EXPECT_EQ(intrusions(shed), 0) << side;
        // It is a shed over the line, not an open frame: a roof above the track.
        const auto roof = TopAt(shed, 0.0f, 0.0f);
        ASSERT_TRUE(roof.has_value());
        EXPECT_GT(*roof, WorldMeshes::DepotDoorHeight);
    }
}

TEST_F(WorldMeshesTest, GroundCoversItsAreaFacingUp) {
    WorldLayout::Ground ground;
    ground.Center = {10.0f, 0.0f, -20.0f};
    ground.Size = {120.0f, 0.0f, 80.0f};
    const Engine::Mesh mesh = WorldMeshes::Ground(ground);
    ASSERT_TRUE(mesh.IsValid());
    const Engine::Bounds bounds = mesh.ComputeBounds();
    EXPECT_NEAR(bounds.Center.x, 10.0f, 1e-3f);
    EXPECT_NEAR(bounds.Center.z, -20.0f, 1e-3f);
    EXPECT_NEAR(bounds.Extents.x, 60.0f, 1e-3f);
    EXPECT_NEAR(bounds.Extents.z, 40.0f, 1e-3f);
    for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        const glm::vec3 a = mesh.Positions[mesh.Indices[t]], b = mesh.Positions[mesh.Indices[t + 1]],
                        c = mesh.Positions[mesh.Indices[t + 2]];
        ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3 << " faces down";
    }
    for (float x : {-45.0f, 0.0f, 65.0f})
        for (float z : {-55.0f, -20.0f, 15.0f}) EXPECT_TRUE(TopAt(mesh, x, z).has_value()) << x << "," << z;
}

}  // namespace
}  // namespace WorldTesting
