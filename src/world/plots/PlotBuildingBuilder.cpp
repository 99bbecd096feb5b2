/*
 * Assembles one plot building in code: the model, its moving parts, the construction sign, the
 * widget point and the components that run them. KindFor picks the look for a station's slot, and
 * Build creates the shared objects, hands the model to the matching landmark function and connects
 * the BuildingView last. Static parts are merged into one mesh on the model, while parts that move
 * or switch on and off get child objects whose pointers go to the landmark's component. Without
 * meshes the same objects and components are still made, just with no renderers.
 */
#include "world/plots/PlotBuildingBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "world/build/MeshParts.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingView.h"
#include "world/plots/PlotMeshes.h"
#include "world/plots/views/FerrisWheel.h"
#include "world/plots/views/Helicopter.h"
#include "world/plots/views/HooverDam.h"
#include "world/plots/views/Observatory.h"
#include "world/plots/views/Pizzeria.h"
#include "world/plots/views/PoliceStation.h"
#include "world/plots/views/PowerPlant.h"
#include "world/plots/views/RocketStation.h"
#include "world/plots/views/Stadium.h"
#include "world/plots/views/Windmill.h"
#include "world/plots/views/Windmills.h"
#include "world/plots/views/special/FerrisWheel.h"
#include "world/plots/views/special/Windmill.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::World {

namespace {

using Data::StationID;
using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using MeshParts::At;
using MeshParts::Scaled;
using MeshParts::Shade;

constexpr glm::vec4 White{0.95f, 0.95f, 0.93f, 1.0f};
constexpr glm::vec4 Steel{0.58f, 0.6f, 0.64f, 1.0f};
constexpr glm::vec4 Dark{0.22f, 0.23f, 0.26f, 1.0f};
constexpr glm::vec4 Glass{0.55f, 0.78f, 0.92f, 1.0f};
constexpr glm::vec4 Red{0.86f, 0.24f, 0.22f, 1.0f};
constexpr glm::vec4 Yellow{0.98f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 Grass{0.36f, 0.68f, 0.32f, 1.0f};
// Walls reach half of W to each side of the centre, so the front wall is at -W * 0.5 and details
// on it are placed just beyond that.
constexpr float W = PlotMeshes::Footprint;

// The position is in the parent's space, so a child of the model also shares its scale while the
// model grows.
GameObject& Child(GameObject& parent, const std::string& name, const glm::vec3& at = glm::vec3(0.0f)) {
    auto& object = GameObject::Create(name, &parent.transform());
    object.transform().SetLocalPosition(at);
    return object;
}

// The mesh is taken by value and moved into the renderer, so callers can build it locally and give
// it away. With meshes off the object stays in the hierarchy, and pointers to it remain usable by
// the components.
void AddMesh(GameObject& object, Mesh mesh, bool withMeshes) {
    if (!withMeshes || mesh.Empty()) return;
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Engine::Material{});
}

// Turns about the part's own origin first and then moves it to the given point. Multiplying by At
// on the right shifts the part before the turn: 90 degrees about Z with an offset of (0, 1.7, 0)
// puts its middle at (-1.7, 0, 0). Spokes, blades and sails are laid out this way.
glm::mat4 Turned(const glm::vec3& at, const glm::vec3& axis, float degrees) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(degrees), axis);
}

// The position is the middle of the box, so a box standing on the ground needs half its height as
// Y: a wall 3.4 high goes at 1.7.
void Box(Mesh& mesh, const glm::vec3& size, const glm::vec4& color, const glm::vec3& at) {
    MeshBuilder::Append(mesh, MeshBuilder::Box(size, color), At(at));
}

// A slow looping plume: smoke from a chimney, steam from a cooling tower, sparkles over a dome.
GameObject& Plume(GameObject& parent, const std::string& name, const glm::vec3& at, const glm::vec4& a,
                  const glm::vec4& b, float rise, float size, bool additive = false) {
    auto& object = Child(parent, name, at);
    object.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // the cone opens upward
    auto& s = object.AddComponent<Engine::ParticleSystem>();
    s.Looping = true;
    s.Duration = 2.0f;
    s.RateOverTime = 6.0f;
    s.StartLifetime = {2.0f, 3.0f};
    // Speeds run from 70 to 100 percent of the given rise, and sizes are spread the same way. A
    // negative rise turns the flow round, which the rocket's flame uses to blow downward.
    s.StartSpeed = {rise * 0.7f, rise};
    s.StartSize = {size * 0.7f, size};
    s.StartRotation = {0.0f, 360.0f};
    s.StartColorMin = a;
    s.StartColorMax = b;
    // World space leaves particles where they were emitted when the plume's object moves on.
    s.Space = Engine::SimulationSpace::World;
    s.Shape = Engine::EmitShape::Cone;
    s.ShapeRadius = 0.25f;
    s.ConeAngle = 12.0f;
    // Six particles a second living up to three seconds make about 18 at once, well under this
    // cap.
    s.MaxParticles = 40;
    // A particle starts at half size, is full at 30 percent of its life and swells to 1.6 times at
    // the end.
    s.SizeOverLifetime.Keys = {{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 1.6f}};
    // Opacity holds until 70 percent of the life and then fades to zero, so particles dissolve
    // instead of vanishing at once.
    s.ColorOverLifetime.Keys = {{0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    s.Additive = additive;
    return object;
}

// ---- Landmarks. Each stands on the footprint with its front toward -X. ----

void BuildPolice(GameObject& model, Building& building, bool meshes) {
    Mesh body;
    const glm::vec4 blue{0.25f, 0.42f, 0.78f, 1.0f};
    Box(body, {W, 3.4f, W}, White, {0.0f, 1.7f, 0.0f});
    // The band is 0.1 wider than the walls, so it stands out 0.05 on each side and its faces don't
    // flicker against theirs.
    Box(body, {W + 0.1f, 0.5f, W + 0.1f}, blue, {0.0f, 2.6f, 0.0f});
    // The pane is 0.06 thick and centred 0.03 in front of the wall, so its back just touches the
    // wall. Other front panes use the same offset.
    Box(body, {0.06f, 1.0f, W * 0.7f}, Glass, {-W * 0.5f - 0.03f, 1.2f, 0.0f});
    Box(body, {0.3f, 0.25f, 1.2f}, blue, {-W * 0.5f - 0.1f, 3.6f, 0.0f});
    Box(body, {0.32f, 0.2f, 0.4f}, Red, {-W * 0.5f - 0.1f, 3.8f, -0.3f});
    Box(body, {0.32f, 0.2f, 0.4f}, blue, {-W * 0.5f - 0.1f, 3.8f, 0.3f});
    // The pad disc spans heights 3.40 to 3.52. The three yellow bars lie on top of it up to 3.54
    // and form an H, and the helicopter rests at 3.55.
    MeshBuilder::Append(body, MeshBuilder::Cylinder(1.7f, 0.12f, 16, Dark), At({0.4f, 3.46f, 0.0f}));
    Box(body, {0.2f, 0.02f, 1.2f}, Yellow, {0.0f, 3.53f, 0.0f});
    Box(body, {0.2f, 0.02f, 1.2f}, Yellow, {0.8f, 3.53f, 0.0f});
    Box(body, {0.8f, 0.02f, 0.2f}, Yellow, {0.4f, 3.53f, 0.0f});
    AddMesh(model, std::move(body), meshes);

    // The helicopter sits on the pad; its route climbs away, circles over the station and
    // comes down onto the pad again.
    const glm::vec3 pad = model.transform().TransformPoint({0.4f, 3.55f, 0.0f});
    // The model must already have a parent, since the route and the helicopter are hung there;
    // Build makes the model a child of the slot before calling this.
    auto& route = Child(model.transform().Parent()->gameObject(), "HelicopterRoute");
    auto& spline = route.AddComponent<Engine::SplineComputer>();
    spline.SetType(Engine::SplineType::CatmullRom);
    spline.SetSpace(Engine::SplineSpace::Local);  // the route goes where the station goes
    // The circle has radius 14 and its centre lies 14 along Z from the pad, so angle 0 is the
    // point 9 straight above the pad.
    const glm::vec3 centre = pad + glm::vec3(0.0f, 9.0f, 14.0f);
    auto around = [&](float a) { return centre + glm::vec3(std::sin(a) * 14.0f, 0.0f, -std::cos(a) * 14.0f); };
    std::vector<Engine::SplinePoint> points{Engine::SplinePoint::At(pad), Engine::SplinePoint::At(pad + glm::vec3(4.0f, 2.5f, 0.3f))};
    // The angle runs from 0.5 to about 5.78, one radian short of a full turn. The gap sits over
    // the pad: the circle is entered near (6.7, 9, 1.7) from the pad and left near (-6.7, 9, 1.7),
    // where the climb and the descent join it.
    constexpr int Steps = 12;
    // The loop includes both ends, so 12 steps give 13 points; with the two before and the two
    // after, the route has 17 and ends where it began.
    for (int i = 0; i <= Steps; ++i)
        points.push_back(Engine::SplinePoint::At(around(0.5f + (6.2831853f - 1.0f) * static_cast<float>(i) / Steps)));
    points.push_back(Engine::SplinePoint::At(pad + glm::vec3(-4.0f, 2.5f, 0.3f)));
    points.push_back(Engine::SplinePoint::At(pad));
    // The points were worked out from the pad's world position, so they are passed as world
    // coordinates although the spline itself is local.
    spline.SetPoints(std::move(points), Engine::SplineSpace::World);

    // Beside the model, not under it: the route's places are the world's, and the model grows.
    auto& heli = Child(model.transform().Parent()->gameObject(), "Helicopter", {0.4f, 3.55f, 0.0f});
    // Hull and rotor are separate children, so the blades can spin while the body holds still. The
    // nose points along +Z and the tail along -Z.
    auto& craft = Child(heli, "Body");
    Mesh hull;
    MeshBuilder::Append(hull, MeshBuilder::Sphere(0.6f, 10, 6, Red), Scaled(At({0.0f, 0.55f, 0.0f}), {1.0f, 0.9f, 1.5f}));
    MeshBuilder::Append(hull, MeshBuilder::Sphere(0.4f, 8, 6, Glass), At({0.0f, 0.65f, 0.45f}));
    Box(hull, {0.18f, 0.18f, 1.6f}, Red, {0.0f, 0.65f, -1.3f});
    Box(hull, {0.06f, 0.5f, 0.3f}, White, {0.0f, 0.85f, -2.05f});
    // The skids are 0.06 thick and centred at 0.03, so their undersides are at height 0 and the
    // craft stands on its own pivot.
    for (float x : {-0.45f, 0.45f}) Box(hull, {0.06f, 0.06f, 1.3f}, Dark, {x, 0.03f, 0.0f});
    Box(hull, {0.06f, 0.3f, 0.06f}, Dark, {0.0f, 1.15f, 0.0f});
    AddMesh(craft, std::move(hull), meshes);
    auto& rotor = Child(heli, "Rotor", {0.0f, 1.3f, 0.0f});
    Mesh blades;
    Box(blades, {3.4f, 0.04f, 0.2f}, Dark, {0.0f, 0.0f, 0.0f});
    Box(blades, {0.2f, 0.04f, 3.4f}, Dark, {0.0f, 0.0f, 0.0f});
    AddMesh(rotor, std::move(blades), meshes);
    auto& follower = heli.AddComponent<Engine::SplineFollower>();
    follower.SetSpline(&spline);
    follower.SetFollowSpeed(7.0f);
    follower.Follow = false;  // the first flight waits its delay on the pad
    auto& helicopter = heli.AddComponent<Helicopter>();
    helicopter._rotor = &rotor.transform();
    helicopter._follower = &follower;

    auto& view = model.AddComponent<PoliceStation>();
    view._building = &building;
    view._helicopter = &heli;
}

void BuildPizzeria(GameObject& model, Building& building, bool meshes) {
    Mesh body;
    const glm::vec4 wall{0.96f, 0.86f, 0.7f, 1.0f};
    Box(body, {W, 3.0f, W}, wall, {0.0f, 1.5f, 0.0f});
    // Six awning strips share the front, each W / 6 wide. Centres run from -5/12 W to +5/12 W, so
    // the outer strips end flush with the walls; even ones are red and odd ones white.
    for (int i = 0; i < 6; ++i)
        Box(body, {1.0f, 0.12f, W / 6.0f}, i % 2 ? White : Red, {-W * 0.5f - 0.45f, 2.4f, -W * 0.5f + W / 12.0f + W / 6.0f * i});
    Box(body, {0.06f, 1.1f, W * 0.6f}, Glass, {-W * 0.5f - 0.03f, 1.3f, 0.0f});
    Box(body, {W + 0.2f, 0.25f, W + 0.2f}, Shade(Red, 0.8f), {0.0f, 3.1f, 0.0f});
    // The chimney spans heights 3.1 to 4.7, and the smoke is placed at 4.8, just above its mouth.
    Box(body, {0.6f, 1.6f, 0.6f}, Shade(wall, 0.6f), {1.3f, 3.9f, 1.3f});
    // The sign board on the roof carries the pizza.
    Box(body, {0.2f, 1.0f, 0.2f}, Dark, {0.0f, 3.7f, 0.0f});
    AddMesh(model, std::move(body), meshes);

    auto& smoke = Plume(model, "Smoke", {1.3f, 4.8f, 1.3f}, {0.85f, 0.85f, 0.85f, 0.7f}, {0.65f, 0.65f, 0.65f, 0.6f}, 1.2f, 0.9f);
    // The smoke starts switched off, and the Pizzeria component below gets the object.
    smoke.SetActive(false);

    // The post under the pizza ends at 4.2, so a pie centred here rests on it. The whole pizza and
    // the slices share this point, so one can take the other's place.
    const glm::vec3 top{0.0f, 4.3f, 0.0f};
    auto& whole = Child(model, "PizzaWhole", top);
    Mesh pie;
    MeshBuilder::Append(pie, MeshBuilder::Cylinder(1.5f, 0.22f, 18, {0.86f, 0.6f, 0.3f, 1.0f}), At({0, 0, 0}));
    // The yellow disc is narrower and slightly higher than the crust: its top is at 0.14 against
    // 0.11, which leaves a crust ring 0.18 wide.
    MeshBuilder::Append(pie, MeshBuilder::Cylinder(1.32f, 0.24f, 18, Yellow), At({0, 0.02f, 0}));
    AddMesh(whole, std::move(pie), meshes);
    whole.transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});

    auto& parent = Child(model, "PizzaPieces", top);
    auto& pizzeria = model.AddComponent<Pizzeria>();
    pizzeria._building = &building;
    pizzeria._piecesParent = &parent;
    pizzeria._pizzaWhole = &whole;
    pizzeria._smoke = &smoke;
    constexpr int Slices = 6;
    for (int i = 0; i < Slices; ++i) {
        auto& holder = Child(parent, "Slice_" + std::to_string(i));
        // Each holder is turned by 60 degrees more than the last, and the piece inside keeps a
        // zero local pose. Along its own Z a piece therefore points outward from the middle of the
        // pizza.
        holder.transform().SetLocalEulerAngles({0.0f, 360.0f / Slices * static_cast<float>(i), 0.0f});
        auto& piece = Child(holder, "Piece");
        // A slice eaten from its tip: three bites, narrowing toward the middle.
        for (int b = 0; b < 3; ++b) {
            auto& bite = Child(piece, "Bite_" + std::to_string(b));
            // Bite centres are 0.35, 0.77 and 1.19 from the middle and widths 0.3, 0.72 and 1.14.
            // At 0.44 deep, neighbours overlap by 0.02, so no gap shows between them.
            const float r = 0.35f + 0.42f * static_cast<float>(b);
            const float wide = 0.3f + 0.42f * static_cast<float>(b);
            Mesh m;
            Box(m, {wide, 0.22f, 0.44f}, Yellow, {0.0f, 0.0f, r});
            // The outermost bite also gets the crust, which ends 1.53 from the middle, close to
            // the whole pie's radius of 1.5.
            if (b == 2) Box(m, {wide + 0.1f, 0.26f, 0.16f}, {0.86f, 0.6f, 0.3f, 1.0f}, {0.0f, 0.0f, r + 0.26f});
            MeshBuilder::Append(m, MeshBuilder::Cylinder(0.11f, 0.05f, 8, Red), At({0.0f, 0.13f, r}));
            AddMesh(bite, std::move(m), meshes);
        }
        pizzeria._pieces.push_back(&piece.transform());
    }
}

void BuildStadium(GameObject& model, Building& building, bool meshes, GameObject* football) {
    Mesh m;
    Box(m, {W, 0.1f, W * 0.8f}, Grass, {0.0f, 0.05f, 0.0f});
    Box(m, {0.06f, 0.02f, W * 0.8f}, White, {0.0f, 0.11f, 0.0f});
    // The centre circle is a white disc with a smaller grass disc on top. The green top is at
    // 0.125 against 0.115 for the white, which leaves a ring 0.07 wide.
    MeshBuilder::Append(m, MeshBuilder::Cylinder(0.45f, 0.02f, 16, White), At({0.0f, 0.105f, 0.0f}));
    MeshBuilder::Append(m, MeshBuilder::Cylinder(0.38f, 0.03f, 16, Grass), At({0.0f, 0.11f, 0.0f}));
    // The sign mirrors the stand to both long sides. Each row is 0.45 higher and 0.35 further out
    // than the one before, and the roof's underside at 1.625 clears the top row, which ends at
    // 1.375.
    for (float s : {-1.0f, 1.0f}) {
        for (int step = 0; step < 3; ++step)
            Box(m, {W, 0.45f, 0.35f}, step % 2 ? Shade(Red, 0.9f) : White,
                {0.0f, 0.25f + 0.45f * static_cast<float>(step), s * (W * 0.4f + 0.2f + 0.35f * static_cast<float>(step))});
        Box(m, {W + 0.4f, 0.15f, 1.4f}, Steel, {0.0f, 1.7f, s * (W * 0.4f + 0.75f)});
    }
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            // The masts stand 0.6 beyond the footprint's edge in Z, and their lamps overlap the
            // mast tops at 4.2.
            Box(m, {0.14f, 4.2f, 0.14f}, Steel, {x * W * 0.5f, 2.1f, z * (W * 0.5f + 0.6f)});
            Box(m, {0.6f, 0.4f, 0.2f}, Yellow, {x * W * 0.5f, 4.3f, z * (W * 0.5f + 0.6f)});
        }
    AddMesh(model, std::move(m), meshes);
    auto& view = model.AddComponent<Stadium>();
    view._building = &building;
    // The ball isn't built here; the caller's pointer is passed on as it is.
    view._football = football;
}

void BuildObservatory(GameObject& model, Building& building, bool meshes) {
    Mesh m;
    MeshBuilder::Append(m, MeshBuilder::Cylinder(1.9f, 2.8f, 20, White), At({0.4f, 1.4f, 0.0f}));
    // The dome is a full sphere centred on the drum's top edge. Its lower half is hidden inside
    // the drum, whose radius is 0.05 larger.
    MeshBuilder::Append(m, MeshBuilder::Sphere(1.85f, 20, 10, {0.8f, 0.82f, 0.86f, 1.0f}), At({0.4f, 2.8f, 0.0f}));
    Box(m, {0.5f, 1.5f, 0.3f}, Dark, {0.4f, 3.6f, -1.0f});
    // The drum's front is at 0.4 - 1.9 = -1.5, so the door at -1.52 shows just in front of it.
    Box(m, {0.06f, 1.4f, 0.9f}, {0.45f, 0.28f, 0.16f, 1.0f}, {-1.52f, 0.7f, 0.0f});
    MeshBuilder::Append(m, MeshBuilder::Cylinder(0.12f, 2.2f, 8, Steel), At({-1.2f, 1.1f, 1.6f}));
    AddMesh(model, std::move(m), meshes);
    // The dish on its mast sweeps the sky.
    auto& satellite = Child(model, "Satellite", {-1.2f, 2.3f, 1.6f});
    Mesh dish;
    // The cone is tilted by 60 degrees about X within the dish's mesh, so the satellite object can
    // turn about its upright axis with the tilt kept.
    MeshBuilder::Append(dish, MeshBuilder::Cone(0.9f, 0.35f, 16, White), Turned({0.0f, 0.35f, 0.25f}, {1, 0, 0}, -60.0f));
    Box(dish, {0.08f, 0.08f, 0.7f}, Steel, {0.0f, 0.55f, 0.3f});
    Box(dish, {0.3f, 0.3f, 0.3f}, Steel, {0.0f, 0.1f, 0.0f});
    AddMesh(satellite, std::move(dish), meshes);
    // The additive sparkles start at 4.6, just under the dome's top at 4.65.
    auto& sparkles = Plume(model, "Stars", {0.4f, 4.6f, 0.0f}, {0.7f, 0.85f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.8f, 1.0f}, 0.6f, 0.35f, true);
    auto& view = model.AddComponent<Observatory>();
    view._building = &building;
    view._satellite = &satellite.transform();
    view._particles = &sparkles;
}

void BuildPowerPlant(GameObject& model, Building& building, bool meshes) {
    Mesh m;
    const glm::vec4 concrete{0.78f, 0.77f, 0.74f, 1.0f};
    Box(m, {2.0f, 2.4f, W}, {0.66f, 0.7f, 0.76f, 1.0f}, {-1.0f, 1.2f, 0.0f});
    Box(m, {0.06f, 0.5f, W * 0.8f}, Yellow, {-2.03f, 1.9f, 0.0f});
    for (float z : {-1.0f, 1.0f}) {
        MeshBuilder::Append(m, MeshBuilder::Cylinder(1.05f, 3.6f, 16, concrete), At({1.0f, 1.8f, z}));
        // The rim ring is wider than the tower and reaches 3.65, a little above the tower's own
        // top at 3.6; the steam starts over it at 3.7.
        MeshBuilder::Append(m, MeshBuilder::Cylinder(1.15f, 0.3f, 16, Shade(concrete, 0.8f)), At({1.0f, 3.5f, z}));
    }
    MeshBuilder::Append(m, MeshBuilder::Cylinder(0.25f, 5.5f, 10, Red), At({-1.6f, 2.75f, 1.6f}));
    Box(m, {0.55f, 0.3f, 0.55f}, White, {-1.6f, 4.6f, 1.6f});
    AddMesh(model, std::move(m), meshes);
    // The three plumes hang under one parent, so switching that object switches them together.
    auto& steam = Child(model, "Steam");
    for (float z : {-1.0f, 1.0f})
        Plume(steam, "Tower", {1.0f, 3.7f, z}, {1.0f, 1.0f, 1.0f, 0.8f}, {0.85f, 0.87f, 0.9f, 0.7f}, 1.5f, 1.4f);
    Plume(steam, "Chimney", {-1.6f, 5.6f, 1.6f}, {0.6f, 0.6f, 0.62f, 0.7f}, {0.45f, 0.45f, 0.48f, 0.6f}, 1.2f, 0.8f);
    auto& view = model.AddComponent<PowerPlant>();
    view._building = &building;
    view._particles = &steam;
}

void BuildRocketStation(GameObject& model, Building& building, bool meshes) {
    Mesh m;
    Box(m, {W, 0.4f, W}, {0.55f, 0.56f, 0.58f, 1.0f}, {0.0f, 0.2f, 0.0f});
    // The yellow square ends at 0.445 and the rocket's object is placed at 0.45, so the rocket
    // stands on the marking.
    Box(m, {1.8f, 0.05f, 1.8f}, Yellow, {0.4f, 0.42f, 0.0f});
    // The gantry beside the rocket.
    for (float x : {-1.4f, -0.8f})
        for (float z : {-0.3f, 0.3f}) Box(m, {0.12f, 6.5f, 0.12f}, Red, {x, 3.6f, z});
    // Platforms sit at heights 1.4 to 6.4, inside the posts, which run from 0.35 to 6.85.
    for (int i = 1; i <= 6; ++i) Box(m, {0.8f, 0.08f, 0.8f}, Red, {-1.1f, 0.4f + static_cast<float>(i), 0.0f});
    // The arm reaches X 0.05, past the rocket's near side at -0.1, so it ends inside the hull with
    // no gap.
    Box(m, {0.9f, 0.08f, 0.1f}, Steel, {-0.4f, 5.0f, 0.0f});
    AddMesh(model, std::move(m), meshes);
    // The rocket is its own child, with fins and flame inside it, so it can move while pad and
    // gantry stay.
    auto& rocket = Child(model, "Rocket", {0.4f, 0.45f, 0.0f});
    Mesh r;
    MeshBuilder::Append(r, MeshBuilder::Cylinder(0.5f, 4.4f, 14, White), At({0.0f, 2.4f, 0.0f}));
    MeshBuilder::Append(r, MeshBuilder::Cone(0.5f, 1.3f, 14, Red), At({0.0f, 4.6f, 0.0f}));
    Box(r, {0.06f, 0.5f, 1.02f}, Dark, {0.0f, 3.3f, 0.0f});
    // The fin is first pushed 0.7 out along Z and then turned by the yaw, which gives four fins a
    // quarter turn apart. It spans 0.4 to 1.0 from the axis, so its root is sunk 0.1 into the body
    // of radius 0.5.
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        MeshBuilder::Append(r, MeshBuilder::Box({0.08f, 1.0f, 0.6f}, Red), At({0.0f, 0.6f, 0.0f}, yaw) * At({0.0f, 0.0f, 0.7f}));
    MeshBuilder::Append(r, MeshBuilder::Cylinder(0.3f, 0.3f, 10, Dark), At({0.0f, 0.05f, 0.0f}));
    AddMesh(rocket, std::move(r), meshes);
    // The rise of -2.5 makes the speeds negative, so the flame flows down from the rocket's foot.
    // It starts switched off.
    auto& flame = Plume(rocket, "Flame", {0.0f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.3f, 1.0f}, {1.0f, 0.4f, 0.1f, 1.0f}, -2.5f, 0.7f, true);
    flame.SetActive(false);
    auto& view = model.AddComponent<RocketStation>();
    view._building = &building;
    view._rocket = &rocket.transform();
    view._rocketParticles = &flame;
}

// A three-bladed propeller turning about its local Z.
GameObject& Propeller(GameObject& parent, const glm::vec3& at, float length, const glm::vec4& color, bool meshes, int blades = 3) {
    auto& propeller = Child(parent, "Propeller", at);
    Mesh p;
    MeshBuilder::Append(p, MeshBuilder::Sphere(0.18f, 8, 6, color), At({0, 0, 0}));
    // A blade is raised by half its length, so its root is at the hub, and then turned by its
    // share of the circle: 0, 120 and 240 degrees for three. With zero blades the loop doesn't run
    // and just the hub remains.
    for (int i = 0; i < blades; ++i)
        MeshBuilder::Append(p, MeshBuilder::Box({0.16f, length, 0.05f}, color),
                            Turned({0, 0, 0}, {0, 0, 1}, 360.0f / static_cast<float>(blades) * static_cast<float>(i)) *
                                At({0.0f, length * 0.5f, 0.0f}));
    AddMesh(propeller, std::move(p), meshes);
    return propeller;
}

void BuildWindmills(GameObject& model, Building& building, bool meshes) {
    Mesh ground;
    Box(ground, {W, 0.08f, W}, Shade(Grass, 1.1f), {0.0f, 0.04f, 0.0f});
    Box(ground, {1.0f, 0.8f, 0.7f}, Steel, {-1.4f, 0.4f, 1.4f});
    AddMesh(model, std::move(ground), meshes);
    const glm::vec3 places[] = {{-0.9f, 0.0f, -1.2f}, {1.0f, 0.0f, 0.2f}, {-0.6f, 0.0f, 1.5f}};
    int i = 0;
    for (const auto& place : places) {
        auto& mill = Child(model, "Turbine_" + std::to_string(i++), place);
        mill.transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});  // the rotor faces the track
        Mesh tower;
        MeshBuilder::Append(tower, MeshBuilder::Cylinder(0.12f, 6.0f, 8, White), At({0.0f, 3.0f, 0.0f}));
        // The housing spans -0.55 to 0.35 along the mill's Z, so the propeller at 0.4 turns clear
        // of its front.
        Box(tower, {0.35f, 0.35f, 0.9f}, White, {0.0f, 6.05f, -0.1f});
        AddMesh(mill, std::move(tower), meshes);
        auto& propeller = Propeller(mill, {0.0f, 6.05f, 0.4f}, 2.2f, White, meshes);
        // Each turbine carries its own Windmill with its own propeller, while one Windmills on the
        // model is given the building.
        mill.AddComponent<Windmill>()._propeller = &propeller.transform();
    }
    model.AddComponent<Windmills>()._building = &building;
}

void BuildFerrisWheel(GameObject& model, bool meshes) {
    Mesh m;
    // Four legs form two A-frames. A leg at X -0.9 leans 20 degrees inward, so its top lands near
    // X -0.11 at height 4.26, close to the axle at 4.2.
    for (float z : {-0.5f, 0.5f})
        for (float s : {-1.0f, 1.0f})
            MeshBuilder::Append(m, MeshBuilder::Box({0.14f, 4.6f, 0.14f}, Steel), Turned({s * 0.9f, 2.1f, z}, {0, 0, 1}, s * 20.0f));
    Box(m, {W, 0.1f, 2.0f}, {0.7f, 0.62f, 0.5f, 1.0f}, {0.0f, 0.05f, 0.0f});
    AddMesh(model, std::move(m), meshes);
    auto& wheel = Child(model, "Wheel", {0.0f, 4.2f, 0.0f});
    Mesh rim;
    constexpr int Spokes = 8;
    for (int i = 0; i < Spokes; ++i) {
        const float a = 360.0f / Spokes * static_cast<float>(i);
        MeshBuilder::Append(rim, MeshBuilder::Box({0.08f, 3.4f, 0.08f}, White), Turned({0, 0, 0}, {0, 0, 1}, a) * At({0, 1.7f, 0}));
        // Rim pieces are turned 22.5 degrees further than the spokes, half of the 45 degree
        // spacing, so each one sits midway between two spokes.
        MeshBuilder::Append(rim, MeshBuilder::Box({1.4f, 0.12f, 0.12f}, Red), Turned({0, 0, 0}, {0, 0, 1}, a + 22.5f) * At({0, 3.3f, 0}));
    }
    // The cylinder is laid along Z, and its length of 1.1 spans both leg frames at -0.5 and 0.5.
    MeshBuilder::Append(rim, MeshBuilder::Cylinder(0.25f, 1.1f, 10, Steel), Turned({0, 0, 0}, {1, 0, 0}, 90.0f));
    AddMesh(wheel, std::move(rim), meshes);
    const glm::vec4 cabins[] = {Yellow, {0.35f, 0.6f, 0.95f, 1.0f}, Red, {0.45f, 0.8f, 0.45f, 1.0f}};
    for (int i = 0; i < Spokes; ++i) {
        const float a = glm::radians(360.0f / Spokes * static_cast<float>(i));
        // Sine gives X and cosine gives Y, so cabin 0 is at the top and cabin 2 at (3.4, 0). The
        // radius equals the spoke length. Cabins are separate objects under the wheel and travel
        // round with it.
        auto& cabin = Child(wheel, "Cabin_" + std::to_string(i), {std::sin(a) * 3.4f, std::cos(a) * 3.4f, 0.0f});
        Mesh c;
        // The cabin's mesh hangs below its pivot, which lies on the spoke's end. Four colours
        // repeat over eight cabins, so opposite ones match.
        MeshBuilder::Append(c, MeshBuilder::Cylinder(0.4f, 0.55f, 10, cabins[i % 4]), At({0.0f, -0.45f, 0.0f}));
        MeshBuilder::Append(c, MeshBuilder::Cone(0.45f, 0.25f, 10, White), At({0.0f, -0.05f, 0.0f}));
        AddMesh(cabin, std::move(c), meshes);
    }
    auto& view = model.AddComponent<FerrisWheel>();
    view._wheel = &wheel.transform();
}

// The great wheel turns about its local X: it stands across the track's direction.
void BuildSpecialFerrisWheel(GameObject& slot, GameObject& model, bool meshes) {
    Mesh m;
    // These are the same inward-leaning legs as on the smaller wheel, but in the YZ plane. The leg
    // at Z 1 leans to about Z 0.08 at height 5.04, next to the axle at 5.0.
    for (float x : {-0.5f, 0.5f})
        for (float s : {-1.0f, 1.0f})
            MeshBuilder::Append(m, MeshBuilder::Box({0.16f, 5.4f, 0.16f}, White), Turned({x, 2.5f, s * 1.0f}, {1, 0, 0}, -s * 20.0f));
    Box(m, {2.0f, 0.1f, W}, Steel, {0.0f, 0.05f, 0.0f});
    AddMesh(model, std::move(m), meshes);
    auto& wheel = Child(model, "Wheel", {0.0f, 5.0f, 0.0f});
    Mesh rim;
    constexpr int Spokes = 12;
    for (int i = 0; i < Spokes; ++i) {
        const float a = 360.0f / Spokes * static_cast<float>(i);
        MeshBuilder::Append(rim, MeshBuilder::Box({0.06f, 4.4f, 0.06f}, White), Turned({0, 0, 0}, {1, 0, 0}, a) * At({0, 2.2f, 0}));
        // With 12 spokes the spacing is 30 degrees, so the extra 15 puts each rim bar between two
        // spokes.
        MeshBuilder::Append(rim, MeshBuilder::Box({0.1f, 0.1f, 1.2f}, White), Turned({0, 0, 0}, {1, 0, 0}, a + 15.0f) * At({0, 4.3f, 0}));
    }
    AddMesh(wheel, std::move(rim), meshes);
    for (int i = 0; i < Spokes; ++i) {
        const float a = glm::radians(360.0f / Spokes * static_cast<float>(i));
        // Y and Z follow the same turn about X as the spokes, so capsule i hangs at the tip of
        // spoke i, 4.4 from the axle.
        auto& cabin = Child(wheel, "Capsule_" + std::to_string(i), {0.0f, std::cos(a) * 4.4f, std::sin(a) * 4.4f});
        Mesh c;
        // Turned about Z, the capsule lies along X, parallel to the axle.
        MeshBuilder::Append(c, MeshBuilder::Capsule(0.3f, 0.9f, 8, 3, Glass), Turned({0, 0, 0}, {0, 0, 1}, 90.0f));
        AddMesh(cabin, std::move(c), meshes);
    }
    // The component goes on the slot, which also holds the Building, and not on the model as with
    // the smaller wheel.
    auto& view = slot.AddComponent<Special::FerrisWheel>();
    view._wheel = &wheel.transform();
}

void BuildSpecialWindmill(GameObject& slot, GameObject& model, bool meshes) {
    Mesh m;
    const glm::vec4 brick{0.6f, 0.36f, 0.26f, 1.0f};
    // The parts are stacked by height: base 0 to 1.2, dark body 1.2 to 3.8, cap from 3.8. The
    // sails' hub at 3.9 is level with the foot of the cap.
    MeshBuilder::Append(m, MeshBuilder::Cylinder(1.5f, 1.2f, 8, brick), At({0.0f, 0.6f, 0.0f}));
    MeshBuilder::Append(m, MeshBuilder::Cone(1.3f, 4.6f, 8, {0.3f, 0.3f, 0.32f, 1.0f}), At({0.0f, 1.2f, 0.0f}));
    MeshBuilder::Append(m, MeshBuilder::Cylinder(0.8f, 2.6f, 8, {0.3f, 0.3f, 0.32f, 1.0f}), At({0.0f, 2.5f, 0.0f}));
    MeshBuilder::Append(m, MeshBuilder::Cone(0.95f, 1.0f, 8, {0.45f, 0.26f, 0.18f, 1.0f}), At({0.0f, 3.8f, 0.0f}));
    Box(m, {0.06f, 1.0f, 0.7f}, White, {-1.51f, 0.55f, 0.0f});
    AddMesh(model, std::move(m), meshes);
    auto& sails = Child(model, "Sails", {-0.95f, 3.9f, 0.0f});
    sails.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // the sails face the track
    Mesh s;
    // Before the turn a sail is shifted 0.25 sideways, so it lies along one side of its spar, from
    // 0.2 to 2.8 out from the hub. The two crossing spars are 5.6 long and so end where the sails
    // do.
    for (int i = 0; i < 4; ++i)
        MeshBuilder::Append(s, MeshBuilder::Box({0.5f, 2.6f, 0.04f}, White),
                            Turned({0, 0, 0}, {0, 0, 1}, 90.0f * static_cast<float>(i)) * At({0.25f, 1.5f, 0.0f}));
    MeshBuilder::Append(s, MeshBuilder::Box({0.12f, 5.6f, 0.1f}, {0.45f, 0.26f, 0.18f, 1.0f}), At({0, 0, 0}));
    MeshBuilder::Append(s, MeshBuilder::Box({5.6f, 0.12f, 0.1f}, {0.45f, 0.26f, 0.18f, 1.0f}), At({0, 0, 0}));
    AddMesh(sails, std::move(s), meshes);
    slot.AddComponent<Special::Windmill>()._propeller = &sails.transform();
}

void BuildHooverDam(GameObject& slot, GameObject& model, bool meshes) {
    Mesh m;
    const glm::vec4 concrete{0.8f, 0.78f, 0.72f, 1.0f};
    Box(m, {1.2f, 4.0f, W + 0.6f}, concrete, {-0.4f, 2.0f, 0.0f});
    Box(m, {1.6f, 0.3f, W + 0.8f}, Shade(concrete, 0.85f), {-0.4f, 4.15f, 0.0f});
    // The ribs are centred slightly in front of the wall's face at X -1.0, so half of their depth
    // stands out.
    for (float z : {-1.2f, 0.0f, 1.2f}) Box(m, {0.2f, 3.4f, 0.35f}, Shade(concrete, 0.75f), {-1.05f, 1.8f, z});
    AddMesh(model, std::move(m), meshes);
    // The water box is centred on this object and fills heights 0 to 3.6, below the wall's top at
    // 4.0. In X it runs from 0.2 to 1.6, starting exactly at the wall's back face.
    auto& water = Child(model, "Water", {0.9f, 1.8f, 0.0f});
    Mesh w;
    Box(w, {1.4f, 3.6f, W + 0.4f}, {0.3f, 0.56f, 0.82f, 1.0f}, {0.0f, 0.0f, 0.0f});
    AddMesh(water, std::move(w), meshes);
    // The water starts hidden, and HooverDam on the slot is given the object.
    water.SetActive(false);
    slot.AddComponent<HooverDam>()._water = &water;
}

}  // namespace

// Just the first slot of a station gets a landmark: Pizzeria with slot 0 gives the pizzeria, with
// slot 1 a town house. Stations without a case here get town houses in slot 0 too.
PlotBuildingKind PlotBuildingBuilder::KindFor(Data::StationID station, int32_t slot) {
    if (slot != 0) return PlotBuildingKind::Town;
    switch (station) {
        case StationID::Police: return PlotBuildingKind::PoliceStation;
        case StationID::Pizzeria: return PlotBuildingKind::Pizzeria;
        case StationID::Stadium: return PlotBuildingKind::Stadium;
        case StationID::Observatory: return PlotBuildingKind::Observatory;
        case StationID::PowerPlant: return PlotBuildingKind::PowerPlant;
        case StationID::Spaceport: return PlotBuildingKind::RocketStation;
        case StationID::Windmills: return PlotBuildingKind::Windmills;
        case StationID::Aquapark: return PlotBuildingKind::FerrisWheel;
        case StationID::London: return PlotBuildingKind::SpecialFerrisWheel;
        case StationID::Amsterdam: return PlotBuildingKind::SpecialWindmill;
        case StationID::Waterfall: return PlotBuildingKind::HooverDam;
        default: return PlotBuildingKind::Town;
    }
}

// The town kind and colour matter for Town alone, and the football for Stadium alone; other kinds
// ignore them. Building::Init still has to run afterwards to hide the model and set up the sign.
void PlotBuildingBuilder::Build(GameObject& slot, PlotBuildingKind kind, int32_t townKind, const glm::vec4& color,
                                bool withMeshes, GameObject* football) {
    // The model hangs under the slot from the start, because the police station needs its parent
    // and its world position.
    auto& model = Child(slot, "Model");
    auto& sign = Child(slot, "ConstructionSign");
    AddMesh(sign, PlotMeshes::ConstructionSite(), withMeshes);
    // With this point set, widgets and the completion effect stand at 5.5 instead of the view's
    // fallback of 4 above the slot.
    auto& widget = Child(slot, "WidgetPoint", {0.0f, 5.5f, 0.0f});
    // The building first: the views look it up or listen to it when they wake.
    auto& building = slot.AddComponent<Building>();
    switch (kind) {
        case PlotBuildingKind::Town: AddMesh(model, PlotMeshes::Building(townKind, color), withMeshes); break;
        case PlotBuildingKind::PoliceStation: BuildPolice(model, building, withMeshes); break;
        case PlotBuildingKind::Pizzeria: BuildPizzeria(model, building, withMeshes); break;
        case PlotBuildingKind::Stadium: BuildStadium(model, building, withMeshes, football); break;
        case PlotBuildingKind::Observatory: BuildObservatory(model, building, withMeshes); break;
        case PlotBuildingKind::PowerPlant: BuildPowerPlant(model, building, withMeshes); break;
        case PlotBuildingKind::RocketStation: BuildRocketStation(model, building, withMeshes); break;
        case PlotBuildingKind::Windmills: BuildWindmills(model, building, withMeshes); break;
        // The wheels, the special windmill and the dam aren't handed the building, unlike the
        // landmarks above.
        case PlotBuildingKind::FerrisWheel: BuildFerrisWheel(model, withMeshes); break;
        case PlotBuildingKind::SpecialFerrisWheel: BuildSpecialFerrisWheel(slot, model, withMeshes); break;
        case PlotBuildingKind::SpecialWindmill: BuildSpecialWindmill(slot, model, withMeshes); break;
        case PlotBuildingKind::HooverDam: BuildHooverDam(slot, model, withMeshes); break;
    }
    auto& view = slot.AddComponent<BuildingView>();
    view.WidgetPoint = &widget.transform();
    // The view scales and switches this whole object, so everything under it grows and hides
    // together; the sign and the widget point are its siblings and are not affected.
    view._model = &model;
    view._constructionSign = &sign;
}

}  // namespace Game::Runtime::Gameplay::World
