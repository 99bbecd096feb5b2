/*
 * Builds the location's solid pieces as coloured meshes: ground, track, stations, depot, crossing,
 * gates, barrier, roads and scenery. Long pieces turn a spline or polyline into path frames and
 * sweep a flat cross-section along them, while the other pieces are put together from boxes,
 * cylinders and single faces. The fixed models stand on y = 0 around their own origin, with the
 * track running along Z, and a side of +1 or -1 mirrors a trackside model in X. The functions keep
 * no state between calls and return a new mesh by value. Several dimensions are shared between
 * them by constants or by repeated numbers, so a change to one model can need the same change in
 * another.
 */
#include "world/build/WorldMeshes.h"

#include "platform/render/MeshBuilder.h"
#include "world/build/MeshParts.h"
#include "world/build/SceneryMeshes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::Mesh;
using Engine::MeshBuilder;
using namespace MeshParts;

// The track is stacked from the ground up through these three heights, so they must rise in this
// order. RailTop also has to be more than 0.06 above SleeperTop, or the web under the rail head
// would have no height left.
constexpr float BallastTop = WorldMeshes::BallastTop;
constexpr float SleeperTop = WorldMeshes::SleeperTop;
constexpr float RailTop = WorldMeshes::RailTop;
constexpr float RailGauge = 0.72f;  // half the distance between the rails

// Frames every metre or so along the spline, in its own space.
std::vector<Engine::PathFrame> FramesAlong(const Engine::SplineComputer& spline, float lift) {
    std::vector<Engine::PathFrame> frames;
    const double length = spline.Length();
    // Rounding up keeps the average spacing at 1.5 or less: a spline 10 long gives ceil(6.67) = 7
    // steps and so 8 frames. The minimum of 2 gives even a very short or zero-length spline three
    // frames, enough for Track to accept.
    const int steps = std::max(2, static_cast<int>(std::ceil(length / 1.5)));
    // Samples are taken back by the inverse transform, so the resulting mesh belongs on the
    // spline's own object; placed elsewhere it would be offset.
    const glm::mat4 toLocal = spline.transform().WorldToLocalMatrix();
    for (int i = 0; i <= steps; ++i) {
        const auto sample = spline.Evaluate(static_cast<double>(i) / steps);
        Engine::PathFrame frame;
        frame.Position = glm::vec3(toLocal * glm::vec4(sample.position + glm::vec3(0, lift, 0), 1.0f));
        glm::vec3 forward = sample.forward;
        // Dropping the slope keeps Right horizontal, so the bed stays level from side to side
        // while the positions still climb. A vertical tangent would leave a zero vector here, and
        // normalizing that gives NaN, hence the fixed +Z fallback.
        forward.y = 0.0f;
        if (glm::dot(forward, forward) < 1e-6f) forward = {0, 0, 1};
        forward = glm::normalize(forward);
        frame.Up = {0, 1, 0};
        // Up crossed with forward gives the right-hand side: for forward +Z it is +X. The
        // profile's first coordinate is measured along this axis, so swapping the operands would
        // mirror the cross-section.
        frame.Right = glm::normalize(glm::cross(frame.Up, forward));
        frames.push_back(frame);
    }
    return frames;
}

// Frames along a polyline on flat ground.
std::vector<Engine::PathFrame> FramesThrough(const std::vector<glm::vec3>& points) {
    std::vector<Engine::PathFrame> frames;
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its previous to its next neighbour, clamped at both
        // ends. For (0,0,0), (10,0,0), (10,0,10) the middle point looks along (10,0,10), so a
        // corner is shared evenly by both legs.
        glm::vec3 forward = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        forward.y = 0.0f;
        // A point whose neighbours coincide in plan has no direction and is left out, so the
        // result can hold fewer frames than points. Callers have to check the frame count again,
        // not only the point count.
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
    // A sweep needs two frames to span anything.
    if (frames.size() < 2) return;
    // A touch of brown in the stones keeps the bed from reading as a white road.
    const glm::vec4 ballast = Tint(colors.BallastColor, {0.88f, 0.84f, 0.78f});
    // The bed is three separate strips, so the sloping shoulders can be darker than the top. They
    // reach the ground at 1.85 from the centre line; the station platform starts at 1.95 and
    // relies on that width.
    MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-1.85f, 0.0f}, {-1.3f, BallastTop}}, frames, false, Shade(ballast, 0.82f)));
    MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-1.3f, BallastTop}, {1.3f, BallastTop}}, frames, false, ballast));
    MeshBuilder::Append(mesh, MeshBuilder::Sweep({{1.3f, BallastTop}, {1.85f, 0.0f}}, frames, false, Shade(ballast, 0.82f)));

    Mesh sleeper;
    // The box is 0.1 high and centred 0.05 below SleeperTop, so its upper face lies exactly at
    // that height, where the rail webs start. At 2.3 wide it stays 0.15 inside the bed's top on
    // either side.
    MeshBuilder::Append(sleeper, MeshBuilder::Box({2.3f, 0.1f, 0.34f}, Shade(colors.SleeperColor, 0.72f)),
                        At({0, SleeperTop - 0.05f, 0}));
    MeshBuilder::Repeat(mesh, sleeper, frames, 0.9f, 0.3f);

    // Rails: a bright worn head on a darker web.
    const glm::vec4 head = Shade(colors.RailColor, 1.35f);
    const glm::vec4 web = Shade(colors.RailColor, 0.6f);
    // Each rail is two closed profiles that meet at headBottom: a head 0.16 wide and 0.06 high,
    // and a web 0.08 wide from there down to the sleepers. With the centres at 0.72 from the
    // middle, the heads leave 1.28 clear between them.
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

}  // namespace

// Lays a grid of 30 by 30 cells centred on ground.Center. Only Size.x and Size.z count; the height
// comes from Center.y. The default size of 300 gives cells of 10 by 10.
Mesh WorldMeshes::Ground(const WorldLayout::Ground& ground) {
    const int cells = 30;
    // The second component is the cell's extent along Z, which is why it is read as cell.y below.
    const glm::vec2 cell{ground.Size.x / cells, ground.Size.z / cells};
    const glm::vec3 origin = ground.Center - glm::vec3(ground.Size.x * 0.5f, 0.0f, ground.Size.z * 0.5f);
    Mesh mesh;
    // Each cell is its own flat patch, so the ground reads as fields rather than a smear.
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Mostly the ground colour, some patches leaning to the accent, a few a little lighter.
            const float k = Hash(x, z);
            // The tests run from the highest threshold down, so their order matters. For example
            // 0.9 gives the lighter ground colour, 0.7 a mix with 55% accent, and 0.5 a mix with
            // only 0.5 * 0.3 = 15% accent.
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

// The mesh is in the spline's local space and the bed's foot lies on the curve itself, since no
// lift is added.
Mesh WorldMeshes::Rails(const Engine::SplineComputer& spline, const WorldLayout::Ground& colors) {
    Mesh mesh;
    Track(mesh, FramesAlong(spline, 0.0f), colors);
    return mesh;
}

// Side is a sign, not a distance: it multiplies the X offsets, so the platform lies at X 1.95 to
// 6.8 for +1 and at the mirrored place for -1. Another magnitude would move the platform away from
// or into the track.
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
    // The roof is turned about its own centre first and moved afterwards; the other order would
    // swing it around the track. The angle carries the side's sign so that the outer edge is the
    // lower one on both sides.
    MeshBuilder::Append(mesh, MeshBuilder::Box({2.6f, 0.16f, 7.4f}, roof),
                        At({shelterX, Top + 2.7f, 0.0f}) * glm::rotate(glm::mat4(1.0f), glm::radians(side * -6.0f),
                                                                       glm::vec3(0, 0, 1)));

    // The name board on two posts at the far end, turned to the track.
    const float signX = side * (Far - 0.6f);
    for (float z : {5.6f, 8.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.12f, 2.4f, 0.12f}, steel), At({signX, Top + 1.2f, z}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.16f, 0.9f, 2.8f}, {0.96f, 0.96f, 0.94f, 1.0f}), At({signX, Top + 2.3f, 6.8f}));
    // The coloured panel is 0.1 smaller than the white board at each edge, which leaves a white
    // frame. Shifted 0.04 towards the track it stands 0.06 proud there, while its back stays
    // hidden inside the board.
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.2f, 0.7f, 2.6f}, signColor), At({signX - side * 0.04f, Top + 2.3f, 6.8f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.5f, 0.12f, 3.0f}, signColor), At({signX, Top + 2.82f, 6.8f}));
    return mesh;
}

// A point just above the name board of StationPlatform. The numbers repeat that model's: 6.2 is
// Far - 0.6, 6.8 is the board's Z, and 3.2 clears the cap, whose top is at 0.26 + 2.82 + 0.06 =
// 3.14. Moving the board means changing them here too.
glm::vec3 WorldMeshes::StationSignTop(float side) { return {side * 6.2f, 3.2f, 6.8f}; }

// Takes the same strip beside the track as StationPlatform, with equal Near, Far and Length, so
// one model can replace the other without a change of place.
Mesh WorldMeshes::StationBuildingSite(float side) {
    Mesh mesh;
    constexpr float Near = 1.95f, Far = 6.8f, Length = 16.0f;
    const float depth = Far - Near;
    const float x = side * (Near + Far) * 0.5f;
    // Levelled gravel where the platform will be poured.
    const glm::vec4 gravel{0.62f, 0.56f, 0.48f, 1.0f};
    MeshBuilder::Append(mesh, MeshBuilder::Box({depth, 0.1f, Length}, gravel), At({x, 0.05f, 0.0f}));
    // The patches reach 0.13, above the gravel's top at 0.10, so they show without sharing its
    // plane. Their turn follows from z: -60, 6 and 54 degrees.
    for (float z : {-5.0f, 0.5f, 4.5f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({depth * 0.7f, 0.04f, 1.6f}, Shade(gravel, 0.82f)),
                            At({x + side * 0.3f, 0.11f, z}, 12.0f * z));

    // Red and white barriers along the track, with a gap in the middle where the builders come and go.
    const glm::vec4 red{0.86f, 0.2f, 0.16f, 1.0f}, white{0.97f, 0.96f, 0.93f, 1.0f}, steel{0.3f, 0.32f, 0.36f, 1.0f};
    const float barrierX = side * (Near + 0.45f);
    // Each barrier is five panels of 0.56, so 2.8 long from z0. The second ends at -1.3 and the
    // third begins at 2.1, which leaves the gap where the two cones stand.
    for (float z0 : {-7.2f, -4.1f, 2.1f, 5.2f}) {
        for (float dz : {0.15f, 2.65f}) MeshBuilder::Append(mesh, MeshBuilder::Box({0.1f, 1.0f, 0.1f}, steel), At({barrierX, 0.5f, z0 + dz}));
        for (int i = 0; i < 5; ++i)
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.08f, 0.32f, 0.56f}, i % 2 == 0 ? red : white),
                                At({barrierX, 0.84f, z0 + 0.28f + 0.56f * static_cast<float>(i)}));
    }
    // A plank hoarding at the back, on posts.
    const glm::vec4 plank{0.78f, 0.6f, 0.38f, 1.0f};
    const float backX = side * (Far - 0.1f);
    // Boards 1.9 wide on a pitch of 2.0 leave slits of 0.1 and cover -7.95 to 7.95, which matches
    // the platform's length.
    for (int i = 0; i < 8; ++i) {
        const float z = -7.0f + 2.0f * static_cast<float>(i);
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.12f, 1.7f, 1.9f}, i % 2 == 0 ? plank : Shade(plank, 0.9f)),
                            At({backX, 0.85f, z}));
    }
    for (float z : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.18f, 1.9f, 0.18f}, Shade(plank, 0.6f)), At({backX - side * 0.12f, 0.95f, z}));

    // Building material: stacked planks, a pallet of bricks and a few cones.
    for (int i = 0; i < 4; ++i)
        MeshBuilder::Append(mesh, MeshBuilder::Box({1.6f, 0.14f, 0.26f}, i % 2 == 0 ? plank : Shade(plank, 0.85f)),
                            At({x - side * 0.6f, 0.17f + 0.14f * static_cast<float>(i), -2.6f + 0.3f * static_cast<float>(i % 2)}, 90.0f));
    const glm::vec4 brick{0.72f, 0.36f, 0.26f, 1.0f};
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.3f, 0.12f, 1.3f}, Shade(plank, 0.7f)), At({x + side * 0.8f, 0.16f, 1.6f}));
    // The pallet's top is at 0.22 and the first row is centred at 0.34 with a height of 0.24, so
    // it rests on the pallet. Rows rise by 0.25, leaving a joint of 0.01.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 2; ++i)
            MeshBuilder::Append(mesh, MeshBuilder::Box({1.1f, 0.24f, 0.52f}, row % 2 == 0 ? brick : Shade(brick, 0.88f)),
                                At({x + side * 0.8f, 0.34f + 0.25f * static_cast<float>(row), 1.35f + 0.54f * static_cast<float>(i)}));
    const glm::vec4 orange{1.0f, 0.5f, 0.08f, 1.0f};
    for (float z : {-0.9f, 0.9f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.5f, 0.06f, 0.5f}, orange), At({barrierX + side * 0.2f, 0.13f, z}));
        MeshBuilder::Append(mesh, MeshBuilder::Cone(0.2f, 0.7f, 10, orange), At({barrierX + side * 0.2f, 0.51f, z}));
        // The white band has to be slightly wider than the cone to be seen: at y = 0.38 the cone's
        // radius is about 0.137, against 0.145 here.
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.145f, 0.1f, 10, white), At({barrierX + side * 0.2f, 0.38f, z}));
    }

    // The site board where the name board will stand: yellow, on two posts, turned to the track.
    const float signX = side * (Far - 0.6f);
    for (float z : {5.6f, 8.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.12f, 2.4f, 0.12f}, Shade(plank, 0.6f)), At({signX, 1.2f, z}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.14f, 1.2f, 2.9f}, {0.15f, 0.15f, 0.17f, 1.0f}), At({signX, 2.2f, 6.8f}));
    // As on the name board, the front panel is moved towards the track: it stands 0.05 proud
    // there, and its back stays inside the dark board, which shows as a border.
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.18f, 1.0f, 2.7f}, {0.98f, 0.76f, 0.12f, 1.0f}), At({signX - side * 0.03f, 2.2f, 6.8f}));
    return mesh;
}

Mesh WorldMeshes::DeadEnd() {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({2.6f, 0.8f, 0.5f}, {0.85f, 0.15f, 0.12f, 1.0f}), At({0, 0.7f, 0}));
    // The white stripes are 0.02 taller and deeper than the red beam, so they stand out by 0.01 on
    // its faces instead of lying in the same plane. Barrier paints its arm the same way.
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
    // Both ends are shifted by 1.0 towards -Z, so the shed's middle lies at Z -1 and not at the
    // origin. The parts below take their Z from back, front or centreZ to stay together.
    const float back = -DepotLength * 0.5f - 1.0f, front = DepotLength * 0.5f - 1.0f;
    const float centreZ = (back + front) * 0.5f;
    const glm::vec4 brick{0.66f, 0.38f, 0.28f, 1.0f};
    const glm::vec4 trim{0.9f, 0.86f, 0.78f, 1.0f};
    const glm::vec4 slate{0.26f, 0.28f, 0.33f, 1.0f};
    constexpr float Thick = 0.4f;
    // The walls are centred half their thickness inwards, so their outer faces lie at half of
    // DepotWidth.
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
        // The trim's lower edge is exactly at DepotDoorHeight, so it does not reduce the opening
        // for the train.
        MeshBuilder::Append(mesh, MeshBuilder::Box({DepotDoorWidth + 0.5f, 0.3f, Thick + 0.2f}, trim),
                            At({x, DepotDoorHeight + 0.15f, z}));
    }
    PitchedRoof(mesh, At({x, DepotWall, centreZ}), DepotWidth, 2.0f, DepotLength, 0.45f, brick, slate);
    // The vent reaches from 1.9 to 2.6 above the walls, so its offset has to follow the 2.0 given
    // to PitchedRoof.
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.0f, 0.7f, DepotLength * 0.5f}, Shade(slate, 1.35f)),
                        At({x, DepotWall + 2.25f, centreZ}));
    return mesh;
}

Mesh WorldMeshes::Crossing() {
    Mesh mesh;
    for (float x : {-3.2f, 3.2f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.15f, 2.4f, 6, {0.92f, 0.92f, 0.9f, 1.0f}), At({x, 1.2f, 0.0f}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.6f, 0.6f, 0.3f}, {0.15f, 0.15f, 0.17f, 1.0f}), At({x, 2.3f, 0.0f}));
        // The lamps are 0.34 deep in a housing of 0.3, so each pokes out on both faces and is seen
        // from either direction.
        for (float dx : {-0.15f, 0.15f})
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.18f, 0.18f, 0.34f}, {0.95f, 0.12f, 0.1f, 1.0f}),
                                At({x + dx, 2.3f, 0.0f}));
    }
    return mesh;
}

// The pillars' inner faces are at 2.9 on either side, so the opening is 5.8 wide, and the coloured
// panel fills that width from 6.0 up to 6.6. The panel sits towards +Z, which makes that the
// gate's front. Blue marks the exit and amber the way in, as on the flags of GateDress.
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

namespace {

void GateFlag(Mesh& mesh, float side, bool exit) {
    constexpr float GateMastHeight = WorldMeshes::GateMastHeight;
    const glm::vec4 pole{0.94f, 0.94f, 0.92f, 1.0f};
    const glm::vec4 gold{0.98f, 0.78f, 0.22f, 1.0f};
    const glm::vec4 cloth = exit ? glm::vec4(0.2f, 0.6f, 0.95f, 1.0f) : glm::vec4(0.95f, 0.7f, 0.2f, 1.0f);
    const float h = GateMastHeight;
    const float m = side * WorldMeshes::GateMastOffset;
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.55f, 0.5f, 10, {0.55f, 0.52f, 0.5f, 1.0f}), At({m, 0.25f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.14f, h, 8, pole), At({m, h * 0.5f, 0}));
    MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.3f, 10, 6, gold), At({m, h + 0.2f, 0}));
    // The flag: a swallow-tailed cloth with a white band, flying outward on both faces.
    const float x0 = m + side * 0.14f;
    const float x1 = m + side * 2.6f;
    const float notch = m + side * 2.0f;
    const float top = h - 0.4f;
    const float bottom = h - 2.0f;
    const float mid = (top + bottom) * 0.5f;
    for (float z : {0.03f, -0.03f}) {
        const glm::vec3 out{0, 0, z > 0 ? 1.0f : -1.0f};
        // Two quads that meet at mid make the flag: both reach x1 at their outer corner but only
        // notch at mid, which cuts the swallow tail.
        Face(mesh, {{x0, top, z}, {x1, top, z}, {notch, mid, z}, {x0, mid, z}}, out, cloth);
        Face(mesh, {{x0, mid, z}, {notch, mid, z}, {x1, bottom, z}, {x0, bottom, z}}, out, cloth);
        const float bandTop = mid + 0.18f;
        const float bandBottom = mid - 0.18f;
        // The band lies at 0.048 instead of 0.03, in front of the cloth on either face, so the two
        // do not flicker.
        const float z2 = z * 1.6f;
        Face(mesh, {{x0, bandTop, z2}, {m + side * 2.15f, bandTop, z2}, {m + side * 2.15f, bandBottom, z2}, {x0, bandBottom, z2}},
             out, {0.98f, 0.98f, 0.96f, 1.0f});
    }
}

void GateBunting(Mesh& mesh) {
    constexpr float GateMastOffset = WorldMeshes::GateMastOffset;
    constexpr float GateMastHeight = WorldMeshes::GateMastHeight;
    static const glm::vec4 colors[] = {{0.92f, 0.25f, 0.22f, 1.0f}, {0.98f, 0.8f, 0.2f, 1.0f}, {0.22f, 0.62f, 0.95f, 1.0f},
                                       {0.3f, 0.78f, 0.4f, 1.0f}, {0.98f, 0.98f, 0.96f, 1.0f}};
    const float span = GateMastOffset - 0.2f;
    const float top = GateMastHeight - 0.3f;
    const float sag = 0.45f;
    // The cord sags in a parabola from mast top to mast top, above the arch.
    auto cord = [&](float x) { return top - sag * (1.0f - (x / span) * (x / span)); };
    std::vector<glm::vec3> points;
    constexpr int Steps = 16;
    for (int i = 0; i <= Steps; ++i) {
        const float x = -span + 2.0f * span * static_cast<float>(i) / Steps;
        points.push_back({x, cord(x), 0.0f});
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 a = points[i];
        const glm::vec3 b = points[i + 1];
        const glm::vec3 d = b - a;
        const float length = glm::length(d);
        const float roll = glm::degrees(std::atan2(d.y, d.x));
        // The extra 0.02 of length makes neighbouring pieces overlap, which closes the cracks
        // where the angle changes.
        MeshBuilder::Append(mesh, MeshBuilder::Box({length + 0.02f, 0.06f, 0.06f}, {0.3f, 0.28f, 0.26f, 1.0f}),
                            Tilted((a + b) * 0.5f, roll));
    }
    // Pennants hanging from the cord, in turn of colour.
    constexpr int Pennants = 11;
    // Dividing by one more than the count keeps a whole step free between each end of the cord and
    // the nearest pennant's centre.
    const float step = 2.0f * span / (Pennants + 1);
    for (int i = 0; i < Pennants; ++i) {
        const float x = -span + step * static_cast<float>(i + 1);
        // A pennant takes 0.8 of a step, leaving 0.2 between neighbours. Its two upper corners are
        // read off the cord separately, so it leans with the sag.
        const float halfWidth = step * 0.4f;
        const float left = cord(x - halfWidth);
        const float right = cord(x + halfWidth);
        // The 5 must match the number of colours above. With 11 pennants the first and the last
        // are both red.
        const glm::vec4 color = colors[static_cast<size_t>(i) % 5];
        for (float z : {1.0f, -1.0f})
            Face(mesh, {{x - halfWidth, left, z * 0.02f}, {x + halfWidth, right, z * 0.02f}, {x, (left + right) * 0.5f - 0.75f, z * 0.02f}},
                 {0, 0, z}, color);
    }
}

}  // namespace

// The masts, flags and bunting are kept apart from Gate, so an arch can stand with or without
// them. The bunting hangs between the masts that GateFlag sets up, both reading GateMastOffset and
// GateMastHeight.
Mesh WorldMeshes::GateDress(bool exit) {
    Mesh mesh;
    GateFlag(mesh, -1.0f, exit);
    GateFlag(mesh, 1.0f, exit);
    GateBunting(mesh);
    return mesh;
}

Mesh WorldMeshes::Barrier() {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({5.6f, 0.35f, 0.25f}, {0.95f, 0.95f, 0.95f, 1.0f}), At({0, 1.2f, 0}));
    for (float x : {-2.0f, 0.0f, 2.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.7f, 0.37f, 0.27f}, {0.9f, 0.15f, 0.1f, 1.0f}), At({x, 1.2f, 0}));
    // The posts span 2.8 to 3.0 from the middle and so touch the arm's ends at 2.8.
    for (float x : {-2.9f, 2.9f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.2f, 1.3f, 0.2f}, {0.3f, 0.3f, 0.32f, 1.0f}), At({x, 0.65f, 0}));
    return mesh;
}

// All roads go into one mesh of one colour. A road with fewer than two points, or fewer than two
// usable frames, is skipped without a message.
Mesh WorldMeshes::Roads(const std::vector<WorldLayout::Road>& roads, const glm::vec4& color) {
    Mesh mesh;
    for (auto& road : roads) {
        if (road.Points.size() < 2) continue;
        std::vector<glm::vec3> lifted;
        // The surface is lifted 0.05 above the given points so that it does not flicker against
        // flat ground at their height. The verges slope back down by the same 0.05, which hides
        // the edge.
        for (auto& p : road.Points) lifted.push_back(p + glm::vec3(0, 0.05f, 0));
        const auto frames = FramesThrough(lifted);
        if (frames.size() < 2) continue;
        const float w = road.Width * 0.5f;
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w - 0.5f, -0.05f}, {-w, 0.0f}}, frames, false, Shade(color, 1.45f)));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w, 0.0f}, {w, 0.0f}}, frames, false, color));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{w, 0.0f}, {w + 0.5f, -0.05f}}, frames, false, Shade(color, 1.45f)));
        // The dashes are centred on the road surface with a height of 0.04, so their upper half
        // shows.
        MeshBuilder::Repeat(mesh, MeshBuilder::Box({0.2f, 0.04f, 1.6f}, {0.95f, 0.95f, 0.9f, 1.0f}), frames, 4.0f, 1.0f);
    }
    return mesh;
}

Mesh WorldMeshes::Scenery(const std::vector<WorldLayout::Tree>& trees, const std::vector<WorldLayout::House>& houses,
                          const glm::vec4& leaves) {
    Mesh mesh;
    for (auto& tree : trees) SceneryMeshes::AddTree(mesh, tree, leaves);
    // Houses are given the leaf colour too, because their Auto kind is chosen by it.
    for (auto& house : houses) SceneryMeshes::AddHouse(mesh, house, leaves);
    return mesh;
}

}  // namespace Game::Runtime::Gameplay::World
