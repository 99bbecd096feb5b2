/*
 * Makes the models of the quest cargo from coloured primitives and gives the item template the
 * means to create a view when it is first shown. BuildTemplate only fills empty records and sets
 * the factory; when SetView meets a record without a view, MakeView builds one under that item.
 * The mesh comes from SharedModel, which runs Model once for a kind and keeps the result, so items
 * of the same kind share geometry but have their own objects. Working machines also get a glow and
 * an ItemGenerator. The mesh cache has no lock, so it must be used from one thread at a time.
 */
#include "quests/world/QuestItemModels.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "quests/world/QuestItem.h"
#include "quests/world/QuestItemGenerator.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <map>
#include <memory>

namespace Game::Runtime::Gameplay::Quests {

namespace {

using Engine::MeshBuilder;
using Data::QuestItemType;
using glm::vec3;
using glm::vec4;

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xe67e22 gives 230/255, 126/255 and
// 34/255, about 0.90, 0.49 and 0.13.
constexpr vec4 Rgb(int hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f};
}

// A few primitives put together, each at a place and a turn (degrees).
struct Shape {
    // Everything is appended to this one mesh with its colour baked in, so a finished model needs
    // a single renderer whatever number of parts it has.
    Engine::Mesh mesh;
    // The turn is applied first and the move second, so a part spins about its own centre and p
    // stays where that centre ends up.
    static glm::mat4 At(vec3 p, vec3 euler) {
        return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(Engine::EulerToQuat(euler));
    }
    // Like the other helpers it returns the shape itself, so calls can be chained; parts are only
    // ever added, and p is the centre of the box, not its base.
    Shape& box(vec3 size, vec3 p, int color, vec3 euler = vec3(0.0f)) {
        MeshBuilder::Append(mesh, MeshBuilder::Box(size, Rgb(color)), At(p, euler));
        return *this;
    }
    // Stands upright along y and is centred on p. A turn of 90 about x lays it along z, as for
    // engine bodies; 90 about z lays it along x, as for wheels. seg is the number of sides.
    Shape& cyl(float r, float h, vec3 p, int color, vec3 euler = vec3(0.0f), int seg = 10) {
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(r, h, seg, Rgb(color)), At(p, euler));
        return *this;
    }
    // Points up unless turned: 90 about x aims the tip along +z, as on the airplane's nose, and
    // 180 turns it upside down, as in the cup's bowl.
    Shape& cone(float r, float h, vec3 p, int color, vec3 euler = vec3(0.0f), int seg = 10) {
        MeshBuilder::Append(mesh, MeshBuilder::Cone(r, h, seg, Rgb(color)), At(p, euler));
        return *this;
    }
    // seg changes only one of the sphere's two subdivision counts; the other stays at 6.
    Shape& ball(float r, vec3 p, int color, int seg = 10) {
        MeshBuilder::Append(mesh, MeshBuilder::Sphere(r, seg, 6, Rgb(color)), At(p, vec3(0.0f)));
        return *this;
    }
    // A wooden pallet under a load.
    Shape& pallet() {
        // The top of the pallet is at 0.22 (0.17 plus half of 0.1). Loads are placed from that
        // height, so changing the pallet means moving them too: a tank 1.0 high is centred at
        // 0.72.
        box({1.5f, 0.12f, 2.3f}, {0, 0.06f, 0}, 0x9a6b3f);
        for (float z : {-0.95f, 0.0f, 0.95f}) box({1.5f, 0.1f, 0.3f}, {0, 0.17f, z}, 0xb88450);
        return *this;
    }
    // A cage of bars over a floor.
    Shape& cage(float h, int floorColor) {
        // The floor ends at 0.12, which is the height the people inside are placed at, and the
        // roof is centred on h. For h = 1.5 its underside is at 1.45, so an occupant has to stay
        // below that.
        box({1.4f, 0.12f, 1.8f}, {0, 0.06f, 0}, floorColor);
        box({1.4f, 0.1f, 1.8f}, {0, h, 0}, 0x505860);
        for (float x : {-0.65f, -0.22f, 0.22f, 0.65f})
            for (float z : {-0.85f, 0.85f}) cyl(0.04f, h, {x, h / 2, z}, 0x8a939c, vec3(0.0f), 6);
        // Only the inner bars of the long sides; the corner bars at z = ±0.85 are already there
        // from the loop above, making fourteen in all.
        for (float z : {-0.42f, 0.0f, 0.42f})
            for (float x : {-0.65f, 0.65f}) cyl(0.04f, h, {x, h / 2, z}, 0x8a939c, vec3(0.0f), 6);
        return *this;
    }
    // A small person standing on the origin.
    Shape& person(vec3 p, int body, int head = 0xf1c27d, float scale = 1.0f) {
        // Both sizes and offsets are multiplied by scale, so the feet stay at p whatever the size.
        // Unscaled, the figure is 1.25 high; at 0.8 it is 1.0.
        box(vec3(0.45f, 0.6f, 0.3f) * scale, p + vec3(0, 0.55f, 0) * scale, body);
        box(vec3(0.4f, 0.3f, 0.25f) * scale, p + vec3(0, 0.15f, 0) * scale, 0x34495e);
        ball(0.2f * scale, p + vec3(0, 1.05f, 0) * scale, head, 8);
        return *this;
    }
    Shape& mineCart(int load) {
        // The load layer ends at 0.95, and goods put in the cart start from about there: the first
        // board is centred at 1.0 with a thickness of 0.1.
        box({1.4f, 0.6f, 2.0f}, {0, 0.55f, 0}, 0x6d6f73);
        box({1.2f, 0.1f, 1.8f}, {0, 0.9f, 0}, load);
        // Radius and centre height are both 0.22, so the wheels just touch the ground.
        for (float z : {-0.7f, 0.7f})
            for (float x : {-0.72f, 0.72f}) cyl(0.22f, 0.12f, {x, 0.22f, z}, 0x2f3136, {0, 0, 90}, 8);
        return *this;
    }
    Shape& flask(vec3 p, int liquid, float h = 0.8f) {
        // p is the bottom of the flask. The coloured body takes the lower 60 % of h and the neck
        // the rest: h = 0.8 gives a body up to 0.48 and a neck from there to 0.8.
        cyl(0.3f, h * 0.6f, p + vec3(0, h * 0.3f, 0), liquid);
        cyl(0.1f, h * 0.4f, p + vec3(0, h * 0.8f, 0), 0xdfe8ec);
        return *this;
    }
    Shape& robot(int color, float h) {
        // Only heights follow h; widths are fixed. For h = 1.6 the legs end at 0.32, the body runs
        // from there to 1.12 and the head up to 1.6, so the pieces meet without gaps.
        box({0.9f, h * 0.5f, 0.7f}, {0, h * 0.45f, 0}, color);
        box({0.6f, h * 0.3f, 0.55f}, {0, h * 0.85f, 0}, color);
        for (float x : {-0.15f, 0.15f}) ball(0.08f, {x, h * 0.88f, 0.3f}, 0x6ef0ff, 6);
        for (float x : {-0.6f, 0.6f}) box({0.2f, h * 0.4f, 0.2f}, {x, h * 0.5f, 0}, 0x5d6d7e);
        for (float x : {-0.25f, 0.25f}) box({0.25f, h * 0.2f, 0.3f}, {x, h * 0.1f, 0}, 0x5d6d7e);
        return *this;
    }
    Shape& skeleton(float s) {
        // s scales the bones but not the slab they stand on, nor the sideways position of the
        // legs, so a smaller skeleton keeps the same footprint.
        ball(0.28f * s, {0, 1.45f * s, 0}, 0xf4f1e6, 8);
        cyl(0.06f * s, 0.9f * s, {0, 0.85f * s, 0}, 0xeae6d6, vec3(0.0f), 6);
        for (float y : {0.7f, 0.85f, 1.0f}) box({0.6f * s, 0.06f * s, 0.3f * s}, {0, y * s, 0}, 0xf4f1e6);
        for (float x : {-0.15f, 0.15f}) cyl(0.05f * s, 0.6f * s, {x, 0.25f * s, 0}, 0xeae6d6, vec3(0.0f), 6);
        box({1.4f, 0.1f, 1.0f}, {0, 0.05f, 0}, 0x3b3b44);
        return *this;
    }
};

}  // namespace

// Models are laid out upward from y = 0 around the origin, so a view can be put straight on a
// floor. The switch has no default: a kind without a case gives an empty mesh rather than an
// error, so a new kind needs its own case here.
Engine::Mesh QuestItemModels::Model(QuestItemType type) {
    Shape s;
    switch (type) {
        case QuestItemType::Asteroid:
            s.ball(0.8f, {0, 0.8f, 0}, 0x7b6f66, 7).ball(0.35f, {0.5f, 1.2f, 0.3f}, 0x5f544c, 6)
                .ball(0.3f, {-0.4f, 0.5f, -0.5f}, 0x8d8177, 6).ball(0.18f, {0.2f, 1.45f, -0.4f}, 0xff8a3d, 6);
            break;
        case QuestItemType::Turbine:
            s.pallet().cyl(0.55f, 1.8f, {0, 0.85f, 0}, 0xb8c2cc, {90, 0, 0}, 12)
                .cyl(0.62f, 0.25f, {0, 0.85f, 0.9f}, 0x6c7a89, {90, 0, 0}, 12)
                .cone(0.45f, 0.5f, {0, 0.85f, 1.2f}, 0x34495e, {90, 0, 0}, 12);
            break;
        case QuestItemType::Suitcases:
            s.box({0.7f, 0.9f, 0.35f}, {-0.4f, 0.45f, 0.4f}, 0xc0392b).box({0.7f, 0.8f, 0.35f}, {0.4f, 0.4f, 0.4f}, 0x2e86c1)
                .box({0.9f, 0.35f, 0.6f}, {0, 0.18f, -0.4f}, 0x8e5a2b).box({0.8f, 0.3f, 0.55f}, {0, 0.5f, -0.4f}, 0x27ae60)
                .box({0.25f, 0.08f, 0.05f}, {-0.4f, 0.95f, 0.4f}, 0x222222).box({0.25f, 0.08f, 0.05f}, {0.4f, 0.85f, 0.4f}, 0x222222);
            break;
        case QuestItemType::MiniAirplane:
            s.cyl(0.3f, 2.0f, {0, 0.6f, 0}, 0xecf0f1, {90, 0, 0}).cone(0.3f, 0.4f, {0, 0.6f, 1.2f}, 0xe74c3c, {90, 0, 0})
                .box({2.2f, 0.08f, 0.5f}, {0, 0.6f, 0.1f}, 0x3498db).box({0.9f, 0.06f, 0.3f}, {0, 0.65f, -0.85f}, 0x3498db)
                .box({0.06f, 0.45f, 0.3f}, {0, 0.85f, -0.85f}, 0xe74c3c).box({0.2f, 0.3f, 0.2f}, {0, 0.15f, 0}, 0x7f8c8d);
            break;
        case QuestItemType::PizzaContainer:
            // Boxes 0.16 high every 0.18 leave a thin gap, and each is turned 7 degrees more than
            // the one below; the fifth is centred at 0.8 and turned by 28.
            for (int i = 0; i < 5; ++i)
                s.box({1.2f, 0.16f, 1.2f}, {0, 0.08f + i * 0.18f, 0}, i % 2 ? 0xd5a26a : 0xe3b77e, {0, i * 7.0f, 0});
            s.box({0.5f, 0.02f, 0.3f}, {0, 0.99f, 0}, 0xc0392b);
            break;
        case QuestItemType::Balls:
            s.box({1.5f, 0.5f, 2.0f}, {0, 0.25f, 0}, 0x2c3e50);
            s.ball(0.32f, {-0.4f, 0.8f, -0.5f}, 0xffffff).ball(0.32f, {0.35f, 0.8f, -0.4f}, 0xe67e22)
                .ball(0.32f, {-0.3f, 0.8f, 0.3f}, 0xf1c40f).ball(0.32f, {0.4f, 0.8f, 0.45f}, 0x3498db)
                .ball(0.3f, {0.0f, 1.25f, 0.0f}, 0xe74c3c);
            break;
        case QuestItemType::FirstAidKit:
            // The cross is two slabs 0.02 thick centred at z = 0.46, so they lie on the front face
            // at 0.45 and stand out from it.
            s.box({1.4f, 0.9f, 0.9f}, {0, 0.45f, 0}, 0xf5f5f5).box({0.5f, 0.15f, 0.12f}, {0, 0.97f, 0}, 0x7f8c8d)
                .box({0.5f, 0.15f, 0.02f}, {0, 0.45f, 0.46f}, 0xe74c3c).box({0.15f, 0.5f, 0.02f}, {0, 0.45f, 0.46f}, 0xe74c3c);
            break;
        case QuestItemType::Car:
            // The glass is one box slightly wider than the cabin (1.22 against 1.2) but shorter,
            // so it shows only at the sides. The carriage and the cable car get their windows the
            // same way.
            s.box({1.4f, 0.5f, 2.4f}, {0, 0.5f, 0}, 0xe74c3c).box({1.2f, 0.45f, 1.2f}, {0, 0.95f, -0.15f}, 0xc0392b)
                .box({1.22f, 0.3f, 1.0f}, {0, 1.0f, -0.15f}, 0x85c1e9);
            for (float z : {-0.8f, 0.8f})
                for (float x : {-0.7f, 0.7f}) s.cyl(0.25f, 0.2f, {x, 0.25f, z}, 0x1c1c1c, {0, 0, 90}, 10);
            break;
        case QuestItemType::GasolineTank_Green:
        case QuestItemType::GasolineTank_Blue: {
            // Both tank kinds share one shape and differ in this colour alone.
            const int c = type == QuestItemType::GasolineTank_Green ? 0x27ae60 : 0x2874a6;
            s.pallet();
            for (float x : {-0.38f, 0.38f})
                for (float z : {-0.6f, 0.6f}) s.cyl(0.33f, 1.0f, {x, 0.72f, z}, c).cyl(0.08f, 0.1f, {x + 0.12f, 1.27f, z}, 0x1b2631, vec3(0.0f), 6);
            break;
        }
        case QuestItemType::UFO:
            s.cyl(1.0f, 0.25f, {0, 0.6f, 0}, 0x95a5a6, vec3(0.0f), 14).ball(0.5f, {0, 0.85f, 0}, 0x76d7c4, 10)
                .cone(0.6f, 0.4f, {0, 0.3f, 0}, 0x7f8c8d, {180, 0, 0}, 14);
            for (int i = 0; i < 6; ++i) {
                // Six lights 60 degrees apart on a circle of 0.9, just inside the disc's edge at
                // 1.0: for i = 1 the light is at x = 0.45, z = 0.78.
                const float a = glm::radians(60.0f * i);
                s.ball(0.09f, {0.9f * std::cos(a), 0.6f, 0.9f * std::sin(a)}, 0xf4d03f, 6);
            }
            break;
        case QuestItemType::Band_ThievesInCage:
            // Scaled to 0.8 and raised by 0.12, the figures stand on the cage floor and end at
            // 1.12, well under the roof.
            s.person({-0.35f, 0.12f, -0.4f}, 0x2c3e50, 0xf1c27d, 0.8f).person({0.35f, 0.12f, 0.3f}, 0x212121, 0xe0ac69, 0.8f)
                .person({0.0f, 0.12f, -0.0f}, 0x566573, 0xf1c27d, 0.8f).cage(1.5f, 0x424949);
            break;
        case QuestItemType::Pootler_InCage:
            s.ball(0.45f, {0, 0.6f, 0}, 0xf5b041, 8).ball(0.3f, {0, 1.05f, 0.15f}, 0xf8c471, 8)
                .cone(0.1f, 0.2f, {-0.15f, 1.35f, 0.15f}, 0xdc7633).cone(0.1f, 0.2f, {0.15f, 1.35f, 0.15f}, 0xdc7633)
                .cage(1.5f, 0x6e2c00);
            break;
        case QuestItemType::Telescope:
            s.cyl(0.05f, 1.0f, {-0.3f, 0.5f, 0}, 0x4d5656, {0, 0, 15}, 6).cyl(0.05f, 1.0f, {0.3f, 0.5f, 0}, 0x4d5656, {0, 0, -15}, 6)
                .cyl(0.05f, 1.0f, {0, 0.5f, -0.3f}, 0x4d5656, {-15, 0, 0}, 6)
                .cyl(0.22f, 1.8f, {0, 1.25f, 0.2f}, 0x1f618d, {60, 0, 0}).cyl(0.28f, 0.3f, {0, 1.7f, 0.95f}, 0xd4ac0d, {60, 0, 0});
            break;
        case QuestItemType::NuclearFuel:
            s.pallet();
            // A cylinder with three sides is a triangle: the dark mark lies on the drum's lid,
            // which ends at 0.78 + 0.55 = 1.33, one hundredth below the mark's centre.
            for (float z : {-0.55f, 0.55f})
                s.cyl(0.5f, 1.1f, {0, 0.78f, z}, 0xf4d03f).cyl(0.2f, 0.02f, {0, 1.34f, z}, 0x1b1b1b, vec3(0.0f), 3);
            break;
        case QuestItemType::Generator:
            s.box({1.4f, 0.9f, 2.0f}, {0, 0.55f, 0}, 0xe67e22).box({1.45f, 0.1f, 2.05f}, {0, 0.1f, 0}, 0x2c3e50)
                .cyl(0.12f, 0.6f, {0.4f, 1.2f, -0.6f}, 0x566573).box({1.0f, 0.5f, 0.05f}, {0, 0.6f, 1.01f}, 0x34495e);
            break;
        case QuestItemType::EmptyCage:
            s.cage(1.5f, 0x424949);
            break;
        case QuestItemType::One_ThiefInCage:
            // The light plate is centred at z = 0.16, just in front of the chest, whose face is at
            // 0.15 × 0.9 = 0.135.
            s.person({0, 0.12f, 0}, 0x212121, 0xf1c27d, 0.9f).box({0.5f, 0.12f, 0.02f}, {0, 0.85f, 0.16f}, 0xf4f6f7)
                .cage(1.5f, 0x424949);
            break;
        case QuestItemType::PalletBricksRed:
        case QuestItemType::PalletBricksGray:
        case QuestItemType::PalletBricksYellow: {
            const int c = type == QuestItemType::PalletBricksRed ? 0xb03a2e
                          : type == QuestItemType::PalletBricksGray ? 0x909497 : 0xf0b27a;
            s.pallet();
            // Three layers of six blocks. The steps are a little larger than the blocks, so seams
            // stay visible; the first layer starts on the pallet at 0.22 and the last ends at
            // 1.10.
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 3; ++z)
                    for (int x = 0; x < 2; ++x)
                        s.box({0.66f, 0.28f, 0.68f}, {-0.36f + x * 0.72f, 0.36f + y * 0.3f, -0.74f + z * 0.74f}, c);
            break;
        }
        case QuestItemType::MineBoards:
            s.mineCart(0x6e4b2a);
            // Boards 0.1 thick every 0.11, in alternating colours so the layers can be told apart.
            for (int i = 0; i < 4; ++i) s.box({1.1f, 0.1f, 1.9f}, {0, 1.0f + i * 0.11f, 0}, i % 2 ? 0xc8a165 : 0xb58b4c);
            break;
        case QuestItemType::MineCamel:
            s.mineCart(0x6e4b2a).box({0.6f, 0.5f, 1.1f}, {0, 1.3f, 0}, 0xd4a95b).box({0.35f, 0.35f, 0.35f}, {0, 1.75f, 0}, 0xc39a52)
                .box({0.2f, 0.6f, 0.25f}, {0, 1.65f, 0.6f}, 0xd4a95b).box({0.3f, 0.25f, 0.4f}, {0, 2.0f, 0.75f}, 0xd4a95b);
            break;
        case QuestItemType::MineCow:
            s.mineCart(0x6e4b2a).box({0.7f, 0.55f, 1.2f}, {0, 1.3f, 0}, 0xf7f9f9).box({0.3f, 0.2f, 0.35f}, {0.15f, 1.5f, 0.1f}, 0x1c1c1c)
                .box({0.45f, 0.45f, 0.45f}, {0, 1.55f, 0.75f}, 0xf7f9f9).box({0.35f, 0.15f, 0.1f}, {0, 1.45f, 0.99f}, 0xf5b7b1);
            break;
        case QuestItemType::MineIce:
            s.mineCart(0x6e4b2a);
            // Whole-number arithmetic places the cubes: i % 2 picks the side, i / 2 the layer and
            // i % 3 the depth. For i = 3 that is x = 0.25, y = 1.5, z = -0.4, turned by 60
            // degrees.
            for (int i = 0; i < 4; ++i) s.box({0.5f, 0.5f, 0.5f}, {-0.25f + (i % 2) * 0.5f, 1.2f + (i / 2) * 0.3f, -0.4f + (i % 3) * 0.4f}, 0xaed6f1, {0, i * 20.0f, 0});
            break;
        case QuestItemType::MineMines:
            s.mineCart(0x6e4b2a).ball(0.35f, {-0.3f, 1.2f, -0.4f}, 0x5d6d7e, 7).ball(0.3f, {0.3f, 1.15f, 0.3f}, 0xf4d03f, 7)
                .ball(0.28f, {0.2f, 1.2f, -0.45f}, 0x48c9b0, 7).ball(0.3f, {-0.25f, 1.2f, 0.45f}, 0xe74c3c, 7);
            break;
        case QuestItemType::MinePig:
            s.mineCart(0x6e4b2a).box({0.7f, 0.55f, 1.0f}, {0, 1.25f, 0}, 0xf5b7b1).box({0.45f, 0.45f, 0.4f}, {0, 1.35f, 0.65f}, 0xf5b7b1)
                .box({0.22f, 0.15f, 0.06f}, {0, 1.3f, 0.87f}, 0xec7063);
            break;
        case QuestItemType::MineSawmill:
            s.box({1.4f, 0.8f, 2.0f}, {0, 0.4f, 0}, 0x7e5109).cyl(0.55f, 0.05f, {0.4f, 1.0f, 0}, 0xbdc3c7, {0, 0, 90}, 14)
                .box({1.0f, 0.25f, 0.25f}, {-0.2f, 0.95f, 0.6f}, 0xa04000);
            break;
        case QuestItemType::MineWater:
            s.mineCart(0x6e4b2a).box({1.15f, 0.05f, 1.75f}, {0, 0.92f, 0}, 0x3498db);
            break;
        case QuestItemType::MineWood:
            s.mineCart(0x6e4b2a);
            // i / 3 is 0 for the first three logs and 1 for the last two, which therefore lie in a
            // second row at 1.45.
            for (int i = 0; i < 5; ++i)
                s.cyl(0.2f, 1.8f, {-0.4f + (i % 3) * 0.4f, 1.1f + (i / 3) * 0.35f, 0}, 0x8b5a2b, {90, 0, 0}, 8);
            break;
        case QuestItemType::AladdinLamp:
            s.box({1.0f, 0.3f, 1.0f}, {0, 0.15f, 0}, 0x7d3c98).ball(0.45f, {0, 0.7f, 0}, 0xd4ac0d, 10)
                .cone(0.12f, 0.7f, {0, 0.8f, 0.55f}, 0xd4ac0d, {80, 0, 0}).cyl(0.3f, 0.1f, {0, 1.05f, 0}, 0xb7950b);
            break;
        case QuestItemType::Carpets:
            // The comparison i == 1 counts as 1 or 0, so only the middle roll is lifted, from 0.25
            // to 0.65.
            for (int i = 0; i < 3; ++i)
                s.cyl(0.25f, 1.5f, {-0.5f + i * 0.5f, 0.25f + (i == 1) * 0.4f, 0}, i == 0 ? 0xc0392b : i == 1 ? 0x1f618d : 0xb9770e, {0, 0, 90}, 10);
            break;
        case QuestItemType::BirdCage:
            s.cyl(0.55f, 0.1f, {0, 0.05f, 0}, 0xd4ac0d, vec3(0.0f), 12).cone(0.55f, 0.4f, {0, 1.45f, 0}, 0xd4ac0d, vec3(0.0f), 12);
            // Eight bars 45 degrees apart on a circle of 0.52, inside the base of 0.55. They run
            // from 0.05 to 1.25, where the cone of the roof begins.
            for (int i = 0; i < 8; ++i) {
                const float a = glm::radians(45.0f * i);
                s.cyl(0.03f, 1.2f, {0.52f * std::cos(a), 0.65f, 0.52f * std::sin(a)}, 0xd4ac0d, vec3(0.0f), 5);
            }
            s.ball(0.2f, {0, 0.55f, 0}, 0x52be80, 8).cone(0.06f, 0.15f, {0, 0.55f, 0.24f}, 0xf39c12, {90, 0, 0}, 6);
            break;
        case QuestItemType::RoyalCarriage:
            s.box({1.2f, 0.9f, 1.5f}, {0, 0.95f, 0}, 0xf1c40f).box({1.0f, 0.15f, 1.3f}, {0, 1.48f, 0}, 0xb7950b)
                .ball(0.15f, {0, 1.65f, 0}, 0xe74c3c, 6).box({1.22f, 0.4f, 0.6f}, {0, 1.05f, 0}, 0x85c1e9);
            for (float z : {-0.6f, 0.6f})
                for (float x : {-0.65f, 0.65f}) s.cyl(0.35f, 0.08f, {x, 0.35f, z}, 0xb7950b, {0, 0, 90}, 10);
            break;
        case QuestItemType::GingerbreadMan:
            s.box({0.9f, 0.9f, 0.25f}, {0, 0.8f, 0}, 0xc68642).ball(0.35f, {0, 1.45f, 0}, 0xc68642, 8)
                .box({1.6f, 0.28f, 0.25f}, {0, 0.95f, 0}, 0xc68642).box({0.3f, 0.6f, 0.25f}, {-0.25f, 0.3f, 0}, 0xc68642)
                .box({0.3f, 0.6f, 0.25f}, {0.25f, 0.3f, 0}, 0xc68642).ball(0.07f, {0, 0.95f, 0.14f}, 0xffffff, 6)
                .ball(0.07f, {0, 0.7f, 0.14f}, 0xe74c3c, 6);
            break;
        case QuestItemType::Potions:
            // The flasks stand at 0.3, the top of the crate; the last one is given a height of 1.0
            // and rises above the others.
            s.box({1.5f, 0.3f, 1.6f}, {0, 0.15f, 0}, 0x6e2c00).flask({-0.4f, 0.3f, -0.4f}, 0x9b59b6).flask({0.4f, 0.3f, -0.4f}, 0x2ecc71)
                .flask({-0.4f, 0.3f, 0.4f}, 0xe74c3c).flask({0.4f, 0.3f, 0.4f}, 0x3498db, 1.0f);
            break;
        case QuestItemType::Spindle:
            s.box({1.2f, 0.2f, 1.6f}, {0, 0.1f, 0}, 0x8b5a2b).cyl(0.06f, 1.0f, {0, 0.7f, -0.5f}, 0x6e4b2a)
                .cyl(0.6f, 0.08f, {0, 1.1f, -0.5f}, 0xa0522d, {90, 0, 0}, 14).cyl(0.15f, 0.5f, {0, 0.5f, 0.5f}, 0xf5cba7, {0, 0, 90});
            break;
        case QuestItemType::Yarn:
            s.ball(0.45f, {-0.35f, 0.45f, -0.4f}, 0xe74c3c, 8).ball(0.4f, {0.4f, 0.4f, -0.3f}, 0x3498db, 8)
                .ball(0.42f, {0.0f, 0.42f, 0.45f}, 0xf1c40f, 8).ball(0.35f, {0.0f, 1.0f, 0.0f}, 0x9b59b6, 8);
            break;
        case QuestItemType::Moai:
            s.box({0.9f, 1.6f, 0.8f}, {0, 0.8f, 0}, 0x7b7d7d).box({1.0f, 0.3f, 0.85f}, {0, 1.7f, 0}, 0x6c6e6e)
                .box({0.3f, 0.5f, 0.2f}, {0, 1.1f, 0.45f}, 0x6c6e6e).box({0.6f, 0.12f, 0.1f}, {0, 1.4f, 0.42f}, 0x4d4f4f);
            break;
        case QuestItemType::OilDerrick:
            s.box({1.3f, 0.2f, 2.0f}, {0, 0.1f, 0}, 0x424949).box({0.15f, 1.2f, 0.15f}, {0, 0.8f, -0.3f}, 0x1b2631)
                .box({0.2f, 0.15f, 1.8f}, {0, 1.45f, 0}, 0x1b2631, {8, 0, 0}).box({0.3f, 0.5f, 0.2f}, {0, 1.3f, 0.9f}, 0xf39c12);
            break;
        case QuestItemType::Alpaca:
            s.box({0.7f, 0.7f, 1.2f}, {0, 0.9f, 0}, 0xfdebd0).box({0.3f, 0.8f, 0.3f}, {0, 1.55f, 0.5f}, 0xfdebd0)
                .box({0.35f, 0.3f, 0.45f}, {0, 2.0f, 0.6f}, 0xfdebd0);
            for (float z : {-0.45f, 0.45f})
                for (float x : {-0.25f, 0.25f}) s.box({0.15f, 0.6f, 0.15f}, {x, 0.3f, z}, 0xf0d9b5);
            break;
        case QuestItemType::CableCar:
            s.box({1.2f, 1.0f, 1.6f}, {0, 0.7f, 0}, 0xe74c3c).box({1.22f, 0.4f, 1.3f}, {0, 0.85f, 0}, 0xaed6f1)
                .box({1.3f, 0.12f, 1.7f}, {0, 1.25f, 0}, 0x922b21).cyl(0.05f, 0.6f, {0, 1.6f, 0}, 0x566573);
            break;
        case QuestItemType::Carnival:
        case QuestItemType::Carnival2: {
            // The two kinds swap only this pair of colours: a is the roof, b the platform, and the
            // seats alternate between them.
            const int a = type == QuestItemType::Carnival ? 0xe74c3c : 0x8e44ad;
            const int b = type == QuestItemType::Carnival ? 0xf4d03f : 0x48c9b0;
            s.cyl(0.8f, 0.2f, {0, 0.1f, 0}, b, vec3(0.0f), 14).cyl(0.08f, 1.4f, {0, 0.8f, 0}, 0xecf0f1)
                .cone(0.9f, 0.5f, {0, 1.7f, 0}, a, vec3(0.0f), 14);
            for (int i = 0; i < 4; ++i) {
                // The extra 45 degrees puts the four seats on the diagonals: the first is at x = z
                // = 0.39.
                const float ang = glm::radians(90.0f * i + 45.0f);
                s.box({0.3f, 0.3f, 0.4f}, {0.55f * std::cos(ang), 0.45f, 0.55f * std::sin(ang)}, i % 2 ? a : b);
            }
            break;
        }
        case QuestItemType::Coffee:
            s.pallet();
            // Two sacks to a layer, two layers: i % 2 picks the side and i / 2 the layer. The
            // upper pair is shifted along z (0.1 against -0.05) so the stack looks uneven.
            for (int i = 0; i < 4; ++i) s.box({0.65f, 0.5f, 0.9f}, {-0.35f + (i % 2) * 0.7f, 0.45f + (i / 2) * 0.5f, i / 2 ? 0.1f : -0.05f}, 0x935116);
            // The label lies on the upper sack at x = 0.35, whose top is 0.95 + 0.25 = 1.2.
            s.box({0.3f, 0.02f, 0.4f}, {0.35f, 1.21f, 0.1f}, 0xf5cba7);
            break;
        case QuestItemType::Cup:
            s.cyl(0.5f, 0.12f, {0, 0.06f, 0}, 0xb7950b, vec3(0.0f), 12).cyl(0.12f, 0.6f, {0, 0.4f, 0}, 0xd4ac0d)
                .cone(0.55f, 0.9f, {0, 1.15f, 0}, 0xf1c40f, {180, 0, 0}, 12).cyl(0.2f, 0.06f, {0.6f, 1.2f, 0}, 0xd4ac0d, {0, 0, 90}, 10)
                .cyl(0.2f, 0.06f, {-0.6f, 1.2f, 0}, 0xd4ac0d, {0, 0, 90}, 10);
            break;
        case QuestItemType::Book:
            s.box({1.4f, 0.35f, 1.9f}, {0, 0.18f, 0}, 0x1f618d).box({1.3f, 0.3f, 1.85f}, {0.04f, 0.18f, 0}, 0xfdfefe)
                .box({1.3f, 0.3f, 1.8f}, {0, 0.52f, 0}, 0x922b21, {0, 8, 0}).box({1.2f, 0.26f, 1.75f}, {0.04f, 0.52f, 0}, 0xfdfefe, {0, 8, 0});
            break;
        case QuestItemType::Chemistry1:
            s.box({1.5f, 0.25f, 1.6f}, {0, 0.12f, 0}, 0xecf0f1).flask({0, 0.25f, 0}, 0x58d68d, 1.2f);
            break;
        case QuestItemType::Chemistry2:
            s.box({1.5f, 0.25f, 1.6f}, {0, 0.12f, 0}, 0xecf0f1).flask({-0.35f, 0.25f, 0}, 0xaf7ac5).flask({0.35f, 0.25f, 0}, 0xf5b041);
            break;
        case QuestItemType::Chemistry3:
            s.box({1.5f, 0.25f, 1.6f}, {0, 0.12f, 0}, 0xecf0f1);
            for (int i = 0; i < 4; ++i) s.cyl(0.12f, 0.7f, {-0.45f + i * 0.3f, 0.6f, 0.3f}, i % 2 ? 0x5dade2 : 0xec7063, vec3(0.0f), 8);
            s.box({1.3f, 0.08f, 0.3f}, {0, 0.5f, 0.3f}, 0x7f8c8d);
            break;
        case QuestItemType::Computer:
            // The screen is 0.02 thick and centred at z = 0.11, so it sits on the front of the
            // case at 0.1.
            s.box({1.3f, 0.9f, 0.2f}, {0, 1.0f, 0}, 0x2c3e50).box({1.15f, 0.75f, 0.02f}, {0, 1.0f, 0.11f}, 0x5dade2)
                .box({0.2f, 0.4f, 0.2f}, {0, 0.35f, 0}, 0x2c3e50).box({0.7f, 0.1f, 0.5f}, {0, 0.1f, 0}, 0x2c3e50)
                .box({1.0f, 0.08f, 0.4f}, {0, 0.05f, 0.6f}, 0x566573);
            break;
        case QuestItemType::Laser:
            s.box({1.2f, 0.3f, 1.6f}, {0, 0.15f, 0}, 0x34495e).cyl(0.25f, 1.5f, {0, 0.7f, 0.1f}, 0x839192, {90, 0, 0})
                .cyl(0.12f, 0.3f, {0, 0.7f, 0.95f}, 0xe74c3c, {90, 0, 0});
            break;
        case QuestItemType::Magnet:
            // The pale tips are 0.01 larger than the legs in width and depth, so they cover the
            // red instead of sharing its faces.
            s.box({0.35f, 1.2f, 0.4f}, {-0.5f, 0.6f, 0}, 0xc0392b).box({0.35f, 1.2f, 0.4f}, {0.5f, 0.6f, 0}, 0xc0392b)
                .box({1.35f, 0.35f, 0.4f}, {0, 1.3f, 0}, 0xc0392b).box({0.36f, 0.25f, 0.41f}, {-0.5f, 0.12f, 0}, 0xd5dbdb)
                .box({0.36f, 0.25f, 0.41f}, {0.5f, 0.12f, 0}, 0xd5dbdb);
            break;
        case QuestItemType::Robot1: s.robot(0x5dade2, 1.6f); break;
        case QuestItemType::Robot2: s.robot(0xf5b041, 1.4f); break;
        case QuestItemType::Robot3: s.robot(0x58d68d, 1.8f); break;
        case QuestItemType::Skeleton1: s.skeleton(1.0f); break;
        case QuestItemType::Skeleton2: s.skeleton(0.85f).ball(0.15f, {0.4f, 0.2f, 0.3f}, 0xf4f1e6, 6); break;
        case QuestItemType::Skeleton3:
            // Lying down: the backbone is turned along z with the skull at its far end, and the
            // ribs below are turned along x to cross it.
            s.box({1.4f, 0.1f, 2.0f}, {0, 0.05f, 0}, 0x3b3b44).cyl(0.12f, 1.6f, {0, 0.3f, 0}, 0xeae6d6, {90, 0, 0}, 6)
                .ball(0.3f, {0, 0.4f, 0.95f}, 0xf4f1e6, 8);
            for (float z : {-0.5f, -0.2f, 0.1f, 0.4f}) s.cyl(0.05f, 0.9f, {0, 0.45f, z}, 0xf4f1e6, {0, 0, 90}, 6);
            break;
        case QuestItemType::ReactionEngine:
            s.pallet().cyl(0.6f, 1.6f, {0, 0.9f, 0}, 0x85929e, {90, 0, 0}, 12).cone(0.6f, 0.6f, {0, 0.9f, -1.05f}, 0x566573, {-90, 0, 0}, 12)
                .cyl(0.45f, 0.1f, {0, 0.9f, 0.82f}, 0x1b2631, {90, 0, 0}, 12);
            break;
    }
    // The mesh is a member of a local object, so a plain return would copy it; the move hands its
    // data over, and s must not be used afterwards.
    return std::move(s.mesh);
}

// MakeView asks this to decide whether a view gets a glow and an ItemGenerator. For kinds not
// listed, QuestItem's Active and Deactive find no prop and do nothing.
bool QuestItemModels::HasProp(QuestItemType type) {
    return type == QuestItemType::Generator || type == QuestItemType::NuclearFuel || type == QuestItemType::ReactionEngine ||
           type == QuestItemType::Turbine || type == QuestItemType::Laser;
}

namespace {
// Created on first use and kept until the program ends. The map owns a share of each mesh, so a
// model survives the last item showing it and is not built again.
std::map<int32_t, std::shared_ptr<Engine::Mesh>>& Models() {
    static std::map<int32_t, std::shared_ptr<Engine::Mesh>> meshes;
    return meshes;
}
}  // namespace

std::shared_ptr<Engine::Mesh> QuestItemModels::SharedModel(QuestItemType type) {
    // The lookup adds an empty pointer for a new kind. The reference stays valid while Model runs,
    // since entries of a std::map don't move.
    auto& slot = Models()[static_cast<int32_t>(type)];
    if (!slot) slot = std::make_shared<Engine::Mesh>(Model(type));
    return slot;
}

namespace {
// A kind's view under the item, hidden, with its model and, for a working machine, its prop; it
// wakes when SetView first shows it, as a view of the template would.
Engine::GameObject* MakeView(QuestItem& item, QuestItemType type) {
    // Waking is held back because the components below get their pointers only after they are
    // added.
    auto& view = Engine::GameObject::Create(Engine::EnumName(type), &item.transform(), /*deferAwake*/ true);
    auto& body = Engine::GameObject::Create("Model", &view.transform());
    body.AddComponent<Engine::MeshRenderer>(QuestItemModels::SharedModel(type), Engine::Material{});
    if (QuestItemModels::HasProp(type)) {
        // The glow of a running machine: a bright orb that shows while the prop works.
        static const auto glow = std::make_shared<Engine::Mesh>(MeshBuilder::Sphere(0.35f, 10, 6, Rgb(0x7df9ff)));
        auto& vfx = Engine::GameObject::Create("Glow", &view.transform());
        // High enough to clear the machines: the orb's lower edge is at 1.9 - 0.35 = 1.55, and the
        // tallest of them, the generator's pipe, ends at 1.5.
        vfx.transform().SetLocalPosition({0.0f, 1.9f, 0.0f});
        auto& renderer = vfx.AddComponent<Engine::MeshRenderer>(glow, Engine::Material{});
        renderer.Material.Unlit = true;
        // The two pointers must be set before this component wakes: its Awake calls Deactive,
        // which hides the glow only if _vfx is known. Woken earlier, the glow would show on a
        // machine that isn't running.
        auto& prop = view.AddComponent<Items::ItemGenerator>();
        // Only the body is scaled, not the view, so the glow beside it keeps its size and height.
        // As the body is built from y = 0 up, the squash leaves it standing on the floor.
        prop._model = &body.transform();
        prop._vfx = &vfx;
    }
    // Hidden before construction is completed, so completing it doesn't count as showing it;
    // SetView turns it on right after the factory returns.
    view.SetActive(false);
    view.CompleteConstruction();
    return &view;
}
}  // namespace

void QuestItemModels::BuildTemplate(Engine::GameObject& root) {
    auto& item = root.AddComponent<QuestItem>();
    item._views.reserve(static_cast<size_t>(Data::QuestItemTypeCount));
    // The index is cast straight to a kind, so the enum values must run from 0 to
    // QuestItemTypeCount - 1 without holes. The null view marks a kind as not made yet, which is
    // what SetView tests.
    for (int32_t i = 0; i < Data::QuestItemTypeCount; ++i) item._views.push_back({static_cast<QuestItemType>(i), nullptr});
    // Without this factory SetView would find only empty records and show nothing.
    item._makeView = &MakeView;
}

}  // namespace Game::Runtime::Gameplay::Quests
