#include "world/build/WorldMeshes.h"

#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <cmath>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::Mesh;
using Engine::MeshBuilder;

glm::mat4 At(const glm::vec3& position, float yawDegrees = 0.0f) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

// Frames every metre or so along the spline, in its own space.
std::vector<Engine::PathFrame> FramesAlong(const Engine::SplineComputer& spline, float lift) {
    std::vector<Engine::PathFrame> frames;
    const double length = spline.Length();
    const int steps = std::max(2, static_cast<int>(std::ceil(length / 1.5)));
    const glm::mat4 toLocal = spline.transform().WorldToLocalMatrix();
    for (int i = 0; i <= steps; ++i) {
        const auto sample = spline.Evaluate(static_cast<double>(i) / steps);
        Engine::PathFrame frame;
        frame.Position = glm::vec3(toLocal * glm::vec4(sample.position + glm::vec3(0, lift, 0), 1.0f));
        glm::vec3 forward = sample.forward;
        forward.y = 0.0f;
        if (glm::dot(forward, forward) < 1e-6f) forward = {0, 0, 1};
        forward = glm::normalize(forward);
        frame.Up = {0, 1, 0};
        frame.Right = glm::normalize(glm::cross(frame.Up, forward));
        frames.push_back(frame);
    }
    return frames;
}

// A cheap hash so patches of ground differ without a random source.
float Hash(int x, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

}  // namespace

Mesh WorldMeshes::Ground(const WorldLayout::Ground& ground) {
    const int cells = 24;
    Mesh mesh = MeshBuilder::Plane({ground.Size.x, ground.Size.z}, cells, cells, glm::vec4(1.0f));
    // Every face has its own vertices: tint whole quads so the ground reads as fields.
    for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        const glm::vec3 c = (mesh.Positions[mesh.Indices[t]] + mesh.Positions[mesh.Indices[t + 1]] +
                             mesh.Positions[mesh.Indices[t + 2]]) / 3.0f;
        const int cx = static_cast<int>(std::floor(c.x / (ground.Size.x / cells)));
        const int cz = static_cast<int>(std::floor(c.z / (ground.Size.z / cells)));
        const float k = Hash(cx, cz);
        const glm::vec4 color = glm::mix(ground.Color, ground.Accent, k > 0.6f ? 1.0f : k * 0.4f);
        for (int i = 0; i < 3; ++i) mesh.Colors[mesh.Indices[t + static_cast<size_t>(i)]] = color;
    }
    Mesh out;
    MeshBuilder::Append(out, mesh, At(ground.Center));
    return out;
}

Mesh WorldMeshes::Rails(const Engine::SplineComputer& spline, const WorldLayout::Ground& colors) {
    Mesh mesh;
    const auto frames = FramesAlong(spline, 0.0f);
    if (frames.size() < 2) return mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-1.7f, 0.02f}, {-1.25f, 0.14f}, {1.25f, 0.14f}, {1.7f, 0.02f}},
                                                 frames, false, colors.BallastColor));
    MeshBuilder::Repeat(mesh, MeshBuilder::Box({2.5f, 0.12f, 0.45f}, colors.SleeperColor), frames, 1.1f, 0.3f);
    for (float x : {-0.72f, 0.72f}) {
        const std::vector<glm::vec2> rail{{x - 0.07f, 0.36f}, {x + 0.07f, 0.36f}, {x + 0.07f, 0.2f}, {x - 0.07f, 0.2f}};
        MeshBuilder::Append(mesh, MeshBuilder::Sweep(rail, frames, true, colors.RailColor));
    }
    return mesh;
}

Mesh WorldMeshes::StationPlatform(float side, const glm::vec4& signColor) {
    Mesh mesh;
    const float x = side * 4.2f;
    MeshBuilder::Append(mesh, MeshBuilder::Box({3.6f, 0.7f, 16.0f}, {0.85f, 0.82f, 0.76f, 1.0f}), At({x, 0.35f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({3.8f, 0.12f, 16.2f}, {0.95f, 0.8f, 0.25f, 1.0f}), At({x, 0.72f, 0.0f}));
    // A shelter with a roof, and the sign on two posts.
    for (float z : {-4.0f, 4.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.12f, 3.0f, 6, {0.4f, 0.4f, 0.45f, 1.0f}),
                            At({x + side * 1.2f, 2.2f, z}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({3.0f, 0.2f, 10.0f}, {0.75f, 0.3f, 0.25f, 1.0f}),
                        At({x + side * 0.5f, 3.8f, 0.0f}));
    for (float z : {-1.2f, 1.2f})
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.08f, 2.6f, 6, {0.3f, 0.3f, 0.32f, 1.0f}),
                            At({x + side * 2.4f, 1.3f, 9.0f + z}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.2f, 1.0f, 3.2f}, signColor), At({x + side * 2.4f, 2.4f, 9.0f}));
    return mesh;
}

Mesh WorldMeshes::DeadEnd() {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({2.6f, 0.8f, 0.5f}, {0.85f, 0.15f, 0.12f, 1.0f}), At({0, 0.7f, 0}));
    for (float x : {-0.9f, 0.0f, 0.9f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.35f, 0.82f, 0.52f}, {0.95f, 0.95f, 0.95f, 1.0f}),
                            At({x, 0.7f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.3f, 0.9f, 1.2f}, {0.3f, 0.3f, 0.3f, 1.0f}), At({-1.1f, 0.45f, -0.6f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.3f, 0.9f, 1.2f}, {0.3f, 0.3f, 0.3f, 1.0f}), At({1.1f, 0.45f, -0.6f}));
    return mesh;
}

Mesh WorldMeshes::Depot(float side) {
    Mesh mesh;
    const float x = side * 1.0f;
    MeshBuilder::Append(mesh, MeshBuilder::Box({7.0f, 5.0f, 14.0f}, {0.55f, 0.35f, 0.3f, 1.0f}), At({x, 2.5f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({7.6f, 0.4f, 14.6f}, {0.3f, 0.3f, 0.35f, 1.0f}), At({x, 5.2f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({4.0f, 3.6f, 0.2f}, {0.15f, 0.15f, 0.18f, 1.0f}), At({x, 1.8f, 7.0f}));
    return mesh;
}

Mesh WorldMeshes::Crossing() {
    Mesh mesh;
    for (float x : {-3.2f, 3.2f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.15f, 2.0f, 6, {0.9f, 0.9f, 0.9f, 1.0f}), At({x, 1.0f, 0.0f}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.5f, 0.5f, 0.3f}, {0.9f, 0.1f, 0.1f, 1.0f}), At({x, 2.1f, 0.0f}));
    }
    return mesh;
}

Mesh WorldMeshes::Gate(bool exit) {
    Mesh mesh;
    const glm::vec4 stone = exit ? glm::vec4(0.55f, 0.5f, 0.6f, 1.0f) : glm::vec4(0.6f, 0.55f, 0.45f, 1.0f);
    for (float x : {-3.5f, 3.5f}) MeshBuilder::Append(mesh, MeshBuilder::Box({1.2f, 7.0f, 1.2f}, stone), At({x, 3.5f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({8.4f, 1.4f, 1.4f}, stone), At({0, 7.4f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({5.8f, 0.6f, 0.3f},
                                               exit ? glm::vec4(0.2f, 0.6f, 0.95f, 1.0f) : glm::vec4(0.95f, 0.7f, 0.2f, 1.0f)),
                        At({0, 6.3f, 0.6f}));
    return mesh;
}

Mesh WorldMeshes::Barrier() {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({5.6f, 0.35f, 0.25f}, {0.95f, 0.95f, 0.95f, 1.0f}), At({0, 1.2f, 0}));
    for (float x : {-2.0f, 0.0f, 2.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.7f, 0.37f, 0.27f}, {0.9f, 0.15f, 0.1f, 1.0f}), At({x, 1.2f, 0}));
    return mesh;
}

Mesh WorldMeshes::Roads(const std::vector<WorldLayout::Road>& roads, const glm::vec4& color) {
    Mesh mesh;
    for (auto& road : roads) {
        if (road.Points.size() < 2) continue;
        std::vector<Engine::PathFrame> frames;
        for (size_t i = 0; i < road.Points.size(); ++i) {
            const glm::vec3 a = road.Points[i > 0 ? i - 1 : i];
            const glm::vec3 b = road.Points[i + 1 < road.Points.size() ? i + 1 : i];
            glm::vec3 forward = b - a;
            forward.y = 0.0f;
            if (glm::dot(forward, forward) < 1e-6f) continue;
            Engine::PathFrame frame;
            frame.Position = road.Points[i] + glm::vec3(0, 0.05f, 0);
            frame.Right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), glm::normalize(forward)));
            frames.push_back(frame);
        }
        if (frames.size() < 2) continue;
        const float w = road.Width * 0.5f;
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w, 0.0f}, {w, 0.0f}}, frames, false, color));
        MeshBuilder::Repeat(mesh, MeshBuilder::Box({0.2f, 0.04f, 1.6f}, {0.95f, 0.95f, 0.9f, 1.0f}), frames, 4.0f, 1.0f);
    }
    return mesh;
}

Mesh WorldMeshes::Scenery(const std::vector<WorldLayout::Tree>& trees, const std::vector<WorldLayout::House>& houses,
                          const glm::vec4& leaves) {
    Mesh mesh;
    const Mesh trunk = MeshBuilder::Cylinder(0.3f, 2.0f, 5, {0.45f, 0.3f, 0.2f, 1.0f});
    const Mesh crown = MeshBuilder::Cone(1.8f, 4.0f, 6, leaves);
    for (auto& tree : trees) {
        const glm::mat4 m = glm::scale(At(tree.Position), glm::vec3(tree.Scale));
        MeshBuilder::Append(mesh, trunk, m * At({0, 1.0f, 0}));
        MeshBuilder::Append(mesh, crown, m * At({0, 3.8f, 0}));
    }
    for (auto& house : houses) {
        const glm::mat4 m = At(house.Position, house.Yaw);
        MeshBuilder::Append(mesh, MeshBuilder::Box(house.Size, house.Color), m * At({0, house.Size.y * 0.5f, 0}));
        const float roof = std::max(house.Size.x, house.Size.z) * 0.72f;
        MeshBuilder::Append(mesh, MeshBuilder::Cone(roof, house.Size.y * 0.6f, 4, {0.7f, 0.28f, 0.22f, 1.0f}),
                            m * At({0, house.Size.y * 1.3f, 0}, 45.0f));
    }
    return mesh;
}

}  // namespace Game::Runtime::Gameplay::World
