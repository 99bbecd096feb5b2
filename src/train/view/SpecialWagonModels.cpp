/*
 * Assembles the quest wagon from primitive meshes and registers the recipe with the template
 * library. For each new root the recipe in Register adds the running parts, the chassis and the
 * doors, then calls one builder per look. Each builder hangs a model under "Models", adds that
 * model's component and fills its fields with pointers to the child objects it has just made. All
 * six models end up switched off, and the list in SpecialWagonView ties each one to its wagon
 * type. Meshes come through one store keyed by text, so a key must stand for exactly one shape and
 * colouring.
 */
#include "train/view/SpecialWagonModels.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SharedMeshes.h"
#include "platform/spline/SplineTracer.h"
#include "platform/templates/Templates.h"
#include "train/interactor/TrainBoardingSlot.h"
#include "train/wagons/SpecialWagonController.h"
#include "train/wagons/SpecialWagonView.h"
#include "train/wagons/TrainWagon.h"
#include "train/wagons/WagonView.h"
#include "train/wagons/special/AddictivePassengersWagon.h"
#include "train/wagons/special/AmbulanceInteractionWagon.h"
#include "train/wagons/special/BlinkerOnWagon.h"
#include "train/wagons/special/CraneInteractWagon.h"
#include "train/wagons/special/FireInteractWagon.h"
#include "train/wagons/special/PlatformInteractWagon.h"
#include "train/wagons/special/PoliceInteractWagon.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::Train {

namespace {

using Engine::MeshBuilder;
using Data::SpecialWagonType;

// Length runs along Z and width along X, both centred on the origin, so the car spans z -2 to 2
// and its walls stand at x -0.8 and 0.8.
constexpr float kLength = 4.0f;
constexpr float kWidth = 1.6f;

// Translation times rotation: the piece is turned about its own origin first and then moved, so
// the angles never shift where it ends up.
glm::mat4 At(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Engine::EulerToQuat(eulerDegrees));
}

// The store is a function static, shared by every builder here and kept for the life of the
// program. The key has to cover whatever the build function's result depends on, because the
// lookup gets nothing else to tell two meshes apart.
std::shared_ptr<Engine::Mesh> Cached(const std::string& key, const std::function<Engine::Mesh()>& build) {
    static Engine::SharedMeshes meshes;
    return meshes.Get(key, build);
}

// The renderer gets a default material; colours are handed to MeshBuilder instead, which lets one
// mesh hold pieces of several colours.
Engine::GameObject& Part(const std::string& name, Engine::Transform& parent, std::shared_ptr<Engine::Mesh> mesh,
                         glm::vec3 at = glm::vec3(0.0f)) {
    auto& object = Engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    object.AddComponent<Engine::MeshRenderer>(std::move(mesh), Engine::Material{});
    return object;
}

// Merges the frame, eight wheels and two buffers into a single mesh, so these wheels can't turn
// separately. A wheel of radius 0.3 centred at height 0.3 touches y = 0, and the 90 degree roll
// lays its axis across the car.
Engine::Mesh Chassis() {
    Engine::Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.1f, 0.25f, kLength}, {0.2f, 0.2f, 0.22f, 1.0f}), At({0, 0.45f, 0}));
    for (float z : {-1.3f, -0.45f, 0.45f, 1.3f})
        for (float side : {-1.0f, 1.0f})
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.3f, 0.15f, 10, {0.12f, 0.12f, 0.14f, 1.0f}),
                                At({side * kWidth / 2.0f, 0.3f, z}, {0, 0, 90}));
    // Buffers are centred 0.05 inside each end and are 0.2 long, so they reach z = 2.05, a little
    // past the frame.
    for (float z : {kLength / 2.0f - 0.05f, -kLength / 2.0f + 0.05f})
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.12f, 0.2f, 8, {0.85f, 0.68f, 0.2f, 1.0f}), At({0, 0.6f, z}, {90, 0, 0}));
    return mesh;
}

// A light that blinks: a small bright dome.
Engine::GameObject& Light(Engine::Transform& parent, glm::vec3 at, glm::vec4 color) {
    // Red and blue are enough to tell the two lamp colours used here apart: the red lamp's key is
    // light1.0000000.100000 and the blue one's light0.1500001.000000.
    const std::string key = "light" + std::to_string(color.r) + std::to_string(color.b);
    auto& light = Part("Light", parent, Cached(key, [&] { return MeshBuilder::Sphere(0.16f, 8, 6, color); }), at);
    return light;
}

// Puts the blinker component on the model itself and gives it a red lamp on the left and a blue
// one on the right. Both start inactive, so the roof stays dark until something activates them.
// The caller stores the returned component's address.
BlinkerOnWagon& Blinkers(Engine::GameObject& model, float roofY) {
    auto& blinker = model.AddComponent<BlinkerOnWagon>();
    blinker._blinkers.push_back(&Light(model.transform(), {-0.35f, roofY, 1.2f}, {1.0f, 0.15f, 0.1f, 1.0f}));
    blinker._blinkers.push_back(&Light(model.transform(), {0.35f, roofY, 1.2f}, {0.15f, 0.4f, 1.0f, 1.0f}));
    for (auto* light : blinker._blinkers) light->SetActive(false);
    return blinker;
}

// The bed rests exactly on the chassis: its underside is 0.65 - 0.075 = 0.575, the same as the
// frame's top at 0.45 + 0.125.
Engine::GameObject& BuildPlatform(Engine::Transform& models) {
    auto& model = Engine::GameObject::Create("Platform", &models);
    Part("Bed", model.transform(), Cached("platform/bed", [] {
             Engine::Mesh m;
             MeshBuilder::Append(m, MeshBuilder::Box({kWidth, 0.15f, kLength - 0.2f}, {0.55f, 0.36f, 0.2f, 1.0f}), At({0, 0.65f, 0}));
             // Each board is 0.08 thick and centred at x = 0.76, which brings its outer face to
             // 0.8, flush with the bed.
             for (float side : {-1.0f, 1.0f})
                 MeshBuilder::Append(m, MeshBuilder::Box({0.08f, 0.3f, kLength - 0.2f}, {0.45f, 0.28f, 0.15f, 1.0f}),
                                     At({side * (kWidth / 2.0f - 0.04f), 0.85f, 0}));
             return m;
         }));
    model.AddComponent<PlatformInteractWagon>();
    return model;
}

// The name serves as both the object's name and the mesh key, while the colours are not part of
// the key. Every paint scheme therefore needs a name of its own, or it would ask the store for
// another car's body.
Engine::GameObject& BuildBoxCar(Engine::Transform& models, const char* name, glm::vec4 body, glm::vec4 stripe) {
    auto& model = Engine::GameObject::Create(name, &models);
    Part("Body", model.transform(), Cached(std::string("box/") + name, [&] {
             Engine::Mesh m;
             MeshBuilder::Append(m, MeshBuilder::Box({kWidth, 1.2f, kLength - 0.3f}, body), At({0, 1.2f, 0}));
             // The stripe is 0.03 wider than the body, so it stands 0.015 proud of each wall. With
             // equal widths the faces would coincide and flicker.
             MeshBuilder::Append(m, MeshBuilder::Box({kWidth + 0.03f, 0.22f, kLength - 0.35f}, stripe), At({0, 1.05f, 0}));
             MeshBuilder::Append(m, MeshBuilder::Box({kWidth + 0.1f, 0.12f, kLength - 0.1f}, {0.9f, 0.9f, 0.92f, 1.0f}),
                                 At({0, 1.86f, 0}));
             return m;
         }));
    return model;
}

Engine::GameObject& BuildAmbulance(Engine::Transform& models) {
    auto& model = BuildBoxCar(models, "Ambulance", {0.95f, 0.95f, 0.95f, 1.0f}, {0.85f, 0.12f, 0.12f, 1.0f});
    Part("Cross", model.transform(), Cached("ambulance/cross", [] {
             Engine::Mesh m;
             for (float side : {-1.0f, 1.0f}) {
                 // Places the cross at x = 0.83, outside the wall at 0.8. Its upright spans y 1.2
                 // to 1.7, above the stripe, which ends at 1.16.
                 const float x = side * (kWidth / 2.0f + 0.03f);
                 MeshBuilder::Append(m, MeshBuilder::Box({0.03f, 0.5f, 0.16f}, {0.85f, 0.12f, 0.12f, 1.0f}), At({x, 1.45f, 0}));
                 MeshBuilder::Append(m, MeshBuilder::Box({0.03f, 0.16f, 0.5f}, {0.85f, 0.12f, 0.12f, 1.0f}), At({x, 1.45f, 0}));
             }
             return m;
         }));
    // Since C++17 the right side of an assignment runs first, so the lamps and their component are
    // added before the interaction component that points to them. Both components sit on the same
    // model. At height 2.0 the lamps are partly sunk into the roof, whose top is 1.92.
    model.AddComponent<AmbulanceInteractionWagon>()._blinkers = &Blinkers(model, 2.0f);
    return model;
}

Engine::GameObject& BuildPolice(Engine::Transform& models) {
    auto& model = BuildBoxCar(models, "Police", {0.15f, 0.22f, 0.55f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f});
    model.AddComponent<PoliceInteractWagon>()._blinkers = &Blinkers(model, 2.0f);
    return model;
}

Engine::GameObject& BuildFire(Engine::Transform& models) {
    auto& model = Engine::GameObject::Create("Fire", &models);
    Part("Tank", model.transform(), Cached("fire/tank", [] {
             Engine::Mesh m;
             MeshBuilder::Append(m, MeshBuilder::Cylinder(0.7f, kLength - 0.5f, 14, {0.85f, 0.15f, 0.12f, 1.0f}), At({0, 1.3f, 0}, {90, 0, 0}));
             MeshBuilder::Append(m, MeshBuilder::Box({kWidth, 0.2f, kLength - 0.3f}, {0.9f, 0.85f, 0.2f, 1.0f}), At({0, 0.72f, 0}));
             return m;
         }));
    auto& fire = model.AddComponent<FireInteractWagon>();
    // Both cannons share one mesh but are separate objects, so each can turn by itself. A cannon
    // spans y 1.75 to 2.45, which buries its foot in the tank, whose top is at 2.0.
    for (float z : {-1.1f, 1.1f}) {
        auto& body = Part("Cannon", model.transform(),
                          Cached("fire/cannon", [] { return MeshBuilder::Cylinder(0.12f, 0.7f, 8, {0.75f, 0.75f, 0.8f, 1.0f}); }),
                          {0, 2.1f, z});
        // The jet is a child of its cannon and turns with it. Its box is shifted by half its
        // length, so it starts at the cannon's centre and runs along +Z; stretching it along Z
        // would keep the near end in place.
        auto& jet = Part("Water", body.transform(), Cached("fire/jet", [] {
                             Engine::Mesh m;
                             MeshBuilder::Append(m, MeshBuilder::Box({0.12f, 0.12f, 1.0f}, {0.55f, 0.8f, 1.0f, 1.0f}), At({0, 0, 0.5f}));
                             return m;
                         }));
        fire._brandspouts.push_back({&body.transform(), &jet});
    }
    fire._blinkers = &Blinkers(model, 2.15f);
    return model;
}

Engine::GameObject& BuildCrane(Engine::Transform& models) {
    auto& model = Engine::GameObject::Create("Crane", &models);
    Part("Base", model.transform(), Cached("crane/base", [] {
             Engine::Mesh m;
             MeshBuilder::Append(m, MeshBuilder::Box({kWidth, 0.5f, 1.4f}, {0.95f, 0.75f, 0.1f, 1.0f}), At({0, 0.85f, -1.1f}));
             MeshBuilder::Append(m, MeshBuilder::Box({kWidth, 0.15f, kLength - 0.2f}, {0.4f, 0.4f, 0.42f, 1.0f}), At({0, 0.65f, 0}));
             return m;
         }));
    // The arm is an empty pivot on top of the yellow base: y 1.1 is 0.85 + 0.25, and z matches the
    // base's centre. The boom's mast begins at this origin, so turning the arm swings the boom
    // around its foot.
    auto& arm = Engine::GameObject::Create("Arm", &model.transform());
    arm.transform().SetLocalPosition({0, 1.1f, -1.1f});
    Part("Boom", arm.transform(), Cached("crane/boom", [] {
             Engine::Mesh m;
             MeshBuilder::Append(m, MeshBuilder::Box({0.25f, 1.4f, 0.25f}, {0.95f, 0.75f, 0.1f, 1.0f}), At({0, 0.7f, 0}));
             MeshBuilder::Append(m, MeshBuilder::Box({0.2f, 0.2f, 2.6f}, {0.95f, 0.75f, 0.1f, 1.0f}), At({0, 1.4f, 1.1f}));
             return m;
         }));
    // The load hangs from the arm, not the model, and so follows each turn of the boom. At rest it
    // lies at z = -1.1 + 2.2 = 1.1 in the model, under the far end of the beam.
    auto& itemRoot = Engine::GameObject::Create("ItemRoot", &arm.transform());
    itemRoot.transform().SetLocalPosition({0, 0.0f, 2.2f});
    Part("Pallet", itemRoot.transform(), Cached("crane/pallet", [] {
             return MeshBuilder::Box({0.9f, 0.5f, 0.9f}, {0.6f, 0.42f, 0.25f, 1.0f});
         }), {0, 0.0f, 0});
    auto& crane = model.AddComponent<CraneInteractWagon>();
    crane._arm = &arm.transform();
    crane._itemRoot = &itemRoot.transform();
    return model;
}

// The booster's open car in rainbow colours; passengers ride on its benches.
Engine::GameObject& BuildRainbow(Engine::Transform& models) {
    auto& model = Engine::GameObject::Create("RainbowPassengers", &models);
    auto& wagon = model.AddComponent<AddictivePassengersWagon>();
    // The first index is the look (0 rainbow, 1 pastel), the second the stripe from back to front.
    // Being static, the table can be read inside the mesh lambda without a capture.
    static const glm::vec4 bands[2][6] = {
        {{0.9f, 0.2f, 0.2f, 1}, {0.95f, 0.55f, 0.1f, 1}, {0.95f, 0.9f, 0.2f, 1}, {0.3f, 0.8f, 0.3f, 1}, {0.25f, 0.5f, 0.95f, 1}, {0.6f, 0.3f, 0.85f, 1}},
        {{0.95f, 0.45f, 0.55f, 1}, {0.95f, 0.7f, 0.4f, 1}, {0.98f, 0.9f, 0.55f, 1}, {0.55f, 0.85f, 0.6f, 1}, {0.5f, 0.7f, 0.95f, 1}, {0.75f, 0.55f, 0.9f, 1}},
    };
    for (int variant = 0; variant < 2; ++variant) {
        auto& look = Engine::GameObject::Create(variant == 0 ? "Rainbow" : "Pastel", &model.transform());
        Part("Body", look.transform(), Cached("rainbow/" + std::to_string(variant), [variant] {
                 Engine::Mesh m;
                 const float band = (kLength - 0.3f) / 6.0f;
                 for (int i = 0; i < 6; ++i) {
                     // Centre of stripe i. A stripe is 3.7 / 6, about 0.617 long, so the centres
                     // run from -1.542 for i = 0 to 1.542 for i = 5 and the six fill the floor
                     // without gaps.
                     const float z = -(kLength - 0.3f) / 2.0f + band * (static_cast<float>(i) + 0.5f);
                     // The floor in bands of the rainbow, seen from the camera above.
                     MeshBuilder::Append(m, MeshBuilder::Box({kWidth, 0.15f, band}, bands[variant][i]), At({0, 0.65f, z}));
                     for (float side : {-1.0f, 1.0f})
                         MeshBuilder::Append(m, MeshBuilder::Box({0.08f, 0.5f, band}, bands[variant][i]),
                                             At({side * (kWidth / 2.0f - 0.04f), 0.95f, z}));
                 }
                 for (float z : {-(kLength / 2.0f - 0.2f), kLength / 2.0f - 0.2f})
                     MeshBuilder::Append(m, MeshBuilder::Box({kWidth, 0.5f, 0.08f}, bands[variant][0]), At({0, 0.95f, z}));
                 return m;
             }));
        // The number stored with a look is its row in the colour table, so the two must stay in
        // step.
        wagon._models.push_back({variant, &look});
    }
    return model;
}

// Each door point lies at x = 1.3 or -1.3, half a unit outside the wall, and is yawed 90 degrees
// to its own side. The right door is created first.
void AddDoors(Engine::GameObject& root) {
    for (float side : {1.0f, -1.0f}) {
        auto& door = Engine::GameObject::Create(side > 0 ? "DoorRight" : "DoorLeft", &root.transform());
        door.transform().SetLocalPosition({side * (kWidth / 2.0f + 0.5f), 0.0f, 0.0f});
        door.transform().SetLocalEulerAngles({0.0f, side * 90.0f, 0.0f});
        door.AddComponent<TrainBoardingSlot>().Setup(nullptr, &root);
    }
}

}  // namespace

// The recipe captures nothing and builds a complete wagon on whatever root it is given. The
// library entry has to exist before Prepare, which looks it up again by name.
void SpecialWagonModels::Register(Engine::TemplateLibrary& library) {
    const std::string name(QuestWagonTemplateName);
    library.Add(name, Engine::ObjectTemplate(name, [](Engine::GameObject& root) {
                    root.AddComponent<Engine::SplineTracer>();
                    root.AddComponent<TrainWagon>();
                    // Everything visible hangs under "Anim", while the front and back points and
                    // the doors stay on the root. Moving "Anim" therefore shakes the picture
                    // without shifting the coupling points at z 2 and -2.
                    auto& anim = Engine::GameObject::Create("Anim", &root.transform());
                    auto& view = root.AddComponent<WagonView>();
                    view._modelRoot = &anim.transform();
                    view._animTransform = &anim.transform();
                    auto& front = Engine::GameObject::Create("Front", &root.transform());
                    front.transform().SetLocalPosition({0, 0, kLength / 2.0f});
                    auto& back = Engine::GameObject::Create("Back", &root.transform());
                    back.transform().SetLocalPosition({0, 0, -kLength / 2.0f});
                    view.SetReferencePoints(&front.transform(), &back.transform());
                    Part("Chassis", anim.transform(), Cached("chassis", Chassis));
                    auto& item = Engine::GameObject::Create("ItemPoint", &anim.transform());
                    // Just above the platform's bed, whose top is at 0.725.
                    item.transform().SetLocalPosition({0, 0.75f, 0});
                    item.AddComponent<QuestItemPointTeg>();
                    auto& models = Engine::GameObject::Create("Models", &anim.transform());
                    auto& views = root.AddComponent<SpecialWagonView>();
                    // Elements of a braced list are evaluated from left to right, so the models
                    // are created in this order. A new wagon type needs its builder and its pair
                    // here.
                    views._views = {{&BuildPlatform(models.transform()), SpecialWagonType::Platform},
                                    {&BuildAmbulance(models.transform()), SpecialWagonType::Ambulance},
                                    {&BuildFire(models.transform()), SpecialWagonType::Fire},
                                    {&BuildPolice(models.transform()), SpecialWagonType::Police},
                                    {&BuildCrane(models.transform()), SpecialWagonType::Crane},
                                    {&BuildRainbow(models.transform()), SpecialWagonType::RainbowPassengers}};
                    // Done after all builders have run, since they leave their models active and
                    // the six looks would otherwise overlap on one chassis.
                    for (auto& item : views._views) item.Model->SetActive(false);
                    AddDoors(root);
                    // The booster's riders sit on its open floor.
                    root.AddComponent<SpecialWagonController>().SeatLift = 0.35f;
                }));
    // Every special wagon carries all six looks: their meshes are made now, not by the first
    // booster or quest wagon in play.
    if (const auto* made = library.Find(name)) Engine::Templates::Prepare(*made);
}

}  // namespace Game::Runtime::Gameplay::Train
