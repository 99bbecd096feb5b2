#include "train/view/TrainModels.h"

#include "train/audio/TrainAudioHandler.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "train/TrainController.h"
#include "train/interactor/TrainBoardingSlot.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "train/skins/BaseTrainSkin.h"
#include "train/view/TrainControllerView.h"
#include "train/view/TrainWheels.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/TrainWagon.h"
#include "train/wagons/WagonController.h"
#include "train/wagons/WagonView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::Train {

namespace {

using Engine::MeshBuilder;

struct Palette {
    glm::vec4 Body;
    glm::vec4 Trim;
    glm::vec4 Roof;
    glm::vec4 Accent;
};

enum class Shape { Steam, Forest, Express };

struct SkinLook {
    Shape Kind;
    Palette Colors;
};

const SkinLook& LookOf(TrainId id) {
    static const SkinLook looks[TrainModels::SkinCount] = {
        {Shape::Steam, {{0.78f, 0.16f, 0.14f, 1.0f}, {0.95f, 0.88f, 0.70f, 1.0f}, {0.15f, 0.15f, 0.17f, 1.0f}, {0.85f, 0.68f, 0.20f, 1.0f}}},
        {Shape::Forest, {{0.22f, 0.55f, 0.25f, 1.0f}, {0.55f, 0.36f, 0.20f, 1.0f}, {0.90f, 0.85f, 0.55f, 1.0f}, {0.95f, 0.55f, 0.15f, 1.0f}}},
        {Shape::Express, {{0.16f, 0.36f, 0.80f, 1.0f}, {0.95f, 0.96f, 0.98f, 1.0f}, {0.10f, 0.18f, 0.40f, 1.0f}, {0.95f, 0.80f, 0.10f, 1.0f}}},
    };
    return looks[(id >= 0 && id < TrainModels::SkinCount) ? id : 0];
}

glm::mat4 At(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = m * glm::mat4_cast(Engine::EulerToQuat(eulerDegrees));
    return m;
}

constexpr float kLength = 4.0f;
constexpr float kWidth = 1.6f;

// One view's body (without wheels): a cab look or the middle wagon.
Engine::Mesh BuildBody(const SkinLook& look, bool headCab) {
    const Palette& c = look.Colors;
    Engine::Mesh mesh;
    // Frame and buffers, shared by every look.
    MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.1f, 0.25f, kLength}, {0.2f, 0.2f, 0.22f, 1.0f}), At({0, 0.45f, 0}));
    for (float z : {kLength / 2.0f - 0.05f, -kLength / 2.0f + 0.05f})
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.12f, 0.2f, 8, c.Accent), At({0, 0.6f, z}, {90, 0, 0}));
    if (!headCab) {
        // Passenger wagon: body, roof, windows and a door on each side.
        const float bodyHeight = look.Kind == Shape::Express ? 1.2f : 1.1f;
        MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, bodyHeight, kLength - 0.3f}, c.Trim), At({0, 0.6f + bodyHeight / 2, 0}));
        if (look.Kind == Shape::Forest)
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(kWidth / 2.0f + 0.05f, kLength - 0.2f, 10, c.Roof),
                                At({0, 0.6f + bodyHeight, 0}, {90, 0, 0}));
        else
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.15f, 0.18f, kLength - 0.1f}, c.Roof),
                                At({0, 0.68f + bodyHeight, 0}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.02f, 0.18f, kLength - 0.35f}, c.Body), At({0, 0.75f, 0}));
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (kWidth / 2.0f + 0.01f);
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.04f, 0.85f, 0.6f}, c.Body), At({x, 0.6f + 0.45f, 0}));
            for (float z : {-1.2f, -0.7f, 0.7f, 1.2f})
                MeshBuilder::Append(mesh, MeshBuilder::Box({0.04f, 0.35f, 0.35f}, {0.55f, 0.75f, 0.9f, 1.0f}),
                                    At({x, 0.6f + bodyHeight * 0.7f, z}));
        }
        return mesh;
    }
    switch (look.Kind) {
        case Shape::Steam:
            // Boiler with a chimney in front, cab behind.
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.62f, 2.4f, 12, c.Body), At({0, 1.25f, 0.7f}, {90, 0, 0}));
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.2f, 0.8f, 10, c.Roof), At({0, 2.1f, 1.4f}));
            MeshBuilder::Append(mesh, MeshBuilder::Cone(0.32f, 0.3f, 10, c.Roof), At({0, 2.55f, 1.4f}, {180, 0, 0}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.22f, 10, 6, c.Accent), At({0, 1.95f, 0.5f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, 1.5f, 1.4f}, c.Body), At({0, 1.35f, -1.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.2f, 0.15f, 1.7f}, c.Roof), At({0, 2.15f, -1.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.02f, 0.4f, 0.9f}, {0.55f, 0.75f, 0.9f, 1.0f}), At({0, 1.7f, -1.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth + 0.1f, 0.3f, 0.2f}, c.Accent), At({0, 0.7f, 2.0f}));
            break;
        case Shape::Forest:
            // Round-nosed engine with a stubby funnel and a cab with a rounded roof.
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth * 0.9f, 1.0f, 2.2f}, c.Body), At({0, 1.1f, 0.7f}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.75f, 12, 8, c.Body), At({0, 1.1f, 1.6f}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.18f, 8, 6, {0.1f, 0.1f, 0.1f, 1.0f}), At({0.35f, 1.45f, 2.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.18f, 8, 6, {0.1f, 0.1f, 0.1f, 1.0f}), At({-0.35f, 1.45f, 2.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.25f, 0.6f, 10, c.Trim), At({0, 1.9f, 1.0f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({kWidth, 1.5f, 1.4f}, c.Trim), At({0, 1.35f, -1.2f}));
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(kWidth / 2.0f + 0.1f, 1.6f, 10, c.Roof), At({0, 2.1f, -1.2f}, {90, 0, 0}));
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

std::shared_ptr<Engine::Mesh> CachedMesh(const std::string& key, const std::function<Engine::Mesh()>& build) {
    static std::map<std::string, std::shared_ptr<Engine::Mesh>> cache;
    auto& slot = cache[key];
    if (!slot) slot = std::make_shared<Engine::Mesh>(build());
    return slot;
}

Engine::GameObject& AddMesh(const std::string& name, Engine::Transform& parent, std::shared_ptr<Engine::Mesh> mesh) {
    auto& object = Engine::GameObject::Create(name, &parent);
    object.AddComponent<Engine::MeshRenderer>(std::move(mesh), Engine::Material{});
    return object;
}

TrainSkinView* BuildView(const std::string& name, TrainId id, bool headCab, Engine::Transform& parent) {
    const SkinLook& look = LookOf(id);
    auto& root = Engine::GameObject::Create(name, &parent);
    auto& view = root.AddComponent<TrainSkinView>();
    const std::string key = std::to_string(id) + (headCab ? "/head" : "/simple");
    AddMesh("Body", root.transform(), CachedMesh(key, [&] { return BuildBody(look, headCab); }));
    auto& wheels = root.AddComponent<TrainWheels>();
    auto wheelMesh = CachedMesh("wheel", [] { return MeshBuilder::Cylinder(TrainWheels::WheelRadius, 0.15f, 10, {0.12f, 0.12f, 0.14f, 1.0f}); });
    for (float z : {-1.3f, -0.45f, 0.45f, 1.3f})
        for (float side : {-1.0f, 1.0f}) {
            auto& wheel = AddMesh("Wheel", root.transform(), wheelMesh);
            wheel.transform().SetLocalPosition({side * (kWidth / 2.0f), TrainWheels::WheelRadius, z});
            wheel.transform().SetLocalEulerAngles({0, 0, 90});
            wheels.Wheels.push_back(&wheel.transform());
        }
    auto& front = Engine::GameObject::Create("Front", &root.transform());
    front.transform().SetLocalPosition({0, 0, kLength / 2.0f});
    auto& back = Engine::GameObject::Create("Back", &root.transform());
    back.transform().SetLocalPosition({0, 0, -kLength / 2.0f});
    view.Front = &front.transform();
    view.Back = &back.transform();
    root.SetActive(false);
    return &view;
}

}  // namespace

BaseTrainSkin* TrainModels::CreateSkin(TrainId id, Engine::Transform& parent) {
    const SkinLook& look = LookOf(id);
    auto& root = Engine::GameObject::Create("Skin_" + std::to_string(id), &parent);
    TrainSkin* skin = nullptr;
    if (look.Kind == Shape::Forest) {
        auto& tailSkin = root.AddComponent<TailTrainSkin>();
        auto& tail = Engine::GameObject::Create("Tail", &root.transform());
        auto& tailView = tail.AddComponent<TrainSkinView>();
        auto& piece = AddMesh("TailPiece", tail.transform(),
                              CachedMesh("tail", [&] { return MeshBuilder::Cone(0.3f, 1.6f, 8, look.Colors.Accent); }));
        piece.transform().SetLocalPosition({0, 1.4f, -0.7f});
        piece.transform().SetLocalEulerAngles({-70, 0, 0});
        tailView.Front = &tail.transform();
        tailView.Back = &tail.transform();
        tail.SetActive(false);
        tailSkin._tail = &tailView;
        skin = &tailSkin;
    } else {
        skin = &root.AddComponent<TrainSkin>();
    }
    skin->TrainSkinId = (id >= 0 && id < SkinCount) ? id : 0;
    skin->BackCabIsSimple = look.Kind == Shape::Forest;
    skin->_headCab = BuildView("HeadCab", id, true, root.transform());
    skin->_simple = BuildView("Simple", id, false, root.transform());
    return skin;
}

namespace {

void BuildWagonParts(Engine::GameObject& root) {
    auto& anim = Engine::GameObject::Create("Anim", &root.transform());
    auto& view = root.AddComponent<WagonView>();
    view._modelRoot = &anim.transform();
    view._animTransform = &anim.transform();
}

// A door on each side of the car; its boarding point stands just outside, facing out.
void AddDoors(Engine::GameObject& root) {
    for (float side : {1.0f, -1.0f}) {
        auto& door = Engine::GameObject::Create(side > 0 ? "DoorRight" : "DoorLeft", &root.transform());
        door.transform().SetLocalPosition({side * (kWidth / 2.0f + 0.5f), 0.0f, 0.0f});
        door.transform().SetLocalEulerAngles({0.0f, side * 90.0f, 0.0f});
        door.AddComponent<TrainBoardingSlot>().Setup(nullptr, &root);
    }
}

}  // namespace

void TrainModels::Register(Engine::TemplateLibrary& library, std::string_view name) {
    const std::string trainName = name.empty() ? std::string(TrainTemplateName) : std::string(name);
    library.Add(trainName, Engine::ObjectTemplate(trainName, [](Engine::GameObject& root) {
                    root.AddComponent<Engine::SplineFollower>().AutoUpdate = true;
                    auto& wagon = root.AddComponent<TrainWagon>();
                    wagon.isEngine = true;
                    BuildWagonParts(root);
                    // The switches see the train by this one; the locomotive keeps it at the leading end.
                    Engine::GameObject::Create("JunctionInteractor", &root.transform()).AddComponent<TrainJunctionInteractor>();
                    // Riders sit on the roof, where the camera sees them.
                    root.AddComponent<HeadWagonController>().SeatLift = 1.5f;
                    root.AddComponent<TrainAudioHandler>();
                    root.AddComponent<TrainControllerView>();
                    root.AddComponent<TrainController>();
                }));
    library.Add(std::string(WagonTemplateName), Engine::ObjectTemplate(std::string(WagonTemplateName), [](Engine::GameObject& root) {
                    root.AddComponent<Engine::SplineTracer>();
                    root.AddComponent<TrainWagon>();
                    BuildWagonParts(root);
                    AddDoors(root);
                    root.AddComponent<WagonController>().SeatLift = 1.5f;
                }));
}

}  // namespace Game::Runtime::Gameplay::Train
