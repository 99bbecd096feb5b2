/*
 * Builds low-poly vehicle meshes out of boxes and cylinders, and turns a paint name into a colour.
 * Small and Big pick the shape for a family: Car or Lorry lays down the common body, wheels and
 * lamps, and the family's case may add extras to the returned Look. Whatever is to be painted goes
 * white into Body, fixed coloured pieces go into Details, and pieces that can come off go into
 * Parts. Heights count from the ground at y = 0.
 */
#include "world/vehicles/VehicleModels.h"

#include "platform/render/MeshBuilder.h"
#include "world/build/MeshParts.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>

namespace Game::Runtime::Gameplay::World::VehicleModels {

namespace {

using Engine::Mesh;
using Engine::MeshBuilder;
using Data::VehiclesType;
using MeshParts::At;

const glm::vec4 Glass{0.22f, 0.32f, 0.42f, 1.0f};
const glm::vec4 Tyre{0.12f, 0.12f, 0.13f, 1.0f};
const glm::vec4 Rim{0.75f, 0.75f, 0.78f, 1.0f};
const glm::vec4 Lamp{1.0f, 0.95f, 0.7f, 1.0f};
const glm::vec4 TailLamp{0.85f, 0.12f, 0.1f, 1.0f};
const glm::vec4 Trim{0.2f, 0.2f, 0.22f, 1.0f};

void Box(Mesh& mesh, glm::vec3 size, glm::vec3 at, glm::vec4 color) {
    MeshBuilder::Append(mesh, MeshBuilder::Box(size, color), At(at));
}

// The mesh stays centred on its own origin and the offset goes into Center, unlike Box, which
// bakes the offset into the vertices; a loose part can then turn about its own middle.
void Loose(Look& look, glm::vec3 size, glm::vec3 at, glm::vec4 color) {
    LoosePart part;
    part.Mesh = MeshBuilder::Box(size, color);
    part.Center = at;
    part.Size = size;
    look.Parts.push_back(std::move(part));
}

// A wheel standing on the ground, its axle across the vehicle.
void Wheel(Mesh& mesh, float x, float z, float radius, float width = 0.35f) {
    // The cylinder stands along Y, so the quarter turn about Z lays its axle along X; lifting it
    // by its radius makes it touch y = 0.
    const glm::mat4 turned = glm::rotate(At({x, radius, z}), glm::radians(90.0f), glm::vec3(0, 0, 1));
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(radius, width, 10, Tyre), turned);
    // The rim is 0.04 wider than the tyre, so it stands 0.02 proud on each side instead of lying
    // in the same plane.
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(radius * 0.5f, width + 0.04f, 8, Rim), turned);
}

void Wheels(Mesh& mesh, float halfWidth, std::initializer_list<float> axles, float radius) {
    for (float z : axles)
        for (float x : {-halfWidth, halfWidth}) Wheel(mesh, x, z, radius);
}

// front and back are the z of the lamp centres, which the caller sets just past the body's ends:
// for a car, 2.26 with a depth of 0.06 spans 2.23 to 2.29, while the body ends at 2.25.
void Lamps(Mesh& mesh, float halfWidth, float y, float front, float back) {
    for (float x : {-halfWidth + 0.3f, halfWidth - 0.3f}) {
        Box(mesh, {0.35f, 0.2f, 0.06f}, {x, y, front}, Lamp);
        Box(mesh, {0.3f, 0.18f, 0.06f}, {x, y, back}, TailLamp);
    }
}

// A car of about 4.6 m: a body, a glass house, four wheels.
Look Car(float cabinLength, float cabinHeight, float cabinShift, bool blocky) {
    Look look;
    const float w = blocky ? 2.1f : 1.9f;
    Box(look.Body, {w, 0.75f, 4.5f}, {0, 0.75f, 0}, glm::vec4(1.0f));
    // The roof slab is centred on the top of the glass: with cabinHeight 0.65 the glass runs from
    // 1.12 to 1.77 and the slab from 1.71 to 1.83. It belongs to Body, so it is repainted with it.
    Box(look.Body, {w - 0.15f, 0.12f, cabinLength}, {0, 1.12f + cabinHeight, cabinShift}, glm::vec4(1.0f));
    Box(look.Details, {w - 0.2f, cabinHeight, cabinLength - 0.2f}, {0, 1.12f + cabinHeight / 2.0f, cabinShift}, Glass);
    Box(look.Details, {w + 0.05f, 0.18f, 4.6f}, {0, 0.42f, 0}, Trim);
    Wheels(look.Details, w / 2.0f - 0.05f, {-1.45f, 1.45f}, blocky ? 0.45f : 0.38f);
    Lamps(look.Details, w / 2.0f, 0.85f, 2.26f, -2.26f);
    return look;
}

// A large vehicle of about 5 m: a cab in front and a load or passenger box behind.
Look Lorry(glm::vec4 loadColor, float loadHeight, bool bus) {
    Look look;
    const float w = 2.3f;
    // A bus uses neither loadColor nor loadHeight and gets no loose parts.
    if (bus) {
        Box(look.Body, {w, 2.2f, 5.0f}, {0, 1.55f, 0}, glm::vec4(1.0f));
        Box(look.Details, {w + 0.04f, 0.6f, 4.2f}, {0, 1.95f, -0.2f}, Glass);
        Box(look.Details, {w - 0.3f, 0.8f, 0.06f}, {0, 1.9f, 2.51f}, Glass);
    } else {
        Box(look.Body, {w, 1.7f, 1.6f}, {0, 1.35f, 1.7f}, glm::vec4(1.0f));
        Box(look.Details, {w - 0.25f, 0.6f, 0.06f}, {0, 1.75f, 2.51f}, Glass);
        Box(look.Details, {w + 0.02f, 0.5f, 1.0f}, {0, 1.75f, 1.8f}, Glass);
        // The load in two halves, each of which comes off on its own.
        for (float z : {-1.6f, 0.0f}) Loose(look, {w - 0.1f, loadHeight, 1.55f}, {0, 0.6f + loadHeight / 2.0f, z}, loadColor);
    }
    Box(look.Details, {w + 0.05f, 0.3f, 5.05f}, {0, 0.5f, 0}, Trim);
    Wheels(look.Details, w / 2.0f - 0.05f, {-1.6f, 1.7f}, 0.5f);
    Lamps(look.Details, w / 2.0f, 0.9f, 2.52f, -2.52f);
    return look;
}

}  // namespace

Look Small(VehiclesType family) {
    switch (family) {
        case VehiclesType::FIELD: {
            // A pickup: short cab, open bed with a hay bale.
            Look look = Car(1.6f, 0.7f, 0.5f, false);
            Box(look.Details, {1.5f, 0.6f, 1.2f}, {0, 1.4f, -1.4f}, {0.9f, 0.78f, 0.35f, 1.0f});
            return look;
        }
        case VehiclesType::SNOW: {
            Look look = Car(2.2f, 0.75f, -0.2f, false);
            Box(look.Details, {1.6f, 0.25f, 1.8f}, {0, 2.1f, -0.2f}, {0.95f, 0.97f, 1.0f, 1.0f});  // snow on the roof
            return look;
        }
        case VehiclesType::ASIAN: return Car(2.8f, 0.85f, -0.1f, true);  // a tall little box car
        case VehiclesType::MINECRAFT: return Car(2.2f, 0.9f, -0.3f, true);
        case VehiclesType::BACK_TO_SCHOOL: {
            Look look = Car(3.2f, 0.8f, -0.3f, true);
            Loose(look, {1.2f, 0.3f, 0.6f}, {0, 2.1f, 0.5f}, {0.95f, 0.8f, 0.1f, 1.0f});  // roof sign
            return look;
        }
        default: return Car(2.3f, 0.65f, -0.25f, false);
    }
}

Look Big(VehiclesType family) {
    switch (family) {
        case VehiclesType::FIELD: return Lorry({0.9f, 0.78f, 0.35f, 1.0f}, 1.2f, false);  // hay
        case VehiclesType::SNOW: {
            Look look = Lorry({0.55f, 0.58f, 0.62f, 1.0f}, 1.0f, false);
            // A third loose part after the two load halves; its width of 2.8 overhangs the 2.3
            // body by 0.25 a side.
            Loose(look, {2.8f, 0.8f, 0.2f}, {0, 0.6f, 2.75f}, {0.95f, 0.6f, 0.1f, 1.0f});  // plough blade
            return look;
        }
        case VehiclesType::BACK_TO_SCHOOL: return Lorry({}, 0.0f, true);
        case VehiclesType::ASIAN: return Lorry({0.85f, 0.85f, 0.8f, 1.0f}, 1.6f, false);
        case VehiclesType::MINECRAFT: return Lorry({0.5f, 0.35f, 0.2f, 1.0f}, 1.4f, false);
        default: return Lorry({0.88f, 0.88f, 0.9f, 1.0f}, 1.7f, false);  // a box van
    }
}

// Only the text after the last underscore counts, and case matters: "vehicles/paint_red" gives
// "red", and a name without an underscore is compared whole.
glm::vec4 Paint(const std::string& material) {
    const auto slash = material.rfind('_');
    const std::string name = slash == std::string::npos ? material : material.substr(slash + 1);
    if (name == "red") return {0.86f, 0.2f, 0.18f, 1.0f};
    if (name == "blue") return {0.2f, 0.42f, 0.85f, 1.0f};
    if (name == "yellow") return {0.97f, 0.78f, 0.15f, 1.0f};
    if (name == "green") return {0.3f, 0.68f, 0.35f, 1.0f};
    if (name == "orange") return {0.95f, 0.52f, 0.15f, 1.0f};
    return {0.94f, 0.94f, 0.92f, 1.0f};
}

}  // namespace Game::Runtime::Gameplay::World::VehicleModels
