#include "world/build/WorldMeshes.h"

#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::Mesh;
using Engine::MeshBuilder;

constexpr float BallastTop = WorldMeshes::BallastTop;
constexpr float SleeperTop = WorldMeshes::SleeperTop;
constexpr float RailTop = WorldMeshes::RailTop;
constexpr float DepotWidth = WorldMeshes::DepotWidth;
constexpr float DepotLength = WorldMeshes::DepotLength;
constexpr float DepotWall = WorldMeshes::DepotWall;
constexpr float DepotDoorWidth = WorldMeshes::DepotDoorWidth;
constexpr float DepotDoorHeight = WorldMeshes::DepotDoorHeight;
constexpr float RailGauge = 0.72f;  // half the distance between the rails

glm::mat4 At(const glm::vec3& position, float yawDegrees = 0.0f) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

// Tilted about the local Z axis (roof slopes running along Z).
glm::mat4 Tilted(const glm::vec3& position, float rollDegrees) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(rollDegrees), glm::vec3(0, 0, 1));
}

glm::vec4 Shade(const glm::vec4& color, float k) {
    return {std::min(color.r * k, 1.0f), std::min(color.g * k, 1.0f), std::min(color.b * k, 1.0f), color.a};
}

glm::vec4 Tint(const glm::vec4& color, const glm::vec3& k) {
    return {std::min(color.r * k.r, 1.0f), std::min(color.g * k.g, 1.0f), std::min(color.b * k.b, 1.0f), color.a};
}

// A flat polygon (three or four corners in order) whose front looks along `outward`.
void Face(Mesh& mesh, std::initializer_list<glm::vec3> corners, const glm::vec3& outward, const glm::vec4& color) {
    std::vector<glm::vec3> p(corners);
    glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    if (glm::dot(n, outward) < 0.0f) {
        std::reverse(p.begin(), p.end());
        n = -n;
    }
    const float length = glm::length(n);
    if (length < 1e-12f) return;
    n /= length;
    const auto base = static_cast<uint32_t>(mesh.Positions.size());
    for (auto& q : p) {
        mesh.Positions.push_back(q);
        mesh.Normals.push_back(n);
        mesh.Uvs.emplace_back(0.0f);
        mesh.Colors.push_back(color);
    }
    for (uint32_t i = 1; i + 1 < p.size(); ++i) mesh.Indices.insert(mesh.Indices.end(), {base, base + i, base + i + 1});
}

// The triangular gable block under a pitched roof: ridge along Z at `rise` above its base, no bottom.
Mesh Gable(float width, float rise, float length, const glm::vec4& color) {
    Mesh mesh;
    const float w = width * 0.5f, l = length * 0.5f;
    const glm::vec3 ridgeBack{0, rise, -l}, ridgeFront{0, rise, l};
    Face(mesh, {{-w, 0, -l}, {-w, 0, l}, ridgeFront, ridgeBack}, {-rise, w, 0}, color);
    Face(mesh, {{w, 0, -l}, ridgeBack, ridgeFront, {w, 0, l}}, {rise, w, 0}, color);
    Face(mesh, {{-w, 0, l}, {w, 0, l}, ridgeFront}, {0, 0, 1}, color);
    Face(mesh, {{-w, 0, -l}, ridgeBack, {w, 0, -l}}, {0, 0, -1}, color);
    return mesh;
}

// A pitched roof of two thin slabs over a gable, overhanging it by `overhang` all round.
void PitchedRoof(Mesh& mesh, const glm::mat4& at, float width, float rise, float length, float overhang,
                 const glm::vec4& wallColor, const glm::vec4& roofColor) {
    MeshBuilder::Append(mesh, Gable(width, rise, length, wallColor), at);
    const float half = width * 0.5f;
    const float slope = std::sqrt(half * half + rise * rise) + overhang;
    const float angle = glm::degrees(std::atan2(rise, half));
    const Mesh slab = MeshBuilder::Box({slope, 0.18f, length + 2.0f * overhang}, roofColor);
    for (float s : {-1.0f, 1.0f}) {
        // The slab's inner edge meets the ridge; its outer edge hangs past the wall.
        const float cx = s * (slope * 0.5f - 0.05f) * std::cos(glm::radians(angle));
        const float cy = rise - (slope * 0.5f - 0.05f) * std::sin(glm::radians(angle)) + 0.09f;
        MeshBuilder::Append(mesh, slab, at * Tilted({cx, cy, 0.0f}, -s * angle));
    }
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

// Frames along a polyline on flat ground.
std::vector<Engine::PathFrame> FramesThrough(const std::vector<glm::vec3>& points) {
    std::vector<Engine::PathFrame> frames;
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec3 forward = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        forward.y = 0.0f;
        if (glm::dot(forward, forward) < 1e-6f) continue;
        Engine::PathFrame frame;
        frame.Position = points[i];
        frame.Right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), glm::normalize(forward)));
        frames.push_back(frame);
    }
    return frames;
}

// Ballast bed, sleepers and two rails along the frames.
void Track(Mesh& mesh, const std::vector<Engine::PathFrame>& frames, const WorldLayout::Ground& colors) {
    if (frames.size() < 2) return;
    // A touch of brown in the stones keeps the bed from reading as a white road.
    const glm::vec4 ballast = Tint(colors.BallastColor, {0.88f, 0.84f, 0.78f});
    MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-1.85f, 0.0f}, {-1.3f, BallastTop}}, frames, false, Shade(ballast, 0.82f)));
    MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-1.3f, BallastTop}, {1.3f, BallastTop}}, frames, false, ballast));
    MeshBuilder::Append(mesh, MeshBuilder::Sweep({{1.3f, BallastTop}, {1.85f, 0.0f}}, frames, false, Shade(ballast, 0.82f)));

    Mesh sleeper;
    MeshBuilder::Append(sleeper, MeshBuilder::Box({2.3f, 0.1f, 0.34f}, Shade(colors.SleeperColor, 0.72f)),
                        At({0, SleeperTop - 0.05f, 0}));
    MeshBuilder::Repeat(mesh, sleeper, frames, 0.9f, 0.3f);

    // Rails: a bright worn head on a darker web.
    const glm::vec4 head = Shade(colors.RailColor, 1.35f);
    const glm::vec4 web = Shade(colors.RailColor, 0.6f);
    for (float x : {-RailGauge, RailGauge}) {
        const float headBottom = RailTop - 0.06f;
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{x - 0.08f, RailTop}, {x + 0.08f, RailTop}, {x + 0.08f, headBottom},
                                                      {x - 0.08f, headBottom}},
                                                     frames, true, head));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{x - 0.04f, headBottom}, {x + 0.04f, headBottom},
                                                      {x + 0.04f, SleeperTop}, {x - 0.04f, SleeperTop}},
                                                     frames, true, web));
    }
}

// A cheap hash so patches of ground and scenery differ without a random source.
float Hash(int x, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

float HashAt(const glm::vec3& p, int salt = 0) {
    return Hash(static_cast<int>(std::floor(p.x * 3.0f)) + salt * 7919, static_cast<int>(std::floor(p.z * 3.0f)));
}

// Sand-coloured leaves mean a dry land: cacti instead of crowns, flat roofs instead of pitched ones.
bool IsDry(const glm::vec4& leaves) { return leaves.r >= leaves.g * 0.95f; }

void Conifer(Mesh& mesh, const glm::mat4& m, const glm::vec4& leaves, const glm::vec4& trunk) {
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.25f, 1.4f, 5, trunk), m * At({0, 0.7f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Cone(1.9f, 3.0f, 7, Shade(leaves, 0.9f)), m * At({0, 2.6f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Cone(1.35f, 2.6f, 7, leaves), m * At({0, 4.2f, 0}, 25.0f));
}

void Broadleaf(Mesh& mesh, const glm::mat4& m, const glm::vec4& leaves, const glm::vec4& trunk) {
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.28f, 2.2f, 5, trunk), m * At({0, 1.1f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Sphere(1.9f, 7, 4, Shade(leaves, 1.08f)),
                        m * glm::scale(At({0, 3.5f, 0}), glm::vec3(1.0f, 0.85f, 1.0f)));
    MeshBuilder::Append(mesh, MeshBuilder::Sphere(1.1f, 6, 3, Shade(leaves, 0.92f)), m * At({1.0f, 2.9f, 0.6f}));
}

void Cactus(Mesh& mesh, const glm::mat4& m, float k) {
    const glm::vec4 green = Shade({0.36f, 0.58f, 0.3f, 1.0f}, 0.9f + 0.2f * k);
    MeshBuilder::Append(mesh, MeshBuilder::Capsule(0.45f, 4.2f, 6, 1, green), m * At({0, 2.1f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Capsule(0.3f, 1.6f, 6, 1, green), m * At({0.8f, 2.4f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Capsule(0.3f, 1.1f, 6, 1, green), m * At({0.55f, 1.75f, 0}) *
                                                                               glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1)));
    if (k > 0.5f) {
        MeshBuilder::Append(mesh, MeshBuilder::Capsule(0.28f, 1.3f, 6, 1, green), m * At({-0.75f, 3.0f, 0}));
        MeshBuilder::Append(mesh, MeshBuilder::Capsule(0.28f, 1.0f, 6, 1, green),
                            m * At({-0.5f, 2.45f, 0}) * glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1)));
    }
}

void House(Mesh& mesh, const WorldLayout::House& house, bool dry) {
    const glm::mat4 m = At(house.Position, house.Yaw);
    const glm::vec3 size = glm::max(house.Size, glm::vec3(1.0f));
    // The ridge runs along the longer side.
    const bool alongZ = size.z >= size.x;
    const glm::mat4 body = alongZ ? m : m * At({0, 0, 0}, 90.0f);
    const float width = alongZ ? size.x : size.z;
    const float length = alongZ ? size.z : size.x;
    MeshBuilder::Append(mesh, MeshBuilder::Box({width, size.y, length}, house.Color), body * At({0, size.y * 0.5f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({width + 0.1f, 0.4f, length + 0.1f}, Shade(house.Color, 0.7f)),
                        body * At({0, 0.2f, 0}));

    // Door and windows on the long sides.
    const glm::vec4 glass{0.32f, 0.45f, 0.6f, 1.0f};
    const glm::vec4 door{0.4f, 0.26f, 0.18f, 1.0f};
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (width * 0.5f + 0.02f);
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.08f, std::min(2.0f, size.y * 0.55f), 1.0f}, door),
                            body * At({x, std::min(1.0f, size.y * 0.28f), 0}));
        if (size.y > 2.6f)
            for (float z : {-length * 0.3f, length * 0.3f})
                MeshBuilder::Append(mesh, MeshBuilder::Box({0.08f, 0.9f, 0.9f}, glass),
                                    body * At({x, size.y * 0.62f, z}));
    }

    if (dry) {
        // Flat roof with a low parapet.
        MeshBuilder::Append(mesh, MeshBuilder::Box({width + 0.3f, 0.35f, length + 0.3f}, Shade(house.Color, 0.85f)),
                            body * At({0, size.y + 0.17f, 0}));
        return;
    }
    static const glm::vec4 roofs[] = {{0.68f, 0.27f, 0.2f, 1.0f}, {0.33f, 0.35f, 0.42f, 1.0f}, {0.52f, 0.33f, 0.22f, 1.0f}};
    const glm::vec4 roof = roofs[static_cast<size_t>(HashAt(house.Position) * 2.999f)];
    PitchedRoof(mesh, body * At({0, size.y, 0}), width, std::max(width * 0.38f, 1.0f), length, 0.35f, house.Color, roof);
}

}  // namespace

Mesh WorldMeshes::Ground(const WorldLayout::Ground& ground) {
    const int cells = 30;
    const glm::vec2 cell{ground.Size.x / cells, ground.Size.z / cells};
    const glm::vec3 origin = ground.Center - glm::vec3(ground.Size.x * 0.5f, 0.0f, ground.Size.z * 0.5f);
    Mesh mesh;
    // Each cell is its own flat patch, so the ground reads as fields rather than a smear.
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Mostly the ground colour, some patches leaning to the accent, a few a little lighter.
            const float k = Hash(x, z);
            const glm::vec4 color = k > 0.85f   ? Shade(ground.Color, 1.05f)
                                    : k > 0.55f ? glm::mix(ground.Color, ground.Accent, 0.55f)
                                                : glm::mix(ground.Color, ground.Accent, k * 0.3f);
            const glm::vec3 a = origin + glm::vec3(x * cell.x, 0.0f, z * cell.y);
            Face(mesh, {a, a + glm::vec3(cell.x, 0, 0), a + glm::vec3(cell.x, 0, cell.y), a + glm::vec3(0, 0, cell.y)},
                 {0, 1, 0}, color);
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh WorldMeshes::Rails(const Engine::SplineComputer& spline, const WorldLayout::Ground& colors) {
    Mesh mesh;
    Track(mesh, FramesAlong(spline, 0.0f), colors);
    return mesh;
}

Mesh WorldMeshes::StationPlatform(float side, const glm::vec4& signColor) {
    Mesh mesh;
    // Low enough that the waiting passengers stand clear of it, from just past the ballast to
    // behind the waiting area.
    constexpr float Near = 1.95f, Far = 6.8f, Length = 16.0f, Top = 0.26f;
    const float depth = Far - Near;
    const float x = side * (Near + Far) * 0.5f;
    const glm::vec4 concrete{0.8f, 0.78f, 0.73f, 1.0f};
    MeshBuilder::Append(mesh, MeshBuilder::Box({depth, Top, Length}, concrete), At({x, Top * 0.5f, 0.0f}));
    // A darker kerb along the track and the yellow line behind it.
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.35f, 0.04f, Length}, Shade(concrete, 0.7f)),
                        At({side * (Near + 0.17f), Top + 0.02f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.22f, 0.04f, Length - 0.4f}, {0.98f, 0.8f, 0.15f, 1.0f}),
                        At({side * (Near + 0.6f), Top + 0.02f, 0.0f}));

    // The shelter at the back: four posts, a back wall, a bench and a roof sloping away from the track.
    const float shelterX = side * (Far - 1.1f);
    const glm::vec4 steel{0.3f, 0.32f, 0.36f, 1.0f};
    for (float z : {-3.2f, 3.2f})
        for (float dx : {-0.8f, 0.8f})
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.14f, 2.6f, 0.14f}, steel),
                                At({shelterX + side * dx, Top + 1.3f, z}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.12f, 2.0f, 6.4f}, {0.62f, 0.78f, 0.86f, 1.0f}),
                        At({shelterX + side * 0.85f, Top + 1.2f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.5f, 0.45f, 4.0f}, {0.55f, 0.36f, 0.22f, 1.0f}),
                        At({shelterX + side * 0.45f, Top + 0.25f, 0.0f}));
    const glm::vec4 roof = Shade(signColor, 0.85f);
    MeshBuilder::Append(mesh, MeshBuilder::Box({2.6f, 0.16f, 7.4f}, roof),
                        At({shelterX, Top + 2.7f, 0.0f}) * glm::rotate(glm::mat4(1.0f), glm::radians(side * -6.0f),
                                                                       glm::vec3(0, 0, 1)));

    // The name board on two posts at the far end, turned to the track.
    const float signX = side * (Far - 0.6f);
    for (float z : {5.6f, 8.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.12f, 2.4f, 0.12f}, steel), At({signX, Top + 1.2f, z}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.16f, 0.9f, 2.8f}, {0.96f, 0.96f, 0.94f, 1.0f}), At({signX, Top + 2.3f, 6.8f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.2f, 0.7f, 2.6f}, signColor), At({signX - side * 0.04f, Top + 2.3f, 6.8f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.5f, 0.12f, 3.0f}, signColor), At({signX, Top + 2.82f, 6.8f}));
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
    // A small engine shed the line runs through: the layouts place the depot on the track with
    // other lines close by on either side, so the shed keeps to the track's own strip. Side walls
    // with windows, both ends open in a door arch high and wide enough for the train, a dark
    // pitched roof with a vent along its ridge.
    const float x = side * 0.2f;
    const float back = -DepotLength * 0.5f - 1.0f, front = DepotLength * 0.5f - 1.0f;
    const float centreZ = (back + front) * 0.5f;
    const glm::vec4 brick{0.66f, 0.38f, 0.28f, 1.0f};
    const glm::vec4 trim{0.9f, 0.86f, 0.78f, 1.0f};
    const glm::vec4 slate{0.26f, 0.28f, 0.33f, 1.0f};
    constexpr float Thick = 0.4f;
    const float wallX = DepotWidth * 0.5f - Thick * 0.5f;

    for (float s : {-1.0f, 1.0f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Box({Thick, DepotWall, DepotLength}, brick),
                            At({x + s * wallX, DepotWall * 0.5f, centreZ}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({Thick + 0.2f, 0.4f, DepotLength + 0.2f}, Shade(brick, 0.65f)),
                            At({x + s * wallX, 0.2f, centreZ}));
        for (float dz : {-2.6f, 0.0f, 2.6f})
            MeshBuilder::Append(mesh, MeshBuilder::Box({Thick + 0.06f, 1.2f, 1.3f}, {0.35f, 0.48f, 0.62f, 1.0f}),
                                At({x + s * wallX, 2.7f, centreZ + dz}));
    }
    // The end walls around the door arches.
    const float pillar = (DepotWidth - DepotDoorWidth) * 0.5f;
    for (float z : {back + Thick * 0.5f, front - Thick * 0.5f}) {
        for (float s : {-1.0f, 1.0f})
            MeshBuilder::Append(mesh, MeshBuilder::Box({pillar, DepotWall, Thick}, brick),
                                At({x + s * (DepotDoorWidth + pillar) * 0.5f, DepotWall * 0.5f, z}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({DepotDoorWidth, DepotWall - DepotDoorHeight, Thick}, brick),
                            At({x, DepotDoorHeight + (DepotWall - DepotDoorHeight) * 0.5f, z}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({DepotDoorWidth + 0.5f, 0.3f, Thick + 0.2f}, trim),
                            At({x, DepotDoorHeight + 0.15f, z}));
    }
    PitchedRoof(mesh, At({x, DepotWall, centreZ}), DepotWidth, 2.0f, DepotLength, 0.45f, brick, slate);
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.0f, 0.7f, DepotLength * 0.5f}, Shade(slate, 1.35f)),
                        At({x, DepotWall + 2.25f, centreZ}));
    return mesh;
}

Mesh WorldMeshes::Crossing() {
    Mesh mesh;
    for (float x : {-3.2f, 3.2f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.15f, 2.4f, 6, {0.92f, 0.92f, 0.9f, 1.0f}), At({x, 1.2f, 0.0f}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.6f, 0.6f, 0.3f}, {0.15f, 0.15f, 0.17f, 1.0f}), At({x, 2.3f, 0.0f}));
        for (float dx : {-0.15f, 0.15f})
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.18f, 0.18f, 0.34f}, {0.95f, 0.12f, 0.1f, 1.0f}),
                                At({x + dx, 2.3f, 0.0f}));
    }
    return mesh;
}

Mesh WorldMeshes::Gate(bool exit) {
    Mesh mesh;
    const glm::vec4 stone = exit ? glm::vec4(0.55f, 0.5f, 0.6f, 1.0f) : glm::vec4(0.6f, 0.55f, 0.45f, 1.0f);
    for (float x : {-3.5f, 3.5f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Box({1.2f, 7.0f, 1.2f}, stone), At({x, 3.5f, 0}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({1.6f, 0.6f, 1.6f}, Shade(stone, 0.75f)), At({x, 0.3f, 0}));
    }
    MeshBuilder::Append(mesh, MeshBuilder::Box({8.4f, 1.4f, 1.4f}, stone), At({0, 7.4f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({9.0f, 0.3f, 1.7f}, Shade(stone, 0.75f)), At({0, 8.25f, 0}));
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
    for (float x : {-2.9f, 2.9f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.2f, 1.3f, 0.2f}, {0.3f, 0.3f, 0.32f, 1.0f}), At({x, 0.65f, 0}));
    return mesh;
}

Mesh WorldMeshes::Roads(const std::vector<WorldLayout::Road>& roads, const glm::vec4& color) {
    Mesh mesh;
    for (auto& road : roads) {
        if (road.Points.size() < 2) continue;
        std::vector<glm::vec3> lifted;
        for (auto& p : road.Points) lifted.push_back(p + glm::vec3(0, 0.05f, 0));
        const auto frames = FramesThrough(lifted);
        if (frames.size() < 2) continue;
        const float w = road.Width * 0.5f;
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w - 0.5f, -0.05f}, {-w, 0.0f}}, frames, false, Shade(color, 1.45f)));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w, 0.0f}, {w, 0.0f}}, frames, false, color));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{w, 0.0f}, {w + 0.5f, -0.05f}}, frames, false, Shade(color, 1.45f)));
        MeshBuilder::Repeat(mesh, MeshBuilder::Box({0.2f, 0.04f, 1.6f}, {0.95f, 0.95f, 0.9f, 1.0f}), frames, 4.0f, 1.0f);
    }
    return mesh;
}

Mesh WorldMeshes::Scenery(const std::vector<WorldLayout::Tree>& trees, const std::vector<WorldLayout::House>& houses,
                          const glm::vec4& leaves) {
    Mesh mesh;
    const bool dry = IsDry(leaves);
    const glm::vec4 trunk{0.42f, 0.28f, 0.18f, 1.0f};
    for (auto& tree : trees) {
        const float k = HashAt(tree.Position, 1);
        const glm::mat4 m = glm::scale(At(tree.Position, k * 360.0f), glm::vec3(std::max(tree.Scale, 0.1f)));
        if (dry) {
            Cactus(mesh, m, k);
            continue;
        }
        // Each tree a shade of its own, half of them broadleaf.
        const glm::vec4 own = Shade(leaves, 0.9f + 0.25f * k);
        if (HashAt(tree.Position, 2) < 0.5f) Conifer(mesh, m, Shade(own, 0.85f), trunk);
        else Broadleaf(mesh, m, own, trunk);
    }
    for (auto& house : houses) House(mesh, house, dry);
    return mesh;
}

}  // namespace Game::Runtime::Gameplay::World
