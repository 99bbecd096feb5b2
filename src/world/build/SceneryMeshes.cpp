/*
 * Builds the low-poly trees, houses, props, water strips and paths of a location as coloured
 * geometry appended to one mesh. The Add methods pick a builder by the item's Kind; the builder
 * makes a matrix from the item's position, and for most kinds its yaw, then appends boxes, cones
 * and spheres in local space. Variation comes from hashing positions, never from a random source,
 * so the same layout gives the same mesh. Waters and Paths work differently: Along turns their
 * points into frames, and flat profiles are swept along those. Park also calls back into AddTree
 * for its own trees.
 */
#include "world/build/SceneryMeshes.h"

#include "platform/render/MeshBuilder.h"
#include "world/build/MeshParts.h"

#include <glm/gtc/matrix_transform.hpp>
#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::Mesh;
using Engine::MeshBuilder;
using namespace MeshParts;

const glm::vec4 Trunk{0.42f, 0.28f, 0.18f, 1.0f};
const glm::vec4 White{0.96f, 0.97f, 0.98f, 1.0f};
const glm::vec4 Glass{0.32f, 0.45f, 0.6f, 1.0f};
const glm::vec4 DoorWood{0.4f, 0.26f, 0.18f, 1.0f};

// `at` must already hold the whole chain, world placement first and the piece's own offset last.
// Upright pieces are offset by half their height, as 0.7 for a trunk of 1.4, so that they stand on
// their foot.
void Put(Mesh& mesh, const Mesh& piece, const glm::mat4& at) { MeshBuilder::Append(mesh, piece, at); }

// The turn is multiplied on the right, so the piece turns in place and the position held in `at`
// stays put. Anything multiplied on afterwards is shifted along the turned axes, which Palm relies
// on for its fronds.
glm::mat4 Rolled(const glm::mat4& at, float degrees, const glm::vec3& axis) {
    return glm::rotate(at, glm::radians(degrees), axis);
}

// Sand-coloured leaves mean a dry land: cacti instead of crowns, flat roofs instead of pitched ones.
bool IsDry(const glm::vec4& leaves) { return leaves.r >= leaves.g * 0.95f; }

// ---- trees (at the foot of the trunk, scaled by the tree's size) ------------------------------

void Conifer(Mesh& mesh, const glm::mat4& m, const glm::vec4& leaves, bool snow) {
    Put(mesh, MeshBuilder::Cylinder(0.25f, 1.4f, 5, Trunk), m * At({0, 0.7f, 0}));
    // The lower tier spans heights 1.1 to 4.1 and the upper 2.9 to 5.5, so the tiers overlap and
    // the trunk, 1.4 high, ends inside the lower one.
    Put(mesh, MeshBuilder::Cone(1.9f, 3.0f, 7, Shade(leaves, 0.9f)), m * At({0, 2.6f, 0}));
    Put(mesh, MeshBuilder::Cone(1.35f, 2.6f, 7, leaves), m * At({0, 4.2f, 0}, 25.0f));
    // The caps are fitted to the tiers and must change with them. The lower cap starts at 2.61,
    // where its tier is 0.944 wide in radius against the cap's 0.95, and its tip ends 0.01 above
    // the tier's.
    if (!snow) return;
    // Snow on the tips of both tiers.
    Put(mesh, MeshBuilder::Cone(0.95f, 1.5f, 7, White), m * At({0, 3.36f, 0}));
    // Turned by the same 25 degrees as the upper tier: both have seven sides, and without the turn
    // the tier's edges would poke through the snow.
    Put(mesh, MeshBuilder::Cone(0.72f, 1.4f, 7, White), m * At({0, 4.82f, 0}, 25.0f));
}

// The crown is a sphere flattened to 0.85 of its height. The scale stands to the right of At, so
// it squashes the sphere about its own middle and leaves its height above ground alone: it spans
// 1.885 to 5.115 and hides the trunk's top at 2.2.
void Broadleaf(Mesh& mesh, const glm::mat4& m, const glm::vec4& leaves) {
    Put(mesh, MeshBuilder::Cylinder(0.28f, 2.2f, 5, Trunk), m * At({0, 1.1f, 0}));
    Put(mesh, MeshBuilder::Sphere(1.9f, 7, 4, Shade(leaves, 1.08f)), m * glm::scale(At({0, 3.5f, 0}), glm::vec3(1.0f, 0.85f, 1.0f)));
    Put(mesh, MeshBuilder::Sphere(1.1f, 6, 3, Shade(leaves, 0.92f)), m * At({1.0f, 2.9f, 0.6f}));
}

// Takes its green from a fixed colour and not from the location's leaves, which are sand-coloured
// where Auto picks a cactus. `k` runs from 0 to 1, shading it from 0.9 to 1.1 and adding a second
// arm above 0.5.
void Cactus(Mesh& mesh, const glm::mat4& m, float k) {
    const glm::vec4 green = Shade({0.36f, 0.58f, 0.3f, 1.0f}, 0.9f + 0.2f * k);
    const glm::vec3 z{0, 0, 1};
    Put(mesh, MeshBuilder::Capsule(0.45f, 4.2f, 6, 1, green), m * At({0, 2.1f, 0}));
    Put(mesh, MeshBuilder::Capsule(0.3f, 1.6f, 6, 1, green), m * At({0.8f, 2.4f, 0}));
    // A quarter turn about Z lays the upright capsule along X, making the elbow between trunk and
    // arm.
    Put(mesh, MeshBuilder::Capsule(0.3f, 1.1f, 6, 1, green), Rolled(m * At({0.55f, 1.75f, 0}), 90.0f, z));
    if (k > 0.5f) {
        Put(mesh, MeshBuilder::Capsule(0.28f, 1.3f, 6, 1, green), m * At({-0.75f, 3.0f, 0}));
        Put(mesh, MeshBuilder::Capsule(0.28f, 1.0f, 6, 1, green), Rolled(m * At({-0.5f, 2.45f, 0}), 90.0f, z));
    }
}

void Palm(Mesh& mesh, const glm::mat4& m, const glm::vec4& leaves, float k) {
    // A leaning trunk of a few rings, a crown of drooping fronds and coconuts.
    const glm::vec4 bark{0.6f, 0.46f, 0.3f, 1.0f};
    // `p` is the top of the trunk built so far. The loop walks it upwards, and afterwards it marks
    // where the fronds and coconuts are attached.
    glm::vec3 p{0, 0, 0};
    const float lean = 0.18f + 0.2f * k;
    for (int i = 0; i < 5; ++i) {
        // Each step rises 1.2 and moves sideways further than the one before, so the trunk curves.
        // The factors 0.5 to 1.5 add up to 5: with a lean of 0.18 the crown ends at x 0.9 and
        // height 6.
        const glm::vec3 next = p + glm::vec3(lean * (0.5f + i * 0.25f), 1.2f, 0);
        const glm::vec3 mid = (p + next) * 0.5f;
        const float tilt = glm::degrees(std::atan2(next.x - p.x, 1.2f));
        // A positive turn about Z would lean the piece towards -X, so the tilt is negated to
        // follow a step towards +X.
        Put(mesh, MeshBuilder::Cylinder(0.26f - i * 0.02f, 1.3f, 6, Shade(bark, i % 2 ? 0.9f : 1.05f)),
            Rolled(m * At(mid), -tilt, {0, 0, 1}));
        p = next;
    }
    const Mesh frond = MeshBuilder::Box({0.7f, 0.08f, 3.0f}, leaves);
    for (int i = 0; i < 7; ++i) {
        // Seven fronds about 51.4 degrees apart; `k` turns the whole crown by up to 40 degrees
        // more.
        const float yaw = i * 360.0f / 7.0f + k * 40.0f;
        glm::mat4 f = m * At(p + glm::vec3(0, 0.1f, 0), yaw);
        // The order matters: yaw first, then the droop, then the shift outwards. A positive turn
        // about X tips local +Z down, and the shift of 1.4 along that tipped axis makes the 3.0
        // long frond run from 0.1 behind the crown's middle to 2.9 in front.
        f = Rolled(f, 28.0f, {1, 0, 0});
        Put(mesh, frond, f * At({0, 0, 1.4f}));
    }
    for (int i = 0; i < 3; ++i)
        Put(mesh, MeshBuilder::Sphere(0.22f, 5, 3, {0.45f, 0.32f, 0.18f, 1.0f}),
            m * At(p + glm::vec3(std::cos(i * 2.1f) * 0.35f, -0.25f, std::sin(i * 2.1f) * 0.35f)));
}

// Blossom is a blend of two fixed pinks by `k`; the location's leaf colour isn't used.
void Sakura(Mesh& mesh, const glm::mat4& m, float k) {
    const glm::vec4 blossom = glm::mix(glm::vec4(0.98f, 0.72f, 0.82f, 1.0f), glm::vec4(0.99f, 0.86f, 0.9f, 1.0f), k);
    Put(mesh, MeshBuilder::Cylinder(0.26f, 2.0f, 5, {0.36f, 0.24f, 0.2f, 1.0f}), m * At({0, 1.0f, 0}));
    // The branch leans towards +X, from about (0.02, 1.69) inside the trunk to about (0.88, 2.91),
    // where the blossom covers its end.
    Put(mesh, MeshBuilder::Cylinder(0.14f, 1.5f, 5, {0.36f, 0.24f, 0.2f, 1.0f}), Rolled(m * At({0.45f, 2.3f, 0}), -35.0f, {0, 0, 1}));
    Put(mesh, MeshBuilder::Sphere(1.6f, 7, 4, blossom), m * glm::scale(At({0.2f, 3.3f, 0}), glm::vec3(1.25f, 0.75f, 1.1f)));
    Put(mesh, MeshBuilder::Sphere(1.0f, 6, 3, Shade(blossom, 0.93f)), m * At({1.3f, 2.9f, 0.5f}));
    Put(mesh, MeshBuilder::Sphere(0.9f, 6, 3, Shade(blossom, 1.04f)), m * At({-0.9f, 3.0f, -0.6f}));
}

void Bamboo(Mesh& mesh, const glm::mat4& m, float k) {
    const glm::vec4 cane{0.52f, 0.7f, 0.3f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        // Steps of 1.3 radians, about 74 degrees, spread five canes round a ring of radius 0.7,
        // and `k` turns the ring.
        const float a = i * 1.3f + k * 3.0f;
        const glm::vec3 base{std::cos(a) * 0.7f, 0, std::sin(a) * 0.7f};
        // Heights lie from 4.5 up to, but not including, 7. For k 0.5 and i 2 the remainder of 6.9
        // by 2.5 is 1.9, giving 6.4.
        const float h = 4.5f + std::fmod(k * 7.0f + i * 1.7f, 2.5f);
        Put(mesh, MeshBuilder::Cylinder(0.12f, h, 5, Shade(cane, 0.9f + 0.05f * i)), m * At(base + glm::vec3(0, h * 0.5f, 0)));
        // Joints every 1.2 up the cane, stopping short of its top: a cane of 6.4 gets five, the
        // last at 6.0.
        for (float y = 1.2f; y < h; y += 1.2f)
            Put(mesh, MeshBuilder::Cylinder(0.15f, 0.1f, 5, Shade(cane, 0.7f)), m * At(base + glm::vec3(0, y, 0)));
        // The factor 57 turns the cane's angle from radians into roughly the degrees that At
        // expects.
        Put(mesh, MeshBuilder::Box({0.2f, 0.06f, 1.2f}, {0.4f, 0.62f, 0.26f, 1.0f}),
            Rolled(m * At(base + glm::vec3(0, h - 0.3f, 0), a * 57.0f), 25.0f, {1, 0, 0}));
    }
}

void BlockTree(Mesh& mesh, const glm::mat4& m, const glm::vec4& leaves, float k) {
    // The trunk is a whole number of units high: 3, 4 or 5, and 6 only when `k` is exactly 1. For
    // k 0.5, the floor of 1.5 gives 4.
    const float h = 3.0f + std::floor(k * 3.0f);
    Put(mesh, MeshBuilder::Box({0.9f, h, 0.9f}, {0.45f, 0.32f, 0.2f, 1.0f}), m * At({0, h * 0.5f, 0}));
    Put(mesh, MeshBuilder::Box({3.6f, 1.8f, 3.6f}, leaves), m * At({0, h + 0.3f, 0}));
    Put(mesh, MeshBuilder::Box({1.8f, 1.0f, 1.8f}, Shade(leaves, 1.1f)), m * At({0, h + 1.7f, 0}));
    // A loose cube of leaves under the crown. Its outer side at 1.35 + 0.45 is flush with the
    // crown's edge at 1.8, and its top reaches 0.15 into the crown.
    Put(mesh, MeshBuilder::Box({0.9f, 0.9f, 0.9f}, Shade(leaves, 0.85f)), m * At({1.35f, h - 0.9f, 0.45f}));
}

void Candy(Mesh& mesh, const glm::mat4& m, float k) {
    static const glm::vec4 sweets[] = {{0.98f, 0.5f, 0.72f, 1.0f}, {0.55f, 0.88f, 0.78f, 1.0f},
                                      {0.99f, 0.85f, 0.4f, 1.0f}, {0.72f, 0.6f, 0.98f, 1.0f}};
    // The factor stays just under 4 because `k` can be exactly 1, which must still give index 3.
    // The same `k` picks the shape below, so lollipops use the first three colours and gumdrop
    // trees the last two.
    const glm::vec4 sweet = sweets[static_cast<size_t>(k * 3.999f)];
    if (k < 0.55f) {
        // A lollipop: a striped stick and a round sweet with a white swirl.
        Put(mesh, MeshBuilder::Cylinder(0.14f, 3.2f, 6, White), m * At({0, 1.6f, 0}));
        for (float y : {0.6f, 1.5f, 2.4f})
            Put(mesh, MeshBuilder::Cylinder(0.16f, 0.3f, 6, sweet), m * At({0, y, 0}));
        // The quarter turn about X points the disc's axis along Z, so the sweet stands upright on
        // its stick.
        const glm::mat4 head = Rolled(m * At({0, 4.2f, 0}), 90.0f, {1, 0, 0});
        Put(mesh, MeshBuilder::Cylinder(1.4f, 0.5f, 12, sweet), head);
        // Each smaller disc is thicker than the one round it, 0.5, 0.56 and 0.6, so it shows on
        // both faces instead of lying hidden or level with them.
        Put(mesh, MeshBuilder::Cylinder(0.9f, 0.56f, 12, White), head);
        Put(mesh, MeshBuilder::Cylinder(0.45f, 0.6f, 10, sweet), head);
    } else {
        // A gumdrop tree: stacked soft domes on a candy-cane trunk.
        Put(mesh, MeshBuilder::Cylinder(0.25f, 1.6f, 6, {0.95f, 0.4f, 0.45f, 1.0f}), m * At({0, 0.8f, 0}));
        Put(mesh, MeshBuilder::Sphere(1.8f, 8, 4, sweet), m * glm::scale(At({0, 2.5f, 0}), glm::vec3(1.0f, 0.7f, 1.0f)));
        Put(mesh, MeshBuilder::Sphere(1.2f, 8, 4, Shade(sweet, 1.1f)), m * glm::scale(At({0, 3.6f, 0}), glm::vec3(1.0f, 0.8f, 1.0f)));
        Put(mesh, MeshBuilder::Sphere(0.35f, 5, 3, White), m * At({0, 4.5f, 0}));
    }
}

void Jungle(Mesh& mesh, const glm::mat4& m, const glm::vec4& leaves, float k) {
    // The trunk is 5.5 to 7.5 high, and the three flattened crowns are placed relative to its top,
    // so they move with it.
    const float h = 5.5f + k * 2.0f;
    Put(mesh, MeshBuilder::Cylinder(0.38f, h, 6, {0.38f, 0.3f, 0.22f, 1.0f}), m * At({0, h * 0.5f, 0}));
    Put(mesh, MeshBuilder::Sphere(2.6f, 7, 4, Shade(leaves, 1.1f)), m * glm::scale(At({0, h + 0.5f, 0}), glm::vec3(1.0f, 0.55f, 1.0f)));
    Put(mesh, MeshBuilder::Sphere(1.7f, 7, 3, Shade(leaves, 0.9f)), m * glm::scale(At({1.4f, h - 0.6f, 0.8f}), glm::vec3(1.0f, 0.6f, 1.0f)));
    Put(mesh, MeshBuilder::Sphere(1.5f, 6, 3, leaves), m * glm::scale(At({-1.3f, h - 1.0f, -0.7f}), glm::vec3(1.0f, 0.6f, 1.0f)));
    // Broad leaves at the foot.
    for (int i = 0; i < 3; ++i)
        Put(mesh, MeshBuilder::Box({0.8f, 0.06f, 1.8f}, Shade(leaves, 1.25f)),
            Rolled(m * At({0, 0.5f, 0}, i * 120.0f + k * 90.0f), 30.0f, {1, 0, 0}) * At({0, 0, 0.9f}));
}

// ---- houses (their body along local Z, the ridge along the longer side) -----------------------

struct Body {
    // Placement of the house: origin at the middle of its foot, local Z along the longer side.
    glm::mat4 at;
    // `width` runs along local X and `length` along local Z. BodyOf keeps width no greater than
    // length, which is why roofs here can put their ridge along Z without checking.
    float width, length, height;
};

// Sorts the house's two ground sides into width and length, and turns the frame by 90 degrees when
// X is the longer one. A size of {10, 5, 6} becomes width 6, length 10, height 5 in a turned
// frame; equal sides aren't turned.
Body BodyOf(const WorldLayout::House& house) {
    const glm::mat4 m = At(house.Position, house.Yaw);
    // Each dimension is raised to at least 1, so a zero or negative size still gives a solid box.
    const glm::vec3 size = glm::max(house.Size, glm::vec3(1.0f));
    const bool alongZ = size.z >= size.x;
    return {alongZ ? m : m * At({0, 0, 0}, 90.0f), alongZ ? size.x : size.z, alongZ ? size.z : size.x, size.y};
}

// The body shared by several house kinds: a box, a darker band round its foot, then a door and
// windows on both long sides. The short ends stay blank. `floors` only sets how many rows of
// windows there are; the height doesn't depend on it.
void Walls(Mesh& mesh, const Body& b, const glm::vec4& color, int floors = 1) {
    Put(mesh, MeshBuilder::Box({b.width, b.height, b.length}, color), b.at * At({0, b.height * 0.5f, 0}));
    Put(mesh, MeshBuilder::Box({b.width + 0.1f, 0.4f, b.length + 0.1f}, Shade(color, 0.7f)), b.at * At({0, 0.2f, 0}));
    for (float s : {-1.0f, 1.0f}) {
        // Doors and windows are 0.08 thick, so their outer face is 0.06 beyond the wall. That is
        // just past the foot band, which stands out by 0.05 and would otherwise cover the bottom
        // of the door.
        const float x = s * (b.width * 0.5f + 0.02f);
        // Low houses get a lower door: at height 3 it is 1.65 high with its middle at 0.84, while
        // tall ones stop at 2.0.
        Put(mesh, MeshBuilder::Box({0.08f, std::min(2.0f, b.height * 0.55f), 1.0f}, DoorWood),
            b.at * At({x, std::min(1.0f, b.height * 0.28f), 0}));
        // Houses up to 2.6 high keep the door but get no windows.
        if (b.height <= 2.6f) continue;
        // The max keeps the division defined when `floors` is 0. With height 9 and three floors a
        // storey is 3, and the windows sit at 1.86, 4.86 and 7.86.
        const float storey = b.height / static_cast<float>(std::max(1, floors));
        for (int f = 0; f < floors; ++f)
            for (float z : {-b.length * 0.3f, b.length * 0.3f})
                Put(mesh, MeshBuilder::Box({0.08f, std::min(0.9f, storey * 0.4f), 0.9f}, Glass),
                    b.at * At({x, storey * (f + 0.62f), z}));
    }
}

glm::vec4 RoofOf(const glm::vec3& position) {
    static const glm::vec4 roofs[] = {{0.68f, 0.27f, 0.2f, 1.0f}, {0.33f, 0.35f, 0.42f, 1.0f}, {0.52f, 0.33f, 0.22f, 1.0f}};
    // HashAt can return exactly 1, so the factor stays below 3 to keep the index within the table.
    // It works on cells a third of a unit wide, so the colour holds for as long as the house stays
    // in its cell.
    return roofs[static_cast<size_t>(HashAt(position) * 2.999f)];
}

void PitchedHouse(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    Walls(mesh, b, house.Color);
    // The roof rises by 0.38 of the width but at least 1: a width of 8 gives 3.04, a width of 2
    // gives 1 rather than 0.76. Its gable has no bottom, and the top of the wall box closes it.
    PitchedRoof(mesh, b.at * At({0, b.height, 0}), b.width, std::max(b.width * 0.38f, 1.0f), b.length, 0.35f, house.Color,
                RoofOf(house.Position));
}

void FlatHouse(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    Walls(mesh, b, house.Color);
    // The slab is 0.35 thick with its middle 0.17 above the walls, so it sinks 0.005 into them and
    // leaves no gap.
    Put(mesh, MeshBuilder::Box({b.width + 0.3f, 0.35f, b.length + 0.3f}, Shade(house.Color, 0.85f)),
        b.at * At({0, b.height + 0.17f, 0}));
}

void Chalet(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    // A stone base, wooden walls, a balcony on the long side and a wide roof under snow.
    Put(mesh, MeshBuilder::Box({b.width + 0.2f, 1.2f, b.length + 0.2f}, {0.62f, 0.62f, 0.64f, 1.0f}), b.at * At({0, 0.6f, 0}));
    Walls(mesh, b, house.Color);
    // One balcony on each long side. It is 1.0 deep and moved out by half of that, so its inner
    // edge touches the wall.
    for (float s : {-1.0f, 1.0f})
        Put(mesh, MeshBuilder::Box({1.0f, 0.15f, b.length * 0.7f}, Shade(house.Color, 0.75f)),
            b.at * At({s * (b.width * 0.5f + 0.5f), b.height * 0.62f, 0}));
    // A flatter roof than PitchedHouse gives, 0.3 of the width, with an overhang of 1.0 in place
    // of 0.35.
    PitchedRoof(mesh, b.at * At({0, b.height, 0}), b.width, std::max(b.width * 0.3f, 1.0f), b.length, 1.0f,
                house.Color, White);
    Put(mesh, MeshBuilder::Box({0.7f, 1.4f, 0.7f}, {0.6f, 0.6f, 0.62f, 1.0f}), b.at * At({b.width * 0.2f, b.height + 1.6f, b.length * 0.25f}));
}

void Hut(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    Walls(mesh, b, house.Color);
    // A thatched four-sided roof.
    const float r = std::max(b.width, b.length) * 0.78f;
    // On a square hut the eaves reach past the corners, because 0.78 of a side is more than half
    // the diagonal, 0.707: for 6 by 6 that is 4.68 against 4.24. The middle is half the roof's
    // height above the walls, so the cone rests on them.
    Put(mesh, MeshBuilder::Cone(r, b.height * 0.9f, 4, {0.82f, 0.68f, 0.38f, 1.0f}),
        b.at * At({0, b.height + b.height * 0.45f, 0}, 45.0f) * glm::scale(glm::mat4(1.0f), {b.width / std::max(b.width, b.length), 1.0f, b.length / std::max(b.width, b.length)}));
}

void Townhouse(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    // One floor per full 3 units of height, but at least two: height 10 gives three floors, height
    // 5 still two.
    const int floors = std::max(2, static_cast<int>(b.height / 3.0f));
    Walls(mesh, b, house.Color, floors);
    // The cornice is centred on the top of the walls, so its upper side is at height + 0.15,
    // exactly where the roof starts.
    Put(mesh, MeshBuilder::Box({b.width + 0.25f, 0.3f, b.length + 0.25f}, White), b.at * At({0, b.height, 0}));
    PitchedRoof(mesh, b.at * At({0, b.height + 0.15f, 0}), b.width, std::max(b.width * 0.55f, 1.0f), b.length, 0.2f,
                house.Color, {0.3f, 0.32f, 0.38f, 1.0f});
    Put(mesh, MeshBuilder::Box({0.6f, 1.5f, 0.6f}, {0.6f, 0.35f, 0.28f, 1.0f}),
        b.at * At({b.width * 0.25f, b.height + b.width * 0.4f, -b.length * 0.3f}));
}

void Skyscraper(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    Put(mesh, MeshBuilder::Box({b.width, b.height, b.length}, house.Color), b.at * At({0, b.height * 0.5f, 0}));
    // Bands of glass all round, a floor every 3 m.
    const glm::vec4 glass = Shade(Glass, 1.1f);
    // Bands start at 2 and stop 1 short of the top: a height of 30 gets nine, the last at 26.
    for (float y = 2.0f; y < b.height - 1.0f; y += 3.0f) {
        // Two crossed boxes make one band. This one stands 0.05 out of the long sides but is 1.0
        // shorter than the house, and the next does the same for the ends, so 0.5 of wall stays
        // visible at each side of a corner.
        Put(mesh, MeshBuilder::Box({b.width + 0.1f, 1.3f, b.length - 1.0f}, glass), b.at * At({0, y, 0}));
        Put(mesh, MeshBuilder::Box({b.width - 1.0f, 1.3f, b.length + 0.1f}, glass), b.at * At({0, y, 0}));
    }
    Put(mesh, MeshBuilder::Box({b.width * 0.6f, 2.0f, b.length * 0.6f}, Shade(house.Color, 0.8f)),
        b.at * At({0, b.height + 1.0f, 0}));
    // Salt 3 keeps this choice apart from other hashes of the position. The mast runs from 2 to 7
    // above the roof, so it stands on the rooftop block, which ends at 2.
    if (HashAt(house.Position, 3) > 0.5f)
        Put(mesh, MeshBuilder::Cylinder(0.15f, 5.0f, 5, {0.8f, 0.8f, 0.82f, 1.0f}), b.at * At({0, b.height + 4.5f, 0}));
}

void Pagoda(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    const glm::vec4 roof{0.25f, 0.27f, 0.3f, 1.0f};
    const int tiers = 3;
    float y = 0.0f;
    float w = b.width, l = b.length;
    // Dividing by 3.6 and not by 3 leaves room above the last storey for its roof: height 18 gives
    // storeys of 5, which end at 15.
    const float storey = b.height / (tiers + 0.6f);
    Put(mesh, MeshBuilder::Box({w + 1.2f, 0.5f, l + 1.2f}, {0.7f, 0.68f, 0.62f, 1.0f}), b.at * At({0, 0.25f, 0}));
    for (int t = 0; t < tiers; ++t) {
        Put(mesh, MeshBuilder::Box({w, storey * 0.8f, l}, t == 0 ? house.Color : Shade(house.Color, 1.05f)),
            b.at * At({0, y + 0.5f + storey * 0.4f, 0}));
        // `y` moves on before the roof is placed, so the roof's offsets count from the foot of the
        // next tier and not from the one just built.
        y += storey;
        // A wide roof with its corners turned up.
        Put(mesh, MeshBuilder::Box({w + 2.4f, 0.3f, l + 2.4f}, roof), b.at * At({0, y + 0.4f, 0}));
        Put(mesh, MeshBuilder::Cone((std::max(w, l) + 2.0f) * 0.72f, 1.0f, 4, Shade(roof, 1.15f)),
            b.at * At({0, y + 1.05f, 0}, 45.0f));
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                Put(mesh, MeshBuilder::Box({0.3f, 0.3f, 0.3f}, {0.85f, 0.7f, 0.3f, 1.0f}),
                    b.at * At({sx * (w * 0.5f + 1.1f), y + 0.7f, sz * (l * 0.5f + 1.1f)}));
        // The tier above is 0.78 as wide and long, so a base of 10 gives 10, 7.8 and about 6.1.
        // This must come after the roof and its corner pieces, which use the size of the current
        // tier.
        w *= 0.78f;
        l *= 0.78f;
    }
    // `y` is now the top of the third storey. The spire starts at 1.35 above it, 0.2 inside the
    // tip of the last roof cone.
    Put(mesh, MeshBuilder::Cylinder(0.12f, 2.5f, 5, {0.85f, 0.7f, 0.3f, 1.0f}), b.at * At({0, y + 2.6f, 0}));
}

void BlockHouse(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    // The height is rounded to whole blocks, so 4.6 becomes 5, and everything below uses `h` and
    // not the body's height.
    const float h = std::round(b.height);
    Put(mesh, MeshBuilder::Box({b.width, h, b.length}, house.Color), b.at * At({0, h * 0.5f, 0}));
    // Log corners, square windows, a door and a stepped roof of planks.
    const glm::vec4 log{0.42f, 0.3f, 0.18f, 1.0f};
    // Each post is 1.0 square and centred 0.45 inside the corner, so it stands 0.05 out of both
    // walls; the extra 0.02 of height keeps its ends off the level of the wall box.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            Put(mesh, MeshBuilder::Box({1.0f, h + 0.02f, 1.0f}, log), b.at * At({sx * (b.width * 0.5f - 0.45f), h * 0.5f, sz * (b.length * 0.5f - 0.45f)}));
    for (float s : {-1.0f, 1.0f}) {
        Put(mesh, MeshBuilder::Box({0.1f, 2.0f, 1.0f}, DoorWood), b.at * At({s * (b.width * 0.5f + 0.03f), 1.0f, 0}));
        Put(mesh, MeshBuilder::Box({0.1f, 1.0f, 1.0f}, {0.55f, 0.75f, 0.9f, 1.0f}),
            b.at * At({s * (b.width * 0.5f + 0.03f), h * 0.65f, b.length * 0.28f}));
    }
    const glm::vec4 plank{0.6f, 0.42f, 0.24f, 1.0f};
    float w = b.width + 1.0f;
    // Up to three layers of planks, each 2 narrower, ending once the width is down to 1. A house 6
    // wide gets layers of 7, 5 and 3; one 4 wide gets only 5 and 3.
    for (int i = 0; i < 3 && w > 1.0f; ++i) {
        Put(mesh, MeshBuilder::Box({w, 1.0f, b.length + 1.0f}, Shade(plank, 1.0f - 0.06f * i)), b.at * At({0, h + 0.5f + i, 0}));
        w -= 2.0f;
    }
}

void School(Mesh& mesh, const WorldLayout::House& house) {
    const Body b = BodyOf(house);
    // At least two floors, which also keeps the division below away from zero. Height 7 gives two
    // floors of 3.5.
    const int floors = std::max(2, static_cast<int>(b.height / 3.2f));
    const float storey = b.height / floors;
    Put(mesh, MeshBuilder::Box({b.width, b.height, b.length}, house.Color), b.at * At({0, b.height * 0.5f, 0}));
    // White bands between floors, rows of windows, a porch with columns and a clock over it.
    for (int f = 1; f <= floors; ++f)
        Put(mesh, MeshBuilder::Box({b.width + 0.15f, 0.25f, b.length + 0.15f}, White), b.at * At({0, storey * f, 0}));
    // Both long sides get the same front: windows, porch, columns and door.
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (b.width * 0.5f + 0.03f);
        // Windows start 1.6 in from one end and repeat every 2.4 while more than 1.0 remains to
        // the other: a length of 12 gives four per floor.
        for (int f = 0; f < floors; ++f)
            for (float z = -b.length * 0.5f + 1.6f; z < b.length * 0.5f - 1.0f; z += 2.4f)
                Put(mesh, MeshBuilder::Box({0.08f, storey * 0.45f, 1.3f}, Glass), b.at * At({x, storey * (f + 0.55f), z}));
        Put(mesh, MeshBuilder::Box({2.0f, 0.3f, 3.6f}, White), b.at * At({s * (b.width * 0.5f + 1.0f), storey - 0.2f, 0}));
        for (float z : {-1.5f, 1.5f})
            Put(mesh, MeshBuilder::Cylinder(0.18f, storey - 0.3f, 6, White), b.at * At({s * (b.width * 0.5f + 1.8f), (storey - 0.3f) * 0.5f, z}));
        Put(mesh, MeshBuilder::Box({0.1f, 2.2f, 1.6f}, DoorWood), b.at * At({x, 1.1f, 0}));
    }
    Put(mesh, MeshBuilder::Box({2.6f, 3.0f, 2.6f}, house.Color), b.at * At({0, b.height + 1.5f, 0}));
    // A clock face on each X side of the little tower. The turn about Z points the disc's axis
    // along X, and at 1.32 it stands 0.07 out of the tower, whose side is at 1.3.
    for (float s : {-1.0f, 1.0f})
        Put(mesh, MeshBuilder::Cylinder(0.9f, 0.1f, 12, White), Rolled(b.at * At({s * 1.32f, b.height + 1.8f, 0}), 90.0f, {0, 0, 1}));
    Put(mesh, MeshBuilder::Cone(2.2f, 2.0f, 4, {0.3f, 0.32f, 0.38f, 1.0f}), b.at * At({0, b.height + 4.0f, 0}, 45.0f));
}

// ---- props (at their foot) ---------------------------------------------------------------------

void Mountain(Mesh& mesh, const WorldLayout::Prop& p) {
    // Size is read in its own way here: x is the radius of the main peak, y its height, and z only
    // a switch for snow when above 0.5.
    const float r = p.Size.x, h = p.Size.y;
    const bool snow = p.Size.z > 0.5f;
    const glm::mat4 m = At(p.Position, p.Yaw);
    // Adds one cone, with a snow cap if wanted. `at` is the foot of the peak, and the cone is sunk
    // by 0.3 so that its rim doesn't show above the ground.
    auto peak = [&](const glm::vec3& at, float radius, float height, const glm::vec4& color) {
        Put(mesh, MeshBuilder::Cone(radius, height, 7, color), m * At(at + glm::vec3(0, height * 0.5f - 0.3f, 0)));
        if (!snow) return;
        // The cap covers the top third, a little wider than the slope there.
        const float k = 0.36f;
        // The cap starts at 0.64 of the height, where the slope's radius is 0.36 of the foot's,
        // and is 0.38 wide itself. Its tip ends 1.4 percent above the peak's, so rock doesn't show
        // through.
        Put(mesh, MeshBuilder::Cone(radius * k * 1.06f, height * k * 1.04f, 7, White),
            m * At(at + glm::vec3(0, height * (1.0f - k) + height * k * 0.52f - 0.3f, 0)));
    };
    peak({0, 0, 0}, r, h, p.Color);
    // The side peaks start inside the main one but reach beyond it: this one extends to about 1.23
    // times the radius from the middle, which matters when placing things near a mountain.
    peak({r * 0.55f, 0, r * 0.3f}, r * 0.6f, h * 0.62f, Shade(p.Color, 0.9f));
    peak({-r * 0.5f, 0, -r * 0.35f}, r * 0.5f, h * 0.5f, Shade(p.Color, 1.08f));
}

// A unit sphere scaled by Size, so x, y and z are half-axes. Its middle is on the ground and the
// lower half is buried, which leaves y as the visible height.
void Hill(Mesh& mesh, const WorldLayout::Prop& p, int segments = 9) {
    Put(mesh, MeshBuilder::Sphere(1.0f, segments, 4, p.Color), glm::scale(At(p.Position, p.Yaw), {p.Size.x, p.Size.y, p.Size.z}));
}

void Lake(Mesh& mesh, const WorldLayout::Prop& p, const glm::vec4& shore) {
    const glm::mat4 m = At(p.Position + glm::vec3(0, 0.02f, 0), p.Yaw);
    Put(mesh, MeshBuilder::Cylinder(1.0f, 0.06f, 16, shore), glm::scale(m, {p.Size.x + 2.0f, 1.0f, p.Size.z + 2.0f}));
    Put(mesh, MeshBuilder::Cylinder(1.0f, 0.1f, 16, p.Color), glm::scale(m * At({0, 0.03f, 0}), {p.Size.x, 1.0f, p.Size.z}));
}

void Volcano(Mesh& mesh, const WorldLayout::Prop& p) {
    const float r = p.Size.x, h = p.Size.y;
    const glm::mat4 m = At(p.Position, p.Yaw);
    Put(mesh, MeshBuilder::Cone(r, h, 9, p.Color), m * At({0, h * 0.5f - 0.3f, 0}));
    Put(mesh, MeshBuilder::Cone(r * 0.45f, h * 0.45f, 9, Shade(p.Color, 0.7f)), m * At({0, h * 0.775f - 0.3f, 0}));
    // The crater's glow and lava running down the slopes.
    const glm::vec4 lava{1.0f, 0.45f, 0.1f, 1.0f};
    // At this height the cone is about 0.14 of its foot radius wide, so a disc of 0.16 stands out
    // as a glowing ring.
    Put(mesh, MeshBuilder::Cylinder(r * 0.16f, 0.6f, 9, lava), m * At({0, h * 0.86f, 0}));
    Put(mesh, MeshBuilder::Sphere(r * 0.12f, 6, 3, {1.0f, 0.7f, 0.2f, 1.0f}), m * At({0, h * 0.9f, 0}));
    for (int i = 0; i < 3; ++i) {
        const float yaw = i * 120.0f + 20.0f;
        // The angle of the cone's side: equal radius and height give 45 degrees. A positive turn
        // about X tips the strip's outer end down, so it runs parallel to the slope.
        const float slope = glm::degrees(std::atan2(h, r));
        glm::mat4 s = m * At({0, 0, 0}, yaw) * At({0, h * 0.45f, r * 0.5f});
        Put(mesh, MeshBuilder::Box({0.9f, 0.3f, std::sqrt(r * r + h * h) * 0.42f}, lava), Rolled(s, slope, {1, 0, 0}));
    }
    Put(mesh, MeshBuilder::Sphere(r * 0.18f, 6, 3, {0.8f, 0.8f, 0.82f, 1.0f}), m * At({r * 0.06f, h * 1.05f, 0}));
    Put(mesh, MeshBuilder::Sphere(r * 0.13f, 6, 3, {0.88f, 0.88f, 0.9f, 1.0f}), m * At({r * 0.2f, h * 1.16f, r * 0.05f}));
}

void Pyramid(Mesh& mesh, const WorldLayout::Prop& p) {
    // The extra 45 degrees match the turn given to the four-sided roofs above, so a yaw of 0 lines
    // the pyramid up as it does a house.
    const glm::mat4 m = At(p.Position, p.Yaw + 45.0f);
    Put(mesh, MeshBuilder::Cone(p.Size.x, p.Size.y, 4, p.Color), m * At({0, p.Size.y * 0.5f, 0}));
    // The pale tip has the same slope as the pyramid, being 0.2 of it both ways, and is raised by
    // 0.05 so that it lies just outside the stone.
    Put(mesh, MeshBuilder::Cone(p.Size.x * 0.2f, p.Size.y * 0.2f, 4, {0.98f, 0.9f, 0.6f, 1.0f}),
        m * At({0, p.Size.y * 0.9f + 0.05f, 0}));
}

void Stadium(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, p.Yaw);
    // Size.x and Size.z are the full ground plan here. The pitch keeps 6 clear on each side for
    // the stands, so 60 by 40 leaves a pitch of 48 by 28; the plan must be larger than 12 both
    // ways.
    const float hx = p.Size.x * 0.5f, hz = p.Size.z * 0.5f;
    const float fx = hx - 6.0f, fz = hz - 6.0f;
    Put(mesh, MeshBuilder::Box({fx * 2, 0.12f, fz * 2}, {0.33f, 0.66f, 0.3f, 1.0f}), m * At({0, 0.06f, 0}));
    for (int i = -3; i <= 3; i += 2)
        Put(mesh, MeshBuilder::Box({fx * 2 / 7.0f, 0.13f, fz * 2}, {0.37f, 0.72f, 0.34f, 1.0f}), m * At({i * fx / 7.0f, 0.07f, 0}));
    const glm::vec4 line = White;
    Put(mesh, MeshBuilder::Box({0.2f, 0.15f, fz * 1.8f}, line), m * At({0, 0.08f, 0}));
    // The centre circle is a white disc with a smaller green one on top, whose surface is 0.015
    // higher, leaving a white ring 0.2 wide.
    Put(mesh, MeshBuilder::Cylinder(3.0f, 0.14f, 16, line), m * At({0, 0.07f, 0}));
    Put(mesh, MeshBuilder::Cylinder(2.8f, 0.15f, 16, {0.35f, 0.69f, 0.32f, 1.0f}), m * At({0, 0.08f, 0}));
    for (float s : {-1.0f, 1.0f}) {
        Put(mesh, MeshBuilder::Box({0.2f, 0.15f, fz * 1.8f}, line), m * At({s * fx * 0.9f, 0.08f, 0}));
        // Goals.
        Put(mesh, MeshBuilder::Box({0.2f, 2.0f, 5.0f}, line), m * At({s * fx * 0.92f, 1.0f, 0}));
    }
    // Stands on all four sides, stepping up away from the pitch, and four floodlights.
    const glm::vec4 seat = p.Color;
    const glm::vec4 accent{0.85f, 0.25f, 0.2f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        // The rows are 1.5 deep and 1.5 apart, so they touch. Each box is centred at y and is 2y
        // high, so it reaches the ground: the tops are at 1.2, 3.4 and 5.6. The last row ends 5.25
        // out, within the 6 left free.
        const float d = 1.5f + row * 1.5f, y = 0.6f + row * 1.1f;
        const glm::vec4 c = row == 1 ? accent : seat;
        Put(mesh, MeshBuilder::Box({fx * 2 + 2 * d, y * 2, 1.5f}, c), m * At({0, y, fz + d}));
        Put(mesh, MeshBuilder::Box({fx * 2 + 2 * d, y * 2, 1.5f}, c), m * At({0, y, -fz - d}));
        Put(mesh, MeshBuilder::Box({1.5f, y * 2, fz * 2 + 2 * d}, c), m * At({fx + d, y, 0}));
        Put(mesh, MeshBuilder::Box({1.5f, y * 2, fz * 2 + 2 * d}, c), m * At({-fx - d, y, 0}));
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            Put(mesh, MeshBuilder::Cylinder(0.25f, p.Size.y * 2.0f, 6, {0.5f, 0.5f, 0.55f, 1.0f}), m * At({sx * hx, p.Size.y, sz * hz}));
            // The sign of sx * sz turns each lamp box by +45 or -45 degrees, so its broad side
            // faces the middle of the pitch from all four corners.
            Put(mesh, MeshBuilder::Box({2.0f, 1.0f, 0.4f}, {0.98f, 0.96f, 0.8f, 1.0f}), m * At({sx * hx, p.Size.y * 2.0f, sz * hz}, 45.0f * sx * sz));
        }
}

void CableCarStation(Mesh& mesh, const WorldLayout::Prop& p) {
    // A ledge high on the mountain with the cable car's top station on it.
    const glm::mat4 m = At(p.Position, p.Yaw);
    // The height of the ledge above the prop's position. The ledge's top is at h + 0.3, the cabin
    // stands from there to h + 2.9, and the roof lies on that.
    const float h = p.Size.y;
    Put(mesh, MeshBuilder::Box({p.Size.x * 1.6f, 0.6f, p.Size.z * 1.6f}, {0.55f, 0.55f, 0.58f, 1.0f}), m * At({0, h, 0}));
    Put(mesh, MeshBuilder::Cylinder(0.4f, h, 6, {0.45f, 0.45f, 0.5f, 1.0f}), m * At({0, h * 0.5f, 0}));
    Put(mesh, MeshBuilder::Box({p.Size.x, 2.6f, p.Size.z}, p.Color), m * At({0, h + 1.6f, 0}));
    Put(mesh, MeshBuilder::Box({p.Size.x + 0.8f, 0.3f, p.Size.z + 0.8f}, White), m * At({0, h + 3.05f, 0}));
    Put(mesh, MeshBuilder::Box({0.3f, 3.0f, 0.3f}, {0.3f, 0.3f, 0.34f, 1.0f}), m * At({p.Size.x * 0.5f + 0.6f, h + 2.0f, 0}));
}

void Lighthouse(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, p.Yaw);
    const float r = p.Size.x, h = p.Size.y;
    const int bands = 5;
    // Five bands of equal height, each 0.08 of the foot radius narrower than the one below, so the
    // top is 0.68 of the foot. Bands 1 and 3 are red and the rest take the prop's colour.
    for (int i = 0; i < bands; ++i) {
        const float k = 1.0f - 0.08f * i;
        Put(mesh, MeshBuilder::Cylinder(r * k, h / bands, 10, i % 2 ? glm::vec4(0.9f, 0.2f, 0.18f, 1.0f) : p.Color),
            m * At({0, h / bands * (i + 0.5f), 0}));
    }
    Put(mesh, MeshBuilder::Cylinder(r * 0.9f, 0.3f, 10, {0.25f, 0.25f, 0.28f, 1.0f}), m * At({0, h + 0.15f, 0}));
    // Gallery, lamp and roof are stacked above `h`, ending at 0.3, 1.9 and 3.3, so the whole tower
    // is 3.3 higher than Size.y.
    Put(mesh, MeshBuilder::Cylinder(r * 0.55f, 1.6f, 8, {1.0f, 0.92f, 0.5f, 1.0f}), m * At({0, h + 1.1f, 0}));
    Put(mesh, MeshBuilder::Cone(r * 0.75f, 1.4f, 8, {0.9f, 0.2f, 0.18f, 1.0f}), m * At({0, h + 2.6f, 0}));
}

void ClockTower(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, p.Yaw);
    const float w = p.Size.x, h = p.Size.y;
    Put(mesh, MeshBuilder::Box({w + 1.0f, 1.2f, w + 1.0f}, Shade(p.Color, 0.8f)), m * At({0, 0.6f, 0}));
    Put(mesh, MeshBuilder::Box({w, h, w}, p.Color), m * At({0, h * 0.5f, 0}));
    // Each box goes right through the tower and shows as a window on both X sides. Stopping 5
    // below the top keeps windows off the clock block, which takes up the last 3.6.
    for (float y = 3.0f; y < h - 5.0f; y += 3.0f)
        Put(mesh, MeshBuilder::Box({w + 0.1f, 1.2f, 0.8f}, Glass), m * At({0, y, 0}));
    Put(mesh, MeshBuilder::Box({w + 0.6f, 3.6f, w + 0.6f}, Shade(p.Color, 1.1f)), m * At({0, h - 1.8f, 0}));
    for (int i = 0; i < 4; ++i) {
        // Yaw first, then the shift, so local +Z points out of each of the four sides in turn. The
        // shift goes 0.02 past the side of the clock block, and the hands are offset further along
        // the same axis.
        const glm::mat4 face = m * At({0, h - 1.8f, 0}, i * 90.0f) * At({0, 0, w * 0.5f + 0.32f});
        Put(mesh, MeshBuilder::Cylinder(1.3f, 0.1f, 14, White), Rolled(face, 90.0f, {1, 0, 0}));
        // The long hand points up and the short one to the right seen from outside, so every face
        // shows three o'clock.
        Put(mesh, MeshBuilder::Box({0.15f, 1.0f, 0.1f}, {0.1f, 0.1f, 0.12f, 1.0f}), face * At({0, 0.4f, 0.08f}));
        Put(mesh, MeshBuilder::Box({0.7f, 0.15f, 0.1f}, {0.1f, 0.1f, 0.12f, 1.0f}), face * At({0.3f, 0, 0.08f}));
    }
    Put(mesh, MeshBuilder::Cone(w * 0.85f, w * 1.4f, 4, {0.3f, 0.34f, 0.4f, 1.0f}), m * At({0, h + w * 0.7f, 0}, 45.0f));
}

void Dome(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, p.Yaw);
    const float r = p.Size.x, h = p.Size.y;
    Put(mesh, MeshBuilder::Box({r * 2.2f, h * 0.35f, r * 2.2f}, Shade(p.Color, 0.95f)), m * At({0, h * 0.175f, 0}));
    // Five columns at steps of 0.45 of the radius. The 0.01 absorbs rounding in the repeated
    // addition, which could otherwise drop the last one.
    for (float x = -r * 0.9f; x <= r * 0.9f + 0.01f; x += r * 0.45f)
        Put(mesh, MeshBuilder::Cylinder(0.35f, h * 0.3f, 6, White), m * At({x, h * 0.15f, r * 1.12f}));
    Put(mesh, MeshBuilder::Cylinder(r * 0.75f, h * 0.2f, 12, p.Color), m * At({0, h * 0.45f, 0}));
    // The sphere has the drum's radius and its middle at the drum's top, 0.55 of the height, so
    // only the upper half shows, as the dome.
    Put(mesh, MeshBuilder::Sphere(r * 0.75f, 12, 6, {0.55f, 0.72f, 0.68f, 1.0f}), m * At({0, h * 0.55f, 0}));
    Put(mesh, MeshBuilder::Cylinder(0.5f, 2.0f, 6, White), m * At({0, h * 0.55f + r * 0.75f + 0.8f, 0}));
    Put(mesh, MeshBuilder::Cone(0.6f, 1.4f, 6, {0.85f, 0.7f, 0.3f, 1.0f}), m * At({0, h * 0.55f + r * 0.75f + 2.4f, 0}));
}

void LatticeTower(Mesh& mesh, const WorldLayout::Prop& p) {
    // Four legs leaning in to the top, two platforms, a spire.
    const glm::mat4 m = At(p.Position, p.Yaw);
    const float base = p.Size.x, h = p.Size.y;
    // Half the distance between the legs at height `y`. The power makes them curve in quickly near
    // the ground: with a base of 10 it is 10.4 at the foot, about 3.7 halfway up and 0.4 at the
    // top.
    auto width = [&](float y) { return base * std::pow(1.0f - y / h, 1.6f) + 0.4f; };
    const int steps = 8;
    // Eight straight pieces per leg approximate that curve.
    for (int i = 0; i < steps; ++i) {
        const float y0 = h * i / steps, y1 = h * (i + 1) / steps;
        const float w0 = width(y0), w1 = width(y1);
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const glm::vec3 a{sx * w0, y0, sz * w0}, b{sx * w1, y1, sz * w1};
                const glm::vec3 d = b - a;
                const float len = glm::length(d);
                // The cross product of up and the piece's direction is the axis that tips an
                // upright box into that direction; the angle between them comes from the
                // direction's Y part. The clamp keeps rounding from pushing acos out of its range.
                const glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), d / len);
                const float angle = std::acos(std::clamp(d.y / len, -1.0f, 1.0f));
                glm::mat4 leg = m * At((a + b) * 0.5f);
                // A piece that is already upright has no such axis, and normalising a zero vector
                // would spoil the matrix, so it stays unturned.
                if (glm::length(axis) > 1e-4f) leg = glm::rotate(leg, angle, glm::normalize(axis));
                Put(mesh, MeshBuilder::Box({0.5f, len + 0.1f, 0.5f}, p.Color), leg);
            }
    }
    // The platforms ask `width` for the legs' spread at their own height, so they go on fitting if
    // the curve is changed.
    for (float y : {h * 0.22f, h * 0.5f}) {
        const float w = width(y);
        Put(mesh, MeshBuilder::Box({w * 2 + 1.2f, 0.7f, w * 2 + 1.2f}, Shade(p.Color, 1.2f)), m * At({0, y, 0}));
    }
    Put(mesh, MeshBuilder::Cylinder(0.2f, 4.0f, 5, Shade(p.Color, 1.3f)), m * At({0, h + 2.0f, 0}));
}

void Park(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position + glm::vec3(0, 0.02f, 0), p.Yaw);
    Put(mesh, MeshBuilder::Cylinder(p.Size.x, 0.08f, 14, p.Color), m);
    const glm::vec4 gravel{0.86f, 0.8f, 0.68f, 1.0f};
    Put(mesh, MeshBuilder::Box({p.Size.x * 2 - 1.0f, 0.1f, 1.4f}, gravel), m);
    Put(mesh, MeshBuilder::Box({1.4f, 0.1f, p.Size.x * 2 - 1.0f}, gravel), m);
    Put(mesh, MeshBuilder::Cylinder(1.8f, 0.5f, 12, {0.8f, 0.78f, 0.74f, 1.0f}), m * At({0, 0.25f, 0}));
    // The water disc's top is 0.03 above the basin round it, so the stone shows as a rim 0.3 wide.
    Put(mesh, MeshBuilder::Cylinder(1.5f, 0.52f, 12, {0.45f, 0.7f, 0.9f, 1.0f}), m * At({0, 0.27f, 0}));
    Put(mesh, MeshBuilder::Cylinder(0.2f, 1.4f, 6, {0.8f, 0.78f, 0.74f, 1.0f}), m * At({0, 0.7f, 0}));
    for (int i = 0; i < 4; ++i) {
        // Four trees at 45, 135, 225 and 315 degrees, at 0.6 of the park's radius. AddTree wants
        // world positions, so the offset is added to the prop's position instead of going through
        // `m`. The kind is set outright, so the leaf colour can't turn them into cacti.
        const float a = glm::radians(45.0f + 90.0f * i);
        WorldLayout::Tree tree;
        tree.Kind = TreeKind::Broadleaf;
        tree.Position = p.Position + glm::vec3(std::cos(a), 0, std::sin(a)) * (p.Size.x * 0.6f);
        tree.Scale = 0.8f;
        SceneryMeshes::AddTree(mesh, tree, {0.32f, 0.58f, 0.28f, 1.0f});
    }
}

void Mesa(Mesh& mesh, const WorldLayout::Prop& p) {
    // The layers are built round with radius Size.x, and this scale stretches them along Z to
    // Size.z. The max avoids dividing by zero.
    const glm::mat4 m = glm::scale(At(p.Position, p.Yaw), {1.0f, 1.0f, p.Size.z / std::max(p.Size.x, 0.1f)});
    const float r = p.Size.x, h = p.Size.y;
    Put(mesh, MeshBuilder::Cylinder(r, h * 0.55f, 7, p.Color), m * At({0, h * 0.275f, 0}));
    // The upper layers are turned by 20 degrees so that their seven sides don't line up with those
    // of the base.
    Put(mesh, MeshBuilder::Cylinder(r * 0.85f, h * 0.3f, 7, Shade(p.Color, 1.12f)), m * At({0, h * 0.7f, 0}, 20.0f));
    Put(mesh, MeshBuilder::Cylinder(r * 0.8f, h * 0.15f, 7, Shade(p.Color, 0.88f)), m * At({0, h * 0.92f, 0}, 20.0f));
}

void Paddy(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, p.Yaw);
    // Size.x and Size.z are half the field's sides here, unlike in Stadium. The rice rows below
    // start 1.2 in and repeat every 1.6, so an hx of 5 gives six.
    const float hx = p.Size.x, hz = p.Size.z;
    Put(mesh, MeshBuilder::Box({hx * 2, 0.08f, hz * 2}, {0.42f, 0.6f, 0.62f, 1.0f}), m * At({0, 0.04f, 0}));
    const glm::vec4 dike{0.55f, 0.46f, 0.32f, 1.0f};
    for (float s : {-1.0f, 1.0f}) {
        // The banks are centred on the field's edge and are 0.8 longer than it, their own
        // thickness, so they fill the corners.
        Put(mesh, MeshBuilder::Box({hx * 2 + 0.8f, 0.35f, 0.8f}, dike), m * At({0, 0.17f, s * hz}));
        Put(mesh, MeshBuilder::Box({0.8f, 0.35f, hz * 2 + 0.8f}, dike), m * At({s * hx, 0.17f, 0}));
    }
    // Rows of young rice.
    for (float x = -hx + 1.2f; x < hx - 0.6f; x += 1.6f)
        Put(mesh, MeshBuilder::Box({0.35f, 0.45f, hz * 2 - 1.6f}, p.Color), m * At({x, 0.24f, 0}));
}

void Torii(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, p.Yaw);
    const float w = p.Size.x, h = p.Size.y;
    for (float s : {-1.0f, 1.0f}) {
        // The posts stand 0.35 of the width from the middle and the beams reach past them: for a
        // width of 10, posts at 3.5 and beam ends at 4.75, 6 and 6.5, widening upwards.
        Put(mesh, MeshBuilder::Cylinder(0.3f, h, 8, p.Color), m * At({s * w * 0.35f, h * 0.5f, 0}));
        Put(mesh, MeshBuilder::Cylinder(0.4f, 0.5f, 8, {0.15f, 0.15f, 0.15f, 1.0f}), m * At({s * w * 0.35f, 0.25f, 0}));
    }
    Put(mesh, MeshBuilder::Box({w * 0.95f, 0.35f, 0.4f}, p.Color), m * At({0, h * 0.78f, 0}));
    Put(mesh, MeshBuilder::Box({w * 1.2f, 0.5f, 0.7f}, p.Color), m * At({0, h + 0.1f, 0}));
    Put(mesh, MeshBuilder::Box({w * 1.3f, 0.25f, 0.8f}, {0.15f, 0.15f, 0.15f, 1.0f}), m * At({0, h + 0.45f, 0}));
}

void BlockHill(Mesh& mesh, const WorldLayout::Prop& p) {
    // Terraces of whole blocks, dirt on the sides and grass on each step.
    const glm::mat4 m = At(p.Position, 0.0f);
    const float block = 2.0f;
    // Only whole blocks count, with at least one level: a Size.y of 7 gives three levels and a
    // hill 6 high.
    const int levels = std::max(1, static_cast<int>(p.Size.y / block));
    const glm::vec4 dirt{0.52f, 0.38f, 0.24f, 1.0f};
    // A bright colour with red and green nearly equal is treated as stone, whose sides are a
    // darker tone of itself instead of dirt.
    const bool stone = p.Color.r > 0.5f && std::abs(p.Color.r - p.Color.g) < 0.05f;
    for (int i = 0; i < levels; ++i) {
        // Each level is narrower and snapped to whole blocks, never under one: Size.x 10 with
        // three levels gives halves of 10, 6 and 4.
        const float half = std::max(block, std::round((p.Size.x * (1.0f - static_cast<float>(i) / levels)) / block) * block);
        // Rounding gives -1, 0 or 1, so a level shifts by one block at most. The salts differ by
        // level and by axis, so the shifts aren't tied to each other.
        const float ox = std::round((HashAt(p.Position, i) - 0.5f) * 2.0f) * block;
        const float oz = std::round((HashAt(p.Position, i + 7) - 0.5f) * 2.0f) * block;
        const float y = i * block;
        // `i > 0` counts as 0 or 1 and keeps the lowest level centred on the prop's position.
        Put(mesh, MeshBuilder::Box({half * 2, block, half * 2}, stone ? Shade(p.Color, 0.9f) : dirt),
            m * At({ox * (i > 0), y + block * 0.5f, oz * (i > 0)}));
        // The top layer stands 0.01 out of the block at the sides and above, so it covers the
        // block's faces instead of sharing their planes.
        Put(mesh, MeshBuilder::Box({half * 2 + 0.02f, 0.4f, half * 2 + 0.02f}, p.Color), m * At({ox * (i > 0), y + block - 0.19f, oz * (i > 0)}));
    }
}

void BlockPool(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, 0.0f);
    // Rounded to an even number, so the pool lines up with blocks of 2: a Size.x of 5 becomes 6.
    const float half = std::round(p.Size.x / 2.0f) * 2.0f;
    const glm::vec4 stone{0.6f, 0.6f, 0.6f, 1.0f};
    for (float s : {-1.0f, 1.0f}) {
        // This pair of walls is 2.0 longer and fills the corners; the other pair fits between
        // them. The water's surface at 0.3 is half the walls' height.
        Put(mesh, MeshBuilder::Box({half * 2 + 2.0f, 0.6f, 1.0f}, stone), m * At({0, 0.3f, s * (half + 0.5f)}));
        Put(mesh, MeshBuilder::Box({1.0f, 0.6f, half * 2}, stone), m * At({s * (half + 0.5f), 0.3f, 0}));
    }
    Put(mesh, MeshBuilder::Box({half * 2, 0.1f, half * 2}, p.Color), m * At({0, 0.25f, 0}));
}

void CandyHill(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, p.Yaw);
    Put(mesh, MeshBuilder::Sphere(1.0f, 10, 5, p.Color), glm::scale(m, {p.Size.x, p.Size.y, p.Size.z}));
    // Icing on the top and sprinkles on it.
    Put(mesh, MeshBuilder::Sphere(1.0f, 10, 4, White), glm::scale(m * At({0, p.Size.y * 0.62f, 0}), {p.Size.x * 0.6f, p.Size.y * 0.42f, p.Size.z * 0.6f}));
    static const glm::vec4 sprinkles[] = {{0.95f, 0.3f, 0.4f, 1.0f}, {0.3f, 0.7f, 0.95f, 1.0f}, {0.98f, 0.8f, 0.2f, 1.0f}};
    for (int i = 0; i < 9; ++i) {
        // Steps of 2.4 radians, about 137.5 degrees, keep neighbouring sprinkles from lining up in
        // spokes, while the distance cycles through 0.15, 0.2, 0.25 and 0.3 of the hill's size.
        const float a = i * 2.4f, d = 0.15f + 0.05f * (i % 4);
        // The height falls with the square of the distance to follow the rounded top: on a hill 10
        // high, a distance of 0.3 gives 9.3.
        const glm::vec3 at{std::cos(a) * p.Size.x * d, p.Size.y * 1.02f - d * d * p.Size.y, std::sin(a) * p.Size.z * d};
        Put(mesh, MeshBuilder::Box({0.25f, 0.25f, 0.9f}, sprinkles[i % 3]), m * At(at, a * 50.0f));
    }
}

void Castle(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position, p.Yaw);
    // Size.x is the full side of the square of walls. Size.y is a measure and not the top: the
    // turret's roof ends at 1.45 times it, and the flag goes higher still.
    const float r = p.Size.x * 0.5f, h = p.Size.y;
    const glm::vec4 roof{0.55f, 0.45f, 0.9f, 1.0f};
    const glm::vec4 roof2{0.95f, 0.45f, 0.65f, 1.0f};
    // Walls round a keep, a tower at each corner, a gate.
    for (float s : {-1.0f, 1.0f}) {
        Put(mesh, MeshBuilder::Box({r * 2, h * 0.35f, 1.2f}, p.Color), m * At({0, h * 0.175f, s * r}));
        Put(mesh, MeshBuilder::Box({1.2f, h * 0.35f, r * 2}, p.Color), m * At({s * r, h * 0.175f, 0}));
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            Put(mesh, MeshBuilder::Cylinder(1.8f, h * 0.55f, 10, Shade(p.Color, 1.05f)), m * At({sx * r, h * 0.275f, sz * r}));
            // The product of the signs gives diagonally opposite towers the same roof colour.
            Put(mesh, MeshBuilder::Cone(2.3f, h * 0.3f, 10, sx * sz > 0 ? roof : roof2), m * At({sx * r, h * 0.55f + h * 0.15f, sz * r}));
        }
    Put(mesh, MeshBuilder::Box({r, h * 0.7f, r}, Shade(p.Color, 0.95f)), m * At({0, h * 0.35f, 0}));
    Put(mesh, MeshBuilder::Cylinder(r * 0.45f, h * 0.35f, 10, p.Color), m * At({r * 0.3f, h * 0.88f, r * 0.3f}));
    Put(mesh, MeshBuilder::Cone(r * 0.6f, h * 0.4f, 10, roof), m * At({r * 0.3f, h * 1.05f + h * 0.2f, r * 0.3f}));
    Put(mesh, MeshBuilder::Cone(r * 0.5f, h * 0.3f, 4, roof2), m * At({-r * 0.2f, h * 0.7f + h * 0.15f, -r * 0.2f}, 45.0f));
    // The gate stands 0.25 out of the front wall, whose outer side is 0.6 beyond `r`.
    Put(mesh, MeshBuilder::Box({2.4f, 3.0f, 0.3f}, DoorWood), m * At({0, 1.5f, r + 0.7f}));
    Put(mesh, MeshBuilder::Box({0.1f, 1.5f, 1.0f}, {0.98f, 0.85f, 0.3f, 1.0f}), m * At({r * 0.3f + 0.05f, h * 1.5f, r * 0.3f}));
}

void SportsField(Mesh& mesh, const WorldLayout::Prop& p) {
    const glm::mat4 m = At(p.Position + glm::vec3(0, 0.02f, 0), p.Yaw);
    // Size is the pitch itself; the track round it adds 3 on each side, so the prop covers more
    // ground than its Size says.
    const float hx = p.Size.x * 0.5f, hz = p.Size.z * 0.5f;
    Put(mesh, MeshBuilder::Box({hx * 2 + 6, 0.08f, hz * 2 + 6}, {0.78f, 0.38f, 0.3f, 1.0f}), m);
    Put(mesh, MeshBuilder::Box({hx * 2, 0.1f, hz * 2}, p.Color), m * At({0, 0.01f, 0}));
    Put(mesh, MeshBuilder::Box({0.2f, 0.12f, hz * 2}, White), m * At({0, 0.02f, 0}));
    // Track, pitch, white disc and inner disc have their tops at 0.04, 0.06, 0.07 and 0.08 above
    // `m`, so each shows over the one below it.
    Put(mesh, MeshBuilder::Cylinder(3.0f, 0.11f, 16, White), m * At({0, 0.015f, 0}));
    Put(mesh, MeshBuilder::Cylinder(2.8f, 0.12f, 16, p.Color), m * At({0, 0.02f, 0}));
    for (float s : {-1.0f, 1.0f}) {
        Put(mesh, MeshBuilder::Box({0.2f, 2.0f, 5.0f}, White), m * At({s * (hx - 0.5f), 1.0f, 0}));
        // Benches along the long sides.
        Put(mesh, MeshBuilder::Box({hx * 1.4f, 0.6f, 1.0f}, {0.3f, 0.45f, 0.8f, 1.0f}), m * At({0, 0.3f, s * (hz + 4.0f)}));
    }
}

// Frames along a polyline on flat ground, lifted a little.
std::vector<Engine::PathFrame> Along(const std::vector<glm::vec3>& points, float lift) {
    std::vector<Engine::PathFrame> frames;
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next one, or from the point itself at
        // either end, so a corner gets a frame halfway between its two legs. For (0,0,0),
        // (10,0,0), (10,0,10) the middle frame's Right is about (0.71, 0, -0.71).
        glm::vec3 forward = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        forward.y = 0.0f;
        // Neighbours that coincide on the ground give no direction to normalise, so the point is
        // dropped. The result can be shorter than `points`, or empty, and callers must check its
        // size again.
        if (glm::dot(forward, forward) < 1e-6f) continue;
        Engine::PathFrame frame;
        frame.Position = points[i] + glm::vec3(0, lift, 0);
        frame.Right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), glm::normalize(forward)));
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

void SceneryMeshes::AddTree(Mesh& mesh, const WorldLayout::Tree& tree, const glm::vec4& leaves) {
    // One number from 0 to 1 per position drives the tree's turn, its shade and, for several
    // kinds, its shape, so moving a tree can change how it looks.
    const float k = HashAt(tree.Position, 1);
    // Scaling comes last in the chain, so it acts about the foot: the tree grows from the ground
    // without moving. The 0.1 floor keeps a zero or negative scale from flattening or inverting
    // it.
    const glm::mat4 m = glm::scale(At(tree.Position, k * 360.0f), glm::vec3(std::max(tree.Scale, 0.1f)));
    // Each tree a shade of its own.
    const glm::vec4 own = Shade(leaves, 0.9f + 0.25f * k);
    switch (tree.Kind) {
        case TreeKind::Auto:
            // Dryness is judged by the unshaded leaves, so all Auto trees of one location agree:
            // {0.32, 0.58, 0.28} isn't dry, as 0.32 is below 0.551. Salt 2 keeps the choice of
            // conifer or broadleaf apart from `k`.
            if (IsDry(leaves)) Cactus(mesh, m, k);
            else if (HashAt(tree.Position, 2) < 0.5f) Conifer(mesh, m, Shade(own, 0.85f), false);
            else Broadleaf(mesh, m, own);
            return;
        case TreeKind::Broadleaf: Broadleaf(mesh, m, own); return;
        case TreeKind::Conifer: Conifer(mesh, m, Shade(own, 0.85f), false); return;
        case TreeKind::SnowConifer: Conifer(mesh, m, Shade(own, 0.85f), true); return;
        case TreeKind::Cactus: Cactus(mesh, m, k); return;
        case TreeKind::Palm: Palm(mesh, m, own, k); return;
        case TreeKind::Sakura: Sakura(mesh, m, k); return;
        case TreeKind::Bamboo: Bamboo(mesh, m, k); return;
        // Builds its own matrix without the yaw, so the cubes stay square to the world's axes.
        case TreeKind::Block: BlockTree(mesh, At(tree.Position) * glm::scale(glm::mat4(1.0f), glm::vec3(std::max(tree.Scale, 0.1f))), own, k); return;
        case TreeKind::Candy: Candy(mesh, m, k); return;
        case TreeKind::Jungle: Jungle(mesh, m, own, k); return;
    }
}

// `leaves` doesn't colour the house; it only decides between a flat and a pitched roof when the
// kind is Auto.
void SceneryMeshes::AddHouse(Mesh& mesh, const WorldLayout::House& house, const glm::vec4& leaves) {
    switch (house.Kind) {
        case HouseKind::Auto:
            if (IsDry(leaves)) FlatHouse(mesh, house);
            else PitchedHouse(mesh, house);
            return;
        case HouseKind::Pitched: PitchedHouse(mesh, house); return;
        case HouseKind::Flat: FlatHouse(mesh, house); return;
        case HouseKind::Chalet: Chalet(mesh, house); return;
        case HouseKind::Hut: Hut(mesh, house); return;
        case HouseKind::Townhouse: Townhouse(mesh, house); return;
        case HouseKind::Skyscraper: Skyscraper(mesh, house); return;
        case HouseKind::Pagoda: Pagoda(mesh, house); return;
        case HouseKind::Block: BlockHouse(mesh, house); return;
        case HouseKind::School: School(mesh, house); return;
    }
}

// Prop.Size has no single meaning: it may hold radii, half sides, full sides or even a switch,
// depending on the kind. Check the builder before changing a size or adding a kind.
void SceneryMeshes::AddProp(Mesh& mesh, const WorldLayout::Prop& prop) {
    switch (prop.Kind) {
        case PropKind::Mountain: Mountain(mesh, prop); return;
        case PropKind::Hill: Hill(mesh, prop); return;
        case PropKind::Dune: Hill(mesh, prop, 7); return;
        case PropKind::Lake: {
            // A frozen (pale) lake has a snowy bank, open water a sandy one.
            const bool frozen = prop.Color.r + prop.Color.g + prop.Color.b > 2.4f;
            // The limit of 2.4 is an average of 0.8 per channel: {0.85, 0.92, 0.97} adds up to
            // 2.74 and counts as frozen, {0.3, 0.55, 0.75} to 1.6 and doesn't.
            Lake(mesh, prop, frozen ? glm::vec4(0.95f, 0.97f, 1.0f, 1.0f) : glm::vec4(0.85f, 0.8f, 0.66f, 1.0f));
            return;
        }
        case PropKind::Rock: {
            // Size holds half-axes and the sphere's middle is at the position, so a rock is half
            // buried as a hill is.
            const glm::mat4 m = glm::scale(At(prop.Position, prop.Yaw), {prop.Size.x, prop.Size.y, prop.Size.z});
            Put(mesh, MeshBuilder::Sphere(1.0f, 5, 3, prop.Color), m);
            return;
        }
        case PropKind::Volcano: Volcano(mesh, prop); return;
        case PropKind::Pyramid: Pyramid(mesh, prop); return;
        case PropKind::Stadium: Stadium(mesh, prop); return;
        case PropKind::CableCarStation: CableCarStation(mesh, prop); return;
        case PropKind::Lighthouse: Lighthouse(mesh, prop); return;
        case PropKind::ClockTower: ClockTower(mesh, prop); return;
        case PropKind::Dome: Dome(mesh, prop); return;
        case PropKind::LatticeTower: LatticeTower(mesh, prop); return;
        case PropKind::Park: Park(mesh, prop); return;
        case PropKind::Mesa: Mesa(mesh, prop); return;
        case PropKind::Paddy: Paddy(mesh, prop); return;
        case PropKind::Torii: Torii(mesh, prop); return;
        case PropKind::BlockHill: BlockHill(mesh, prop); return;
        case PropKind::BlockPool: BlockPool(mesh, prop); return;
        case PropKind::CandyHill: CandyHill(mesh, prop); return;
        case PropKind::Castle: Castle(mesh, prop); return;
        case PropKind::SportsField: SportsField(mesh, prop); return;
    }
}

Mesh SceneryMeshes::Props(const std::vector<WorldLayout::Prop>& props) {
    Mesh mesh;
    for (auto& prop : props) AddProp(mesh, prop);
    return mesh;
}

// Each water is five strips side by side: shore, shallow, deep, shallow, shore. They are separate
// sweeps because a sweep takes one colour.
Mesh SceneryMeshes::Waters(const std::vector<WorldLayout::Road>& waters, const glm::vec4& color) {
    Mesh mesh;
    const glm::vec4 shore{0.86f, 0.8f, 0.64f, 1.0f};
    for (auto& water : waters) {
        if (water.Points.size() < 2) continue;
        const auto frames = Along(water.Points, 0.04f);
        // Checked again after the points, since Along may have dropped some and a strip needs two
        // frames.
        if (frames.size() < 2) continue;
        const float w = water.Width * 0.5f;
        // The shore lies outside the water's width and dips by 0.02 at its outer edge. A width of
        // 8 gives water from -4 to 4, deep between -2 and 2, and shores out to 6 on both sides.
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w - 2.0f, -0.02f}, {-w, 0.0f}}, frames, false, shore));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w, 0.0f}, {-w * 0.5f, 0.0f}}, frames, false, Shade(color, 1.12f)));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w * 0.5f, 0.0f}, {w * 0.5f, 0.0f}}, frames, false, color));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{w * 0.5f, 0.0f}, {w, 0.0f}}, frames, false, Shade(color, 1.12f)));
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{w, 0.0f}, {w + 2.0f, -0.02f}}, frames, false, shore));
    }
    return mesh;
}

Mesh SceneryMeshes::Paths(const std::vector<WorldLayout::Road>& paths, const glm::vec4& color) {
    Mesh mesh;
    for (auto& path : paths) {
        if (path.Points.size() < 2) continue;
        // Lifted 0.03 against 0.04 for water, so where the two cross on level ground the water
        // lies on top and they don't share a plane.
        const auto frames = Along(path.Points, 0.03f);
        if (frames.size() < 2) continue;
        const float w = path.Width * 0.5f;
        MeshBuilder::Append(mesh, MeshBuilder::Sweep({{-w, 0.0f}, {w, 0.0f}}, frames, false, color));
    }
    return mesh;
}

}  // namespace Game::Runtime::Gameplay::World
