/*
 * Turns each cable car of the layout into an object with two gears, a configured CableCarAnimation
 * and, when meshes are wanted, models for the wheels and the cable. The cabins are not made here:
 * Build only registers templates, which the component instantiates when it starts. The cable mesh
 * is sampled from the component's own loop, so its gears, radius and flat length must be set
 * before the mesh is built.
 */
#include "world/decorations/DecorationsBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "world/build/MeshParts.h"
#include "world/decorations/CableCarAnimation.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using MeshParts::At;

constexpr glm::vec4 CableColor{0.2f, 0.2f, 0.23f, 1.0f};
constexpr glm::vec4 SteelColor{0.55f, 0.56f, 0.6f, 1.0f};
constexpr glm::vec4 GlassColor{0.62f, 0.82f, 0.95f, 1.0f};
constexpr glm::vec4 RoofColor{0.95f, 0.95f, 0.92f, 1.0f};
constexpr float CabinScale = 1.6f;

void AddMesh(GameObject& object, Mesh mesh) {
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Engine::Material{});
}

// A box stretched from `from` to `to`.
glm::mat4 Between(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    // The ends must differ, since a zero vector cannot be normalized; CableMesh skips pairs that
    // are too close.
    const glm::vec3 z = glm::normalize(d);
    // A nearly vertical beam would be almost parallel to the up vector and leave no usable cross
    // product, so the x axis helps out there.
    const glm::vec3 helper = std::abs(z.y) > 0.95f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 x = glm::normalize(glm::cross(helper, z));
    const glm::vec3 y = glm::cross(z, x);
    // The matrix only turns the box's z axis along the beam and moves it to the midpoint. It does
    // not scale, so the box must already have the beam's length in z.
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(x, 0.0f);
    m[1] = glm::vec4(y, 0.0f);
    m[2] = glm::vec4(z, 0.0f);
    m[3] = glm::vec4((from + to) * 0.5f, 1.0f);
    return m;
}

// A gondola hanging from its grip: the origin is on the cable, the cabin below it.
Mesh CabinMesh(const glm::vec4& body) {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.5f, 0.35f, 0.8f}, CableColor), At({0.0f, -0.1f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.08f, 1.5f, 6, SteelColor), At({0.0f, -1.0f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.7f, 0.25f, 1.2f}, RoofColor), At({0.0f, -1.8f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.6f, 1.7f, 1.1f}, body), At({0.0f, -2.75f, 0.0f}));
    // Windows all round and a darker floor band.
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.64f, 0.7f, 0.9f}, GlassColor), At({0.0f, -2.45f, 0.0f}));
    // The previous glass box is wider than the body in x (1.64 against 1.6) and this one in z
    // (1.14 against 1.1), so glass shows on all four sides.
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.3f, 0.7f, 1.14f}, GlassColor), At({0.0f, -2.45f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.66f, 0.25f, 1.16f}, MeshParts::Shade(body, 0.7f)), At({0.0f, -3.55f, 0.0f}));
    // Big enough to read from the map camera.
    Mesh scaled;
    // Scaling is about the origin, so the grip stays on the cable while the floor band at -3.55
    // moves to -5.68.
    MeshBuilder::Append(scaled, mesh, glm::scale(glm::mat4(1.0f), glm::vec3(CabinScale)));
    return scaled;
}

Mesh GearMesh() {
    Mesh mesh;
    // The rim reaches 0.15 beyond the loop radius, 2.45 against 2.3, so the cable runs over the
    // wheel. The three bars below span the full diameter and read as six spokes.
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(DecorationsBuilder::LoopRadius + 0.15f, 0.3f, 16, SteelColor), At({0.0f, 0.0f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.5f, 0.5f, 8, CableColor), At({0.0f, 0.1f, 0.0f}));
    // Spokes, so the turning shows.
    for (float yaw : {0.0f, 60.0f, 120.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({DecorationsBuilder::LoopRadius * 2.0f, 0.36f, 0.3f}, {0.85f, 0.3f, 0.2f, 1.0f}), At({0.0f, 0.05f, 0.0f}, yaw));
    return mesh;
}

// The cable itself: thin beams between points of the loop, as the cabins will follow it.
Mesh CableMesh(const CableCarAnimation& car) {
    Mesh mesh;
    const float length = car.LoopLength();
    constexpr int Segments = 80;
    glm::vec3 previous = car.PointOnLoop(0.0f);
    for (int i = 1; i <= Segments; ++i) {
        // The last sample, at the full length, wraps to distance 0 and closes the loop.
        const glm::vec3 next = car.PointOnLoop(length * static_cast<float>(i) / Segments);
        if (glm::distance(previous, next) > 1e-3f) {
            // The extra 0.05 makes neighbouring beams overlap, which hides gaps where the cable
            // bends.
            const float span = glm::distance(previous, next) + 0.05f;
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.1f, 0.1f, span}, CableColor), Between(previous, next));
        }
        previous = next;
    }
    return mesh;
}

}  // namespace

void DecorationsBuilder::Build(const WorldLayout& layout, GameObject& root, bool withMeshes) {
    for (size_t k = 0; k < layout.CableCars.size(); ++k) {
        const auto& source = layout.CableCars[k];
        auto& object = GameObject::Create("CableCar_" + std::to_string(k), &root.transform());
        auto& car = object.AddComponent<CableCarAnimation>();
        auto& gearA = GameObject::Create("GearA", &object.transform());
        gearA.transform().SetPosition(source.GearA);
        auto& gearB = GameObject::Create("GearB", &object.transform());
        gearB.transform().SetPosition(source.GearB);
        car.gearA = &gearA.transform();
        car.gearB = &gearB.transform();
        car.railOffset = LoopRadius;
        // The cabin mesh has its origin on the cable, so no further drop is needed.
        car.hangBelow = 0.0f;
        car.flatLength = 3.0f;
        car.cabinSpeed = CabinSpeed;
        car.gearSpinFactor = 25.0f;
        car.swayAngle = 4.0f;
        // A negative count becomes zero: the car then has wheels and cable but no cabins, and the
        // spacing below avoids dividing by zero. For gears 20 apart and 4 cabins the spacing is
        // about 54.45 / 4 = 13.61.
        car.cabinCount = std::max(0, source.Cabins);
        // Even spacing round the loop the cabins start on.
        const float l3 = 2.0f * glm::distance(source.GearA, source.GearB) + 2.0f * glm::pi<float>() * LoopRadius;
        car.cabinSpacing = car.cabinCount > 0 ? l3 / static_cast<float>(car.cabinCount) : 0.0f;
        // Cabins take these colours in turn, so a fourth cabin repeats the first. The templates
        // capture by value because they run after this loop's locals are gone.
        const glm::vec4 colors[] = {{0.86f, 0.22f, 0.2f, 1.0f}, {0.98f, 0.78f, 0.2f, 1.0f}, {0.2f, 0.5f, 0.85f, 1.0f}};
        for (const auto& color : colors)
            car.cabinPrefabs.emplace_back("CableCarCabin", [withMeshes, color](GameObject& cabin) {
                if (withMeshes) AddMesh(cabin, CabinMesh(color));
            });
        if (withMeshes) {
            AddMesh(GameObject::Create("Model", &gearA.transform()), GearMesh());
            AddMesh(GameObject::Create("Model", &gearB.transform()), GearMesh());
            AddMesh(GameObject::Create("Cable", &object.transform()), CableMesh(car));
        }
    }
}

}  // namespace Game::Runtime::Gameplay::World
