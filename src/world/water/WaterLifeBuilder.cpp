/*
 * Fills a layout's waters with life: each water of two or more points gets a boat on a
 * there-and-back route, and those no wider than RiverWidth also get piranhas. Build finds where
 * the rails pass nearest to the river, spaces the fish around that place and puts a trigger there
 * that acts on the same fish. The objects hang under one group, and the components are linked by
 * plain pointers. With withMeshes false the same objects and behaviour are made, only without
 * renderers.
 */
#include "world/water/WaterLifeBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "world/build/MeshParts.h"
#include "world/decorations/PiranhaIncreaseJumpChanceTrigger.h"
#include "world/triggers/TrainTrigger.h"
#include "world/water/Boat.h"
#include "world/water/PiranhaController.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <memory>
#include <optional>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using MeshParts::At;

void AddMesh(GameObject& object, Mesh mesh) {
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Engine::Material{});
}

constexpr float FishScale = 2.4f;

Mesh FishMesh() {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.32f, 0.38f, 0.7f}, {0.42f, 0.48f, 0.46f, 1.0f}), At({0.0f, 0.05f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.3f, 0.14f, 0.5f}, {0.86f, 0.25f, 0.18f, 1.0f}), At({0.0f, -0.14f, 0.05f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.06f, 0.34f, 0.26f}, {0.35f, 0.4f, 0.38f, 1.0f}), At({0.0f, 0.05f, -0.45f}));
    for (float x : {-0.17f, 0.17f}) MeshBuilder::Append(mesh, MeshBuilder::Box({0.04f, 0.07f, 0.07f}, {0.95f, 0.9f, 0.2f, 1.0f}), At({x, 0.12f, 0.26f}));
    // A cartoon fish, big enough to see leap from the map camera.
    Mesh scaled;
    // Scaling the finished mesh keeps its pieces in proportion: the 0.7 long body becomes 1.68.
    MeshBuilder::Append(scaled, mesh, glm::scale(glm::mat4(1.0f), glm::vec3(FishScale)));
    return scaled;
}

Mesh BoatMesh() {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.8f, 0.7f, 4.4f}, {0.92f, 0.92f, 0.9f, 1.0f}), At({0.0f, 0.25f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.9f, 0.2f, 4.5f}, {0.2f, 0.35f, 0.7f, 1.0f}), At({0.0f, -0.05f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.2f, 0.8f, 1.4f}, {0.85f, 0.3f, 0.2f, 1.0f}), At({0.0f, 1.0f, -0.6f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.0f, 0.3f, 1.0f}, {0.25f, 0.35f, 0.45f, 1.0f}), At({0.0f, 1.25f, -0.6f}));
    return mesh;
}

glm::vec3 Along(const std::vector<glm::vec3>& points, float share, glm::vec3& tangent) {
    const float f = share * static_cast<float>(points.size() - 1);
    const size_t i = std::min(points.size() - 2, static_cast<size_t>(f));
    tangent = points[i + 1] - points[i];
    tangent.y = 0.0f;
    // A flat unit vector even for a vertical or empty segment, so the callers' cross product with
    // the up axis is never zero.
    tangent = glm::dot(tangent, tangent) > 1e-6f ? glm::normalize(tangent) : glm::vec3(1, 0, 0);
    return glm::mix(points[i], points[i + 1], f - static_cast<float>(i));
}

// Where the line runs closest to a river: the rail point and the share of the river's length
// beside it; none without rails.
struct Closest {
    glm::vec3 RailPoint{0.0f};
    float RiverShare = 0.5f;
    float Distance = 0.0f;
};

std::optional<Closest> ClosestApproach(const WorldLayout& layout, const std::vector<glm::vec3>& river) {
    std::optional<Closest> best;
    for (const auto& spline : layout.Splines)
        for (size_t i = 0; i + 1 < spline.Points.size(); ++i) {
            const glm::vec3 a = spline.Points[i], b = spline.Points[i + 1];
            // Long segments are sampled about every 4 units: one of 10 gets 2 steps of 5, and one
            // shorter than 8 just its two ends.
            const int steps = std::max(1, static_cast<int>(glm::distance(a, b) / 4.0f));
            for (int k = 0; k <= steps; ++k) {
                const glm::vec3 p = glm::mix(a, b, static_cast<float>(k) / static_cast<float>(steps));
                for (size_t j = 0; j < river.size(); ++j) {
                    // Height is left out, so a bridge high above the water still counts as close.
                    // Only the river's own points are measured, and the share is by point number,
                    // as Along expects.
                    const float d = glm::distance(glm::vec2(p.x, p.z), glm::vec2(river[j].x, river[j].z));
                    if (!best || d < best->Distance)
                        best = Closest{p, static_cast<float>(j) / static_cast<float>(river.size() - 1), d};
                }
            }
        }
    return best;
}

}  // namespace

void WaterLifeBuilder::Build(const WorldLayout& layout, GameObject& root, bool withMeshes) {
    if (layout.Waters.empty()) return;
    auto& group = GameObject::Create("WaterLife", &root.transform());
    for (size_t w = 0; w < layout.Waters.size(); ++w) {
        const auto& water = layout.Waters[w];
        // With a single point Along has no segment to work on and ClosestApproach would divide by
        // zero.
        if (water.Points.size() < 2) continue;
        const bool river = water.Width <= RiverWidth;
        if (river) {
            // The fish gather where the line runs closest, so a passing train sees them leap.
            const auto closest = ClosestApproach(layout, water.Points);
            // Without rails the fish gather mid-river and no trigger is made.
            const float middle = closest ? closest->RiverShare : 0.5f;
            std::vector<PiranhaController*> fishes;
            for (int k = 0; k < PiranhasPerRiver; ++k) {
                glm::vec3 t;
                // The fish spread to both sides of the middle: with three of them, k - 1 gives -1,
                // 0 and 1 spacings. The clamp keeps them off the very ends of the river.
                const float share = std::clamp(middle + FishSpacing * static_cast<float>(k - PiranhasPerRiver / 2), 0.02f, 0.98f);
                const glm::vec3 c = Along(water.Points, share, t);
                const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0, 1, 0), t));
                auto& fish = GameObject::Create("Piranha", &group.transform());
                auto& piranha = fish.AddComponent<PiranhaController>();
                for (float side : {-1.0f, 1.0f})
                    for (float along : {-3.0f, 0.0f, 3.0f}) {
                        auto& point = GameObject::Create("BankPoint", &group.transform());
                        // Three spots by each bank, 1.5 in from the edge: a width of 12 puts them
                        // 4.5 from the centre line. They hang under the group, not the fish, so
                        // they stay put while it swims.
                        point.transform().SetPosition(c + across * side * (water.Width * 0.5f - 1.5f) + t * along);
                        (side < 0 ? piranha._leftPoints : piranha._rightPoints).push_back(&point.transform());
                    }
                // Matches the default _startBank, Left.
                fish.transform().SetPosition(piranha._leftPoints.front()->Position());
                auto& model = GameObject::Create("Model", &fish.transform());
                piranha._model = &model.transform();
                // Under the group as well, so the ring stays where the fish left the water.
                auto& splash = GameObject::Create("Splash", &group.transform());
                piranha._splash = &splash.transform();
                if (withMeshes) {
                    AddMesh(model, FishMesh());
                    AddMesh(splash, MeshBuilder::Cylinder(0.6f * FishScale, 0.05f, 12, {0.92f, 0.97f, 1.0f, 1.0f}));
                }
                splash.SetActive(false);
                fishes.push_back(&piranha);
            }
            // Where the line runs closest to the river, a passing train stirs the fish up.
            if (closest) {
                auto& object = GameObject::Create("PiranhaTrigger_" + std::to_string(w), &group.transform());
                object.transform().SetPosition(closest->RailPoint);
                auto& trainTrigger = object.AddComponent<TrainTrigger>();
                trainTrigger.radius = PiranhaTriggerReach;
                auto& trigger = object.AddComponent<PiranhaIncreaseJumpChanceTrigger>();
                trigger._trainTrigger = &trainTrigger;
                trigger._piranhas = fishes;
            }
        }
        // A boat sails up the river on one side and down on the other.
        auto& route = GameObject::Create("BoatRoute_" + std::to_string(w), &group.transform());
        auto& spline = route.AddComponent<Engine::SplineComputer>();
        spline.SetType(Engine::SplineType::Linear);
        std::vector<Engine::SplinePoint> points;
        // A quarter of the width from the centre line, at most 6: a width of 12 gives 3, one of 40
        // gives 6.
        const float offset = std::min(water.Width * 0.25f, 6.0f);
        for (size_t i = 0; i < water.Points.size(); ++i) {
            glm::vec3 t;
            Along(water.Points, static_cast<float>(i) / static_cast<float>(water.Points.size() - 1), t);
            points.push_back(Engine::SplinePoint::At(water.Points[i] + glm::normalize(glm::cross(glm::vec3(0, 1, 0), t)) * offset));
        }
        // Back along the other side in reverse, so the route ends level with its start, twice the
        // offset away, and Boat's restart carries the boat across.
        for (size_t i = water.Points.size(); i-- > 0;) {
            glm::vec3 t;
            Along(water.Points, static_cast<float>(i) / static_cast<float>(water.Points.size() - 1), t);
            points.push_back(Engine::SplinePoint::At(water.Points[i] - glm::normalize(glm::cross(glm::vec3(0, 1, 0), t)) * offset));
        }
        spline.SetPoints(std::move(points), Engine::SplineSpace::World);
        auto& boatObject = GameObject::Create("Boat", &group.transform());
        auto& follower = boatObject.AddComponent<Engine::SplineFollower>();
        follower.SetSpline(&spline);
        follower.SetFollowSpeed(3.0f);
        auto& boat = boatObject.AddComponent<Boat>();
        boat._follower = &follower;
        // A child of its own, because Boat rolls the model while the follower moves the parent.
        auto& model = GameObject::Create("Model", &boatObject.transform());
        boat._model = &model.transform();
        if (withMeshes) AddMesh(model, BoatMesh());
    }
}

}  // namespace Game::Runtime::Gameplay::World
