#include "world/crossings/CrossingBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "world/build/MeshParts.h"
#include "world/crossings/RailwayCrossingController.h"
#include "world/stoplines/BaseStopLineController.h"
#include "world/stoplines/StopLineTrigger.h"
#include "world/triggers/TrainTrigger.h"

#include <memory>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using MeshParts::At;

const glm::vec4 PostGrey{0.35f, 0.36f, 0.4f, 1.0f};
const glm::vec4 White{0.96f, 0.96f, 0.94f, 1.0f};
const glm::vec4 Red{0.88f, 0.14f, 0.12f, 1.0f};

void AddMesh(GameObject& object, Mesh mesh) {
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Engine::Material{});
}

// An arm along local +X from its pivot, red and white bands, with a counterweight behind.
Mesh ArmMesh(float length) {
    Mesh mesh;
    const int bands = 7;
    const float band = length / bands;
    for (int i = 0; i < bands; ++i)
        MeshBuilder::Append(mesh, MeshBuilder::Box({band, 0.22f, 0.14f}, i % 2 ? White : Red),
                            At({band * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.6f, 0.4f, 0.3f}, PostGrey), At({-0.45f, 0.0f, 0.0f}));
    return mesh;
}

// The skirt of red and white rods under an arm: folded up against the arm while it stands,
// unfolded (its one shape at weight 1) to hang across the road while the arm is down.
void AddSkirt(GameObject& arm, float length) {
    constexpr float Folded = 0.06f;
    constexpr float Drop = 0.6f;
    Mesh mesh;
    int i = 0;
    for (float x = 0.4f; x < length - 0.1f; x += 0.35f, ++i)
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.05f, Folded, 0.05f}, i % 2 ? White : Red),
                            At({x, -0.11f - Folded * 0.5f, 0.0f}));
    Engine::SkinnedMeshRenderer::BlendShape unfold{"Unfold", {}};
    for (const auto& p : mesh.Positions) unfold.Offsets.push_back(p.y < -0.11f - Folded * 0.5f ? glm::vec3(0.0f, -Drop, 0.0f) : glm::vec3(0.0f));
    auto& skirt = GameObject::Create("Skirt", &arm.transform());
    skirt.AddComponent<Engine::SkinnedMeshRenderer>().SetMesh(std::move(mesh), {std::move(unfold)});
}

// A post with a crossbuck and two lamp housings facing the road both ways.
Mesh PostMesh() {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.12f, 3.0f, 8, White), At({0.0f, 1.5f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.5f, 0.9f, 0.5f}, PostGrey), At({0.0f, 0.45f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.0f, 0.5f, 0.22f}, {0.12f, 0.12f, 0.14f, 1.0f}), At({0.0f, 2.2f, 0.0f}));
    for (float yaw : {45.0f, -45.0f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({1.5f, 0.2f, 0.06f}, White), At({0.0f, 2.85f, 0.0f}, yaw));
    return mesh;
}

Mesh LampsMesh(const glm::vec4& color) {
    Mesh mesh;
    for (float x : {-0.27f, 0.27f})
        for (float z : {-0.13f, 0.13f}) MeshBuilder::Append(mesh, MeshBuilder::Box({0.26f, 0.26f, 0.05f}, color), At({x, 2.2f, z}));
    return mesh;
}

}  // namespace

void CrossingBuilder::Build(GameObject& object, RailwayCrossingController& crossing, bool withMeshes) {
    auto& greens = GameObject::Create("GreenLights", &object.transform());
    auto& reds = GameObject::Create("RedLights", &object.transform());
    crossing._greenLights = &greens;
    crossing._redLights = &reds;
    Mesh posts, redLamps, greenLamps;
    // One barrier on each side of the track, each for the cars coming from its side.
    for (float side : {1.0f, -1.0f}) {
        auto& post = GameObject::Create(side > 0 ? "PostEast" : "PostWest", &object.transform());
        post.transform().SetLocalPosition({side * 3.6f, 0.0f, -side * (RoadHalfWidth + 0.6f)});
        post.transform().SetLocalEulerAngles({0.0f, side > 0 ? -90.0f : 90.0f, 0.0f});
        auto& pivot = GameObject::Create("Barrier", &post.transform());
        pivot.transform().SetLocalPosition({0.35f, 1.05f, 0.0f});
        if (withMeshes) {
            const glm::mat4 at = post.transform().LocalMatrix();
            MeshBuilder::Append(posts, PostMesh(), at);
            MeshBuilder::Append(redLamps, LampsMesh({1.0f, 0.15f, 0.1f, 1.0f}), at);
            MeshBuilder::Append(greenLamps, LampsMesh({0.2f, 0.95f, 0.35f, 1.0f}), at);
            AddMesh(pivot, ArmMesh(2.0f * RoadHalfWidth + 0.2f));
            AddSkirt(pivot, 2.0f * RoadHalfWidth + 0.2f);
        }
        crossing._barriers.push_back({&pivot, RailwayCrossingController::BarrierMovementType::Angle, OpenAngle, ClosedAngle});
        if (auto* skirt = pivot.transform().Find("Skirt"))
            crossing._barriers.push_back(
                {&skirt->gameObject(), RailwayCrossingController::BarrierMovementType::BlendShape, 0.0f, 1.0f});
    }
    if (withMeshes) {
        AddMesh(GameObject::Create("Posts", &object.transform()), std::move(posts));
        AddMesh(reds, std::move(redLamps));
        AddMesh(greens, std::move(greenLamps));
    }

    crossing._moveDuration = BarrierMoveSeconds;
    auto& sensor = GameObject::Create("TrainTrigger", &object.transform());
    auto& trigger = sensor.AddComponent<TrainTrigger>();
    trigger.radius = TriggerRadius;
    trigger.waitForTrainInAdvance = true;
    trigger.waitRadius = TriggerAdvance;
    crossing._entityTrigger = &trigger;

    // Its right axis runs along the rails, so the line moves out toward the coming train.
    auto& line = GameObject::Create("StopLine", &object.transform());
    line.transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    auto& stopLine = line.AddComponent<SimpleStopLineController>();
    stopLine._stopLineType = StopLineType::RailwayCrossing;
    stopLine._centerOffset = StopLineDistance;
    // Before the crossing, on the side the train comes from.
    stopLine._isInvertDirection = true;
    stopLine._stopLineID = object.Name();
    StopLineTrigger::Build(line, withMeshes);
    crossing._stopLineController = &stopLine;
}

}  // namespace Game::Runtime::Gameplay::World
