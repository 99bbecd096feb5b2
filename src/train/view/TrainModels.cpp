/*
 * Builds the locomotive, the passenger car and every skin from primitive meshes, and registers
 * each as a template. A train id picks a row in one table of looks; BuildBody turns that row into
 * a head or wagon mesh, BuildView adds wheels and end points, and BuildSkin gathers the views into
 * a skin component. The views are handed over inactive, so the skin's user has to switch on the
 * ones it needs. The train and wagon templates hold no skin themselves, only an empty "Anim" node
 * as the model root. Meshes are shared through one store, so a key must cover everything that
 * changes the shape or colour.
 */
#include "train/view/TrainModels.h"

#include "train/view/TrainEffectModels.h"

#include "train/audio/TrainAudioHandler.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SharedMeshes.h"
#include "platform/spline/SplineFollower.h"
#include "train/TrainController.h"
#include "train/interactor/TrainBoardingSlot.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "train/skins/BaseTrainSkin.h"
#include "train/skins/PawsWiggle.h"
#include "train/skins/SkinWheelsRoot.h"
#include "train/skins/TailWiggle.h"
#include "train/skins/UniqueWagonsTrainSkin.h"
#include "train/view/TrainControllerView.h"
#include "train/view/TrainWheels.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/TrainWagon.h"
#include "train/wagons/WagonController.h"
#include "train/wagons/WagonView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::Train {

namespace {

using Engine::MeshBuilder;

// The roles shift between cars: Body paints most of a steam engine, while a passenger car has its
// walls in Trim and uses Body for the lower band and the doors.
struct Palette {
    glm::vec4 Body;
    glm::vec4 Trim;
    glm::vec4 Roof;
    glm::vec4 Accent;
};

// The body families of our skins; every skin picks one and paints it.
enum class Shape { Steam, Forest, Express, Bullet, Animal, Plow };
// Extra pieces some skins carry.
enum Extra : uint32_t { None = 0, Tail = 1, Paws = 2, Ears = 4, Fins = 8, Spikes = 16, UniqueWagons = 32 };

// Extras is a set of Extra bits joined with |. BuildBody reads Ears, Fins and Spikes, since they
// are part of the mesh; BuildSkin reads Tail, Paws and UniqueWagons, since they need objects or
// components of their own.
struct SkinLook {
    Shape Kind;
    Palette Colors;
    uint32_t Extras = None;
};

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha. 0xC72924 gives 199, 41 and 36, so
// about 0.78, 0.16 and 0.14.
glm::vec4 Rgb(uint32_t hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1.0f};
}
SkinLook Look(Shape shape, uint32_t body, uint32_t trim, uint32_t roof, uint32_t accent, uint32_t extras = None) {
    return {shape, {Rgb(body), Rgb(trim), Rgb(roof), Rgb(accent)}, extras};
}

// Returns a reference into a static table, so it stays valid for the whole run and must be copied
// before it is changed. Rows are found by position alone: a new id needs its row at the same
// place. Rows missing at the end would be zero-filled, which means a steam shape in transparent
// black.
const SkinLook& LookOf(TrainId id) {
    // One look per skin, in TrainId order: eighteen location trains, then the special ones.
    static const SkinLook looks[Data::TrainIdCount] = {
        Look(Shape::Steam, 0xC72924, 0xF2E1B3, 0x26262B, 0xD9AD33),                // L1 Green
        Look(Shape::Forest, 0xD98C2B, 0xF5DEB0, 0x8A4B1F, 0x3A7D44, Tail),         // L2 Desert
        Look(Shape::Express, 0x2A5CCC, 0xF2F5FA, 0x1A2E66, 0xF2CC1A),              // L3 Mountains
        Look(Shape::Steam, 0x1E9E9A, 0xFFF4D6, 0x0F4C5C, 0xFF8A5C),                // L4 Islands
        Look(Shape::Express, 0x7A1F3D, 0xE9E4D8, 0x2B2B33, 0xC9A227),              // L5 Europe
        Look(Shape::Steam, 0x2B3A67, 0xE63946, 0xF1FAEE, 0xF4D35E),                // L6 USA
        Look(Shape::Forest, 0xE8B4C8, 0xFFFFFF, 0x5E3A4B, 0x7FB069),               // L7 Zen
        Look(Shape::Plow, 0x5D8C3A, 0x8B5A2B, 0x7F7F7F, 0x3FC1FF),                 // L8 Minecraft
        Look(Shape::Forest, 0x9B6DFF, 0xFFD6F5, 0x4B2C8C, 0xFFE066, Tail),         // L9 Dreamland
        Look(Shape::Steam, 0x2E8B57, 0xFFD23F, 0x1B4332, 0xEE4266),                // L10 South America
        Look(Shape::Express, 0xF2B705, 0x222222, 0x333333, 0xE63946),              // L11 Back to school
        Look(Shape::Steam, 0x4A6FA5, 0xDCE3EA, 0x22303F, 0xF28F3B),                // L12
        Look(Shape::Express, 0x3C9D5D, 0xEFF7F1, 0x1E4D2B, 0xF2C14E),              // L13
        Look(Shape::Forest, 0xB5485F, 0xFCE7D4, 0x5C1E2E, 0x64B6AC, Tail),         // L14
        Look(Shape::Steam, 0x6B4E9B, 0xF0E6FF, 0x2D1F45, 0xF9C74F),                // L15
        Look(Shape::Plow, 0xA23E48, 0xF6F1E9, 0x3D3D3D, 0xFFB400),                 // L16
        Look(Shape::Express, 0x0081A7, 0xFDFCDC, 0x003D4F, 0xF07167),              // L17
        Look(Shape::Bullet, 0xEF476F, 0xFFFFFF, 0x26547C, 0xFFD166),               // L18
        Look(Shape::Express, 0xD4AF37, 0xFFF3C4, 0x8C6D1F, 0xFFFFFF),              // Gold
        Look(Shape::Bullet, 0xE6ECF2, 0x1FD1F9, 0x2A2F3A, 0x1FD1F9, Fins),         // HiTech
        Look(Shape::Steam, 0x2D6A4F, 0xB7E4C7, 0x1B4332, 0xF94144, Tail | Spikes), // Dragon
        Look(Shape::Steam, 0x8B5A2B, 0xD4A373, 0x3E2A14, 0xC9A227),                // Steampunk
        Look(Shape::Express, 0x0077B6, 0xCAF0F8, 0x03045E, 0xFFD60A),              // Ocean
        Look(Shape::Bullet, 0xA0E7E5, 0xFFFFFF, 0x6A4C93, 0xB4F8C8, Spikes),       // Crystal
        Look(Shape::Forest, 0xE76F51, 0xF4A261, 0x264653, 0xE9C46A, UniqueWagons), // Knitted
        Look(Shape::Forest, 0xFF8FAB, 0xFFFFFF, 0xFB6F92, 0x9BF6FF, UniqueWagons), // Candy
        Look(Shape::Express, 0x5A189A, 0xFFD700, 0x240046, 0xFFD700),              // Royal
        Look(Shape::Animal, 0xF4A259, 0xFFF1E0, 0x8C5A2B, 0xFF7AA2, Tail | Paws | Ears),  // Cat
        Look(Shape::Plow, 0x6B705C, 0xB7B7A4, 0x3F4238, 0xE76F51, Spikes),         // PostApocalyptic
        Look(Shape::Animal, 0x9C6644, 0xE6CCB2, 0x5E3B24, 0x7F5539, Paws | Ears),  // Capybara
        Look(Shape::Bullet, 0xD00000, 0xFFFFFF, 0x111111, 0xFFBA08, Fins),         // RaceCar
        Look(Shape::Bullet, 0xF8F9FA, 0xE63946, 0x457B9D, 0xFF9F1C, Fins),         // Rocket
        Look(Shape::Plow, 0xD62828, 0xF1FAEE, 0x1D3557, 0xA8DADC),                 // IceBreaker
        Look(Shape::Bullet, 0x3A86FF, 0xF1F1F1, 0x222244, 0xFFBE0B),               // Mono
    };
    // An id outside the table, such as one from a bad cast, gets the first look and never reads
    // past the array.
    const int32_t index = static_cast<int32_t>(id);
    return looks[(index >= 0 && index < Data::TrainIdCount) ? index : 0];
}

// The piece is rotated about its own origin and then moved, so the position given is where its
// origin ends up whatever the angles.
glm::mat4 At(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = m * glm::mat4_cast(Engine::EulerToQuat(eulerDegrees));
    return m;
}

// The car is centred on its origin, with the front at z = 2, the back at z = -2 and the walls at x
// 0.8 and -0.8. Body, wheels, end points and doors are all derived from these two sizes.
constexpr float kLength = 4.0f;
constexpr float kWidth = 1.6f;

// One view's body (without wheels): a cab look or the middle wagon.
Engine::Mesh BuildBody(const SkinLook& look, bool headCab) {
    // Everything is appended to one mesh, so nothing inside it can move later; wheels, paws and
    // tails are separate objects for that reason. The nose points along +Z.
    const Palette& c = look.Colors;
    Engine::Mesh mesh;
    // Frame and buffers, shared by every look.
    MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.1f, 0.25f, kLength}, {0.2f, 0.2f, 0.22f, 1.0f}), At({0, 0.45f, 0}));
    // The buffers sit 0.05 inside each end and are 0.2 long, so they stick out to z = 2.05.
    for (float z : {kLength / 2.0f - 0.05f, -kLength / 2.0f + 0.05f})
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.12f, 0.2f, 8, c.Accent), At({0, 0.6f, z}, {90, 0, 0}));
    // A wagon returns before the switch, so the shape changes little about it: Express has taller
    // walls and Forest a rounded roof. The remaining differences come from the palette.
    if (!headCab) {
        // Passenger wagon: body, roof, windows and a door on each side.
        const float bodyHeight = look.Kind == Shape::Express ? 1.2f : 1.1f;
        // The walls stand on y = 0.6. A height of 1.1 puts the centre at 1.15 and the top at 1.7;
        // Express reaches 1.8.
        MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, bodyHeight, kLength - 0.3f}, c.Trim), At({0, 0.6f + bodyHeight / 2, 0}));
        // The rounded roof is a lying cylinder of radius 0.85 centred on the top edge of the
        // walls. Its upper half forms the vault, its lower half disappears inside the body. The
        // flat roof starts 0.01 below the wall's top, so no gap shows.
        if (look.Kind == Shape::Forest)
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(kWidth / 2.0f + 0.05f, kLength - 0.2f, 10, c.Roof),
                                At({0, 0.6f + bodyHeight, 0}, {90, 0, 0}));
        else
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.15f, 0.18f, kLength - 0.1f}, c.Roof),
                                At({0, 0.68f + bodyHeight, 0}));
        // Slightly wider than the walls, so the band stands 0.01 out on each side and its faces
        // don't coincide with theirs.
        MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.02f, 0.18f, kLength - 0.35f}, c.Body), At({0, 0.75f, 0}));
        for (float side : {-1.0f, 1.0f}) {
            // The door and window panels are 0.04 thick and centred at 0.81, so they reach from
            // just inside the wall to 0.03 outside it.
            const float x = side * (kWidth / 2.0f + 0.01f);
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.04f, 0.85f, 0.6f}, c.Body), At({x, 0.6f + 0.45f, 0}));
            // The windows leave out the middle for the door: the nearest pane begins at z 0.525
            // and the door ends at 0.3. Their height follows the body, 1.37 for most shapes and
            // 1.44 for Express.
            for (float z : {-1.2f, -0.7f, 0.7f, 1.2f})
                MeshBuilder::Append(mesh, MeshBuilder::Box({0.04f, 0.35f, 0.35f}, {0.55f, 0.75f, 0.9f, 1.0f}),
                                    At({x, 0.6f + bodyHeight * 0.7f, z}));
        }
        return mesh;
    }
    // There is no default case, so a shape added to the enum without a case here would give a head
    // with only its frame and buffers.
    switch (look.Kind) {
        case Shape::Steam:
            // Boiler with a chimney in front, cab behind.
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.62f, 2.4f, 12, c.Body), At({0, 1.25f, 0.7f}, {90, 0, 0}));
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.2f, 0.8f, 10, c.Roof), At({0, 2.1f, 1.4f}));
            // Turned upside down, so the wide end faces up and makes the flared mouth of the
            // chimney.
            MeshBuilder::Append(mesh, MeshBuilder::Cone(0.32f, 0.3f, 10, c.Roof), At({0, 2.55f, 1.4f}, {180, 0, 0}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.22f, 10, 6, c.Accent), At({0, 1.95f, 0.5f}));
            // The cab spans y 0.6 to 2.1, and its roof starts at 2.075, so the two overlap a
            // little and leave no slit.
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, 1.5f, 1.4f}, c.Body), At({0, 1.35f, -1.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.2f, 0.15f, 1.7f}, c.Roof), At({0, 2.15f, -1.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.02f, 0.4f, 0.9f}, {0.55f, 0.75f, 0.9f, 1.0f}), At({0, 1.7f, -1.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.1f, 0.3f, 0.2f}, c.Accent), At({0, 0.7f, 2.0f}));
            // The spikes at z -1.6 and -1.0 stand on the cab roof and are raised by 0.25 to y 2.3.
            // The other three follow the lower boiler at 2.05.
            if (look.Extras & Spikes)
                for (float z : {-1.6f, -1.0f, -0.4f, 0.2f, 0.8f})
                    MeshBuilder::Append(mesh, MeshBuilder::Cone(0.16f, 0.5f, 4, c.Accent), At({0, 2.05f + (z < -0.5f ? 0.25f : 0.0f), z}));
            break;
        case Shape::Forest:
            // Round-nosed engine with a stubby funnel and a cab with a rounded roof.
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth * 0.9f, 1.0f, 2.2f}, c.Body), At({0, 1.1f, 0.7f}));
            // The nose sphere reaches z = 1.6 + 0.75 = 2.35. The two dark eyes are centred about
            // 0.78 from its middle, just outside its radius, so roughly half of each shows.
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.75f, 12, 8, c.Body), At({0, 1.1f, 1.6f}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.18f, 8, 6, {0.1f, 0.1f, 0.1f, 1.0f}), At({0.35f, 1.45f, 2.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.18f, 8, 6, {0.1f, 0.1f, 0.1f, 1.0f}), At({-0.35f, 1.45f, 2.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.25f, 0.6f, 10, c.Trim), At({0, 1.9f, 1.0f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, 1.5f, 1.4f}, c.Trim), At({0, 1.35f, -1.2f}));
            // Centred at y 2.1, the top edge of the cab, so half of the cylinder shows as the
            // rounded roof.
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(kWidth / 2.0f + 0.1f, 1.6f, 10, c.Roof), At({0, 2.1f, -1.2f}, {90, 0, 0}));
            break;
        case Shape::Bullet:
            // Low wedge with a long pointed nose, a canopy and a spoiler at the back.
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, 0.9f, 2.6f}, c.Body), At({0, 1.05f, -0.6f}));
            MeshBuilder::Append(mesh, MeshBuilder::Cone(0.8f, 1.8f, 6, c.Body), At({0, 1.0f, 1.55f}, {90, 30, 0}));
            MeshBuilder::Append(mesh, MeshBuilder::Capsule(0.42f, 1.8f, 10, 3, {0.15f, 0.22f, 0.32f, 1.0f}),
                                At({0, 1.55f, -0.3f}, {90, 0, 0}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.04f, 0.16f, 2.4f}, c.Trim), At({0, 0.95f, -0.5f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.3f, 0.08f, 0.4f}, c.Accent), At({0, 1.95f, -1.75f}));
            // The spoiler's two posts span y 1.475 to 1.925. They dip into the body, whose top is
            // 1.5, and into the plate, whose underside is 1.91, so the plate doesn't float.
            for (float side : {-0.6f, 0.6f})
                MeshBuilder::Append(mesh, MeshBuilder::Box({0.08f, 0.45f, 0.2f}, c.Roof), At({side, 1.7f, -1.75f}));
            // The roll angle takes the sign of the side, which makes the two fins mirror images.
            if (look.Extras & Fins)
                for (float side : {-1.0f, 1.0f})
                    MeshBuilder::Append(mesh, MeshBuilder::Box({0.5f, 0.08f, 0.9f}, c.Accent),
                                        At({side * (kWidth / 2.0f + 0.2f), 1.0f, -1.2f}, {0, 0, side * 20.0f}));
            break;
        case Shape::Animal:
            // A round head with a snout and eyes in front of a short cab.
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, 1.2f, 2.0f}, c.Body), At({0, 1.2f, -0.9f}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.95f, 14, 10, c.Body), At({0, 1.55f, 0.9f}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.45f, 10, 8, c.Trim), At({0, 1.3f, 1.75f}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.13f, 8, 6, c.Accent), At({0, 1.45f, 2.18f}));
            for (float side : {-0.38f, 0.38f}) {
                MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.17f, 8, 6, {1.0f, 1.0f, 1.0f, 1.0f}), At({side, 1.9f, 1.68f}));
                // The pupil's front is at 1.83 + 0.09 = 1.92 and the white's at 1.85, so the pupil
                // pokes out by 0.07. Moved back further than that it would vanish inside the
                // white.
                MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.09f, 8, 6, {0.08f, 0.08f, 0.1f, 1.0f}), At({side, 1.9f, 1.83f}));
                // Ears use the eye's side value times 1.5, which puts them at x 0.57 and -0.57,
                // wider apart than the eyes.
                if (look.Extras & Ears)
                    MeshBuilder::Append(mesh, MeshBuilder::Cone(0.25f, 0.5f, 4, c.Roof), At({side * 1.5f, 2.5f, 0.8f}));
            }
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.15f, 0.15f, 2.2f}, c.Roof), At({0, 1.85f, -0.9f}));
            break;
        case Shape::Plow:
            // A blocky engine with a big wedge plough in front and a lamp on top.
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, 1.4f, 2.8f}, c.Body), At({0, 1.3f, -0.5f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.1f, 0.25f, 2.9f}, c.Roof), At({0, 2.1f, -0.5f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.02f, 0.4f, 1.0f}, {0.55f, 0.75f, 0.9f, 1.0f}), At({0, 1.65f, -1.2f}));
            // Two mirrored blades form the wedge. Turned by 35 degrees, a blade covers about 0.49
            // to each side of its centre at 0.45, so the two just cross in the middle and leave no
            // gap.
            for (float side : {-1.0f, 1.0f})
                MeshBuilder::Append(mesh, MeshBuilder::Box({1.2f, 0.9f, 0.12f}, c.Trim),
                                    At({side * 0.45f, 0.85f, 1.35f}, {0, side * -35.0f, 0}));
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.2f, 0.3f, 8, c.Accent), At({0, 2.35f, 0.6f}));
            if (look.Extras & Spikes)
                for (float z : {-1.4f, -0.5f, 0.4f})
                    MeshBuilder::Append(mesh, MeshBuilder::Cone(0.14f, 0.45f, 4, c.Accent), At({0, 2.45f, z}));
            break;
        case Shape::Express:
            // Long streamlined body with a pointed nose and a window band.
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, 1.3f, 2.8f}, c.Trim), At({0, 1.25f, -0.5f}));
            MeshBuilder::Append(mesh, MeshBuilder::Cone(0.8f, 1.4f, 4, c.Body), At({0, 1.2f, 1.5f}, {90, 45, 0}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.02f, 0.3f, 2.6f}, c.Body), At({0, 0.75f, -0.5f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.03f, 0.35f, 2.2f}, {0.2f, 0.25f, 0.35f, 1.0f}), At({0, 1.55f, -0.5f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.6f, 0.1f, 0.3f}, c.Accent), At({0, 1.95f, -1.5f}));
            break;
    }
    return mesh;
}

// One store for all skins, kept for the life of the program. It belongs to this function, so keys
// have to be distinct only among the callers in this file.
std::shared_ptr<Engine::Mesh> CachedMesh(const std::string& key, const std::function<Engine::Mesh()>& build) {
    static Engine::SharedMeshes meshes;
    return meshes.Get(key, build);
}

// The material is a default one, because the colours are already given to the mesh when it is
// built.
Engine::GameObject& AddMesh(const std::string& name, Engine::Transform& parent, std::shared_ptr<Engine::Mesh> mesh) {
    auto& object = Engine::GameObject::Create(name, &parent);
    object.AddComponent<Engine::MeshRenderer>(std::move(mesh), Engine::Material{});
    return object;
}

// A palette turned round for the middle cars of a skin with a model per place.
SkinLook Variant(const SkinLook& look, int variant) {
    // Works on a copy, because the look passed in is the shared table row. Variant 1 swaps the
    // lower band and doors with the accent, variant 2 swaps the walls with it, and 0 leaves the
    // look as painted.
    SkinLook out = look;
    if (variant == 1) std::swap(out.Colors.Body, out.Colors.Accent);
    if (variant == 2) std::swap(out.Colors.Trim, out.Colors.Accent);
    return out;
}

// Builds one complete view: body mesh, eight wheels and the two end points. It is returned
// inactive and belongs to the new object under the parent, so callers only keep the pointer.
TrainSkinView* BuildView(const std::string& name, TrainId id, bool headCab, Engine::Transform& parent, int variant = 0) {
    const SkinLook look = Variant(LookOf(id), variant);
    auto& root = Engine::GameObject::Create(name, &parent);
    auto& view = root.AddComponent<TrainSkinView>();
    // Id, kind and variant together decide the mesh, so all three are in the key. Id 24 as a wagon
    // in variant 1 gives 24/simple1.
    const std::string key = std::to_string(static_cast<int32_t>(id)) + (headCab ? "/head" : "/simple") + std::to_string(variant);
    AddMesh("Body", root.transform(), CachedMesh(key, [&] { return BuildBody(look, headCab); }));
    auto& wheels = root.AddComponent<TrainWheels>();
    // The wheels hang under one parent, so the showcase can keep them on the rails while the body rocks.
    auto& wheelsRoot = Engine::GameObject::Create("Wheels", &root.transform());
    wheelsRoot.AddComponent<SkinWheelsRoot>();
    // The wheel looks the same for every skin, so its key has no id and all cars share the mesh.
    // Each wheel is still an object of its own, listed in TrainWheels so that it can be turned.
    auto wheelMesh = CachedMesh("wheel", [] { return MeshBuilder::Cylinder(TrainWheels::WheelRadius, 0.15f, 10, {0.12f, 0.12f, 0.14f, 1.0f}); });
    for (float z : {-1.3f, -0.45f, 0.45f, 1.3f})
        for (float side : {-1.0f, 1.0f}) {
            auto& wheel = AddMesh("Wheel", wheelsRoot.transform(), wheelMesh);
            // Lifted by its own radius, a wheel touches y = 0. The 90 degree roll below lays its
            // axis across the car.
            wheel.transform().SetLocalPosition({side * (kWidth / 2.0f), TrainWheels::WheelRadius, z});
            wheel.transform().SetLocalEulerAngles({0, 0, 90});
            wheels.Wheels.push_back(&wheel.transform());
        }
    auto& front = Engine::GameObject::Create("Front", &root.transform());
    // The end points lie at the frame's ends, z 2 and -2, not at the tips of the buffers, so the
    // buffers of two cars coupled point to point overlap slightly.
    front.transform().SetLocalPosition({0, 0, kLength / 2.0f});
    auto& back = Engine::GameObject::Create("Back", &root.transform());
    back.transform().SetLocalPosition({0, 0, -kLength / 2.0f});
    view.Front = &front.transform();
    view.Back = &back.transform();
    root.SetActive(false);
    return &view;
}

// Two paws in front of an animal's head cab that walk while the train runs.
void AddPaws(TrainSkinView& view, const SkinLook& look) {
    auto& wiggle = view.gameObject().AddComponent<PawsWiggle>();
    // The key holds only the red part of the trim. That separates the two skins with paws, whose
    // trims start with FF for Cat and E6 for Capybara; another skin with paws needs a red value
    // that differs from both.
    auto pawMesh = CachedMesh("paw/" + std::to_string(static_cast<int>(look.Colors.Trim.r * 255)),
                              [&] { return MeshBuilder::Capsule(0.2f, 0.7f, 8, 3, look.Colors.Trim); });
    for (float side : {-0.5f, 0.5f}) {
        auto& paw = AddMesh(side < 0 ? "PawLeft" : "PawRight", view.transform(), pawMesh);
        paw.transform().SetLocalPosition({side, 0.85f, 1.9f});
        paw.transform().SetLocalEulerAngles({70, 0, 0});
        (side < 0 ? wiggle._leftPaw : wiggle._rightPaw) = &paw.transform();
    }
    wiggle._referenceSpeed = 10.0f;
    // Must come after the loop: the start pose is taken from paws that are already assigned,
    // placed and tilted.
    wiggle.CaptureStartPose();
}

}  // namespace

// Hands out the colours and the shape as a plain int, because the Shape enum is private to this
// file. The numbers follow the enum's order, so reordering it changes what callers receive.
TrainModels::IconLook TrainModels::IconLookOf(TrainId id) {
    const SkinLook& look = LookOf(id);
    return {look.Colors.Body, look.Colors.Trim, look.Colors.Roof, look.Colors.Accent, static_cast<int>(look.Kind)};
}

// Creates the root object and leaves the rest to BuildSkin. The result points to a component on
// that root, so it is valid as long as the object lives.
BaseTrainSkin* TrainModels::CreateSkin(TrainId id, Engine::Transform& parent) {
    auto& root = Engine::GameObject::Create("Skin_" + Engine::EnumName(id), &parent);
    return &BuildSkin(root, id);
}

// Fills a root that already exists, which lets both CreateSkin and the skin templates use it.
BaseTrainSkin& TrainModels::BuildSkin(Engine::GameObject& root, TrainId id) {
    const int32_t index = static_cast<int32_t>(id);
    // LookOf has its own fallback, but the id is corrected here as well, so the TrainSkinId stored
    // below names the skin that is really drawn.
    if (index < 0 || index >= Data::TrainIdCount) id = TrainId::L1;
    const SkinLook& look = LookOf(id);
    // These skins take a different component with a list of views: the head first, then two middle
    // cars in swapped colours. The branch returns early, so Tail and Paws have no effect together
    // with UniqueWagons.
    if (look.Extras & UniqueWagons) {
        auto& unique = root.AddComponent<UniqueWagonsTrainSkin>();
        unique.TrainSkinId = id;
        unique._wagons.push_back(BuildView("Wagon_0", id, true, root.transform()));
        unique._wagons.push_back(BuildView("Wagon_1", id, false, root.transform(), 1));
        unique._wagons.push_back(BuildView("Wagon_2", id, false, root.transform(), 2));
        return unique;
    }
    TrainSkin* skin = nullptr;
    // Only skins with a tail get the TailTrainSkin component. It is used through the TrainSkin
    // pointer afterwards, so the settings and views below are the same for both kinds.
    if (look.Extras & Tail) {
        auto& tailSkin = root.AddComponent<TailTrainSkin>();
        auto& tail = Engine::GameObject::Create("Tail", &root.transform());
        auto& tailView = tail.AddComponent<TrainSkinView>();
        // The tail's root swings; the piece leans back from it.
        auto& swing = Engine::GameObject::Create("Swing", &tail.transform());
        swing.AddComponent<TailWiggle>();
        auto& piece = AddMesh("TailPiece", swing.transform(),
                              CachedMesh("tail/" + Engine::EnumName(id), [&] { return MeshBuilder::Cone(0.3f, 1.6f, 8, look.Colors.Accent); }));
        // The offset is set on the piece and not on the swing node, so the cone moves around the
        // tail's origin when that node turns.
        piece.transform().SetLocalPosition({0, 1.4f, -0.7f});
        piece.transform().SetLocalEulerAngles({-70, 0, 0});
        // Front and back are the same point, so the tail has no length between its ends.
        tailView.Front = &tail.transform();
        tailView.Back = &tail.transform();
        tail.SetActive(false);
        tailSkin._tail = &tailView;
        skin = &tailSkin;
    } else {
        skin = &root.AddComponent<TrainSkin>();
    }
    skin->TrainSkinId = id;
    skin->BackCabIsSimple = look.Kind == Shape::Forest || look.Kind == Shape::Animal;
    skin->_headCab = BuildView("HeadCab", id, true, root.transform());
    skin->_simple = BuildView("Simple", id, false, root.transform());
    // The paws need the finished head view, so this has to follow its BuildView call.
    if (look.Extras & Paws) AddPaws(*skin->_headCab, look);
    return *skin;
}

namespace {

// The locomotive's tap-fever sparks belong to the locomotive itself, not to its view.
void BuildWagonParts(Engine::GameObject& root, bool tapFeverSparks) {
    // The view treats "Anim" as both the place for models and the node to animate. The particle
    // effects hang on the root instead, so they don't move with that animation. Without the flag
    // the view's spark field is left as it is.
    auto& anim = Engine::GameObject::Create("Anim", &root.transform());
    auto& view = root.AddComponent<WagonView>();
    view._modelRoot = &anim.transform();
    view._animTransform = &anim.transform();
    view._upgradeParticles = &TrainEffectModels::AddUpgradeSparkles(root);
    if (tapFeverSparks) view._tapFeverParticles = &TrainEffectModels::AddTapFeverSparks(root);
}

// A door on each side of the car; its boarding point stands just outside, facing out.
void AddDoors(Engine::GameObject& root) {
    // The points lie at x 1.3 and -1.3, half a unit outside the walls, each yawed 90 degrees to
    // its own side. The right door comes first.
    for (float side : {1.0f, -1.0f}) {
        auto& door = Engine::GameObject::Create(side > 0 ? "DoorRight" : "DoorLeft", &root.transform());
        door.transform().SetLocalPosition({side * (kWidth / 2.0f + 0.5f), 0.0f, 0.0f});
        door.transform().SetLocalEulerAngles({0.0f, side * 90.0f, 0.0f});
        door.AddComponent<TrainBoardingSlot>().Setup(nullptr, &root);
    }
}

}  // namespace

// The name applies to the train template alone, and an empty one means the default. Skins and the
// wagon are registered under fixed names. The recipes run when an object is made, not during this
// call.
void TrainModels::Register(Engine::TemplateLibrary& library, std::string_view name) {
    const std::string trainName = name.empty() ? std::string(TrainTemplateName) : std::string(name);
    library.Add(trainName, Engine::ObjectTemplate(trainName, [](Engine::GameObject& root) {
                    root.AddComponent<Engine::SplineFollower>().AutoUpdate = true;
                    auto& wagon = root.AddComponent<TrainWagon>();
                    wagon.isEngine = true;
                    // False, because the sparks are created further down and kept by
                    // HeadWagonController.
                    BuildWagonParts(root, false);
                    // The switches see the train by this one; the locomotive keeps it at the leading end.
                    Engine::GameObject::Create("JunctionInteractor", &root.transform()).AddComponent<TrainJunctionInteractor>();
                    // The locomotive carries the first wagon's seats: riders board it by its own doors.
                    AddDoors(root);
                    // Riders sit on the roof, where the camera sees them.
                    auto& head = root.AddComponent<HeadWagonController>();
                    head.SeatLift = 1.5f;
                    // The two trails are separate objects in different colours, each held in its
                    // own field. Both come back switched off, so a new locomotive shows neither.
                    head._speedParticles =
                        &TrainEffectModels::AddSpeedTrail(root, "SpeedParticles", TrainEffectModels::SpeedTrailColor);
                    head._autopilotSpeedParticles = &TrainEffectModels::AddSpeedTrail(
                        root, "AutopilotSpeedParticles", TrainEffectModels::AutopilotTrailColor);
                    head._tapFeverParticles = &TrainEffectModels::AddTapFeverSparks(root);
                    root.AddComponent<TrainAudioHandler>();
                    root.AddComponent<TrainControllerView>();
                    root.AddComponent<TrainController>();
                }));
    // Every skin as a template of its own, for the factories that instance skins by id.
    for (int32_t i = 0; i < Data::TrainIdCount; ++i) {
        // The number is the id's position, so the prefix followed by 0 is the first skin. Code
        // that looks a skin up by name has to build it the same way.
        const std::string skinName = std::string(SkinTemplatePrefix) + std::to_string(i);
        // The index is captured by value because the recipe runs after the loop has ended; a
        // reference would point to a variable that no longer exists.
        library.Add(skinName, Engine::ObjectTemplate(skinName, [i](Engine::GameObject& root) {
                        BuildSkin(root, static_cast<TrainId>(i));
                    }));
    }
    // A car carries a SplineTracer where the locomotive has a SplineFollower, and it leaves
    // isEngine untouched.
    library.Add(std::string(WagonTemplateName), Engine::ObjectTemplate(std::string(WagonTemplateName), [](Engine::GameObject& root) {
                    root.AddComponent<Engine::SplineTracer>();
                    root.AddComponent<TrainWagon>();
                    // True here: a car has no head controller to hold the sparks, so its WagonView
                    // keeps them.
                    BuildWagonParts(root, true);
                    AddDoors(root);
                    // The same seat height as on the locomotive, so riders sit level along the
                    // whole train.
                    root.AddComponent<WagonController>().SeatLift = 1.5f;
                }));
}

}  // namespace Game::Runtime::Gameplay::Train
