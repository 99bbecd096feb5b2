/*
 * Turns each long enough road of the layout into a closed driving loop and hands it to one shared
 * TrafficManager. The loop's points come from the road's two ends alone. Once the spline is
 * finished, the level crossings are projected onto it, so that their percents are measured on the
 * loop the cars drive. With meshes on, the round pads under the turning circles are gathered into
 * a single mesh.
 */
#include "world/roads/TrafficBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineComputer.h"
#include "world/build/MeshParts.h"
#include "world/crossings/RailwayCrossingController.h"
#include "world/roads/TrafficManager.h"

#include <cmath>
#include <memory>

namespace Game::Runtime::Gameplay::World {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float RoadLift = 0.05f;

// Half a turning circle round `center`, from the side `right` of the heading `dir` to its other
// side, passing the far point.
void Turn(std::vector<glm::vec3>& points, const glm::vec3& center, const glm::vec3& dir, const glm::vec3& right) {
    const int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        // Eleven points in all: i = 0 lies at `right`, i = 5 straight ahead along `dir`, i = 10
        // opposite `right`.
        const float a = Pi * static_cast<float>(i) / steps;  // 0: right side, pi: left side
        points.push_back(center + (right * std::cos(a) + dir * std::sin(a)) * TrafficBuilder::TurnRadius);
    }
}

}  // namespace

std::vector<glm::vec3> TrafficBuilder::LoopPoints(const glm::vec3& start, const glm::vec3& end) {
    glm::vec3 dir = end - start;
    // The heading is level, so each turning circle lies flat at the height of its own road end and
    // the straights take up the slope.
    dir.y = 0.0f;
    const float length = glm::length(dir);
    // Ends at the same place on the map give no heading; +z stands in and avoids a division by
    // zero.
    dir = length > 0.0f ? dir / length : glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), dir));
    const glm::vec3 lift(0.0f, RoadLift, 0.0f);
    // For a level road along z from 0 to 40 the circle centres lie at z 6.5 and 33.5, and the
    // straights run between 9.5 and 30.5 at x 1.75 and -1.75.
    const glm::vec3 nearCenter = start + dir * (TurnRadius + 2.0f) + lift;
    const glm::vec3 farCenter = end - dir * (TurnRadius + 2.0f) + lift;
    std::vector<glm::vec3> points;
    // Out on the right-hand lane, round the far circle, back on the other lane, round the near one.
    points.push_back(nearCenter + right * LaneOffset + dir * 3.0f);
    points.push_back(farCenter + right * LaneOffset - dir * 3.0f);
    Turn(points, farCenter, dir, right);
    points.push_back(farCenter - right * LaneOffset - dir * 3.0f);
    points.push_back(nearCenter - right * LaneOffset + dir * 3.0f);
    // Both axes are negated so that the turn starts on the side of the returning lane and goes
    // round the same way as the far one.
    Turn(points, nearCenter, -dir, -right);
    points.pop_back();  // the loop closes on its first point
    return points;
}

void TrafficBuilder::Build(const WorldLayout& layout, Engine::GameObject& root,
                           const std::vector<RailwayCrossingController*>& crossings, bool withMeshes) {
    if (layout.Roads.empty()) return;
    auto& group = Engine::GameObject::Create("Traffic", &root.transform());
    auto& manager = group.AddComponent<TrafficManager>();
    Engine::Mesh pads;
    for (size_t r = 0; r < layout.Roads.size(); ++r) {
        const auto& road = layout.Roads[r];
        if (road.Points.size() < 2) continue;
        const glm::vec3 start = road.Points.front();
        const glm::vec3 end = road.Points.back();
        // The limit is 26 units: the centres are then 13 apart, which leaves 7 for the straights.
        // On a much shorter road the straights would run backwards.
        if (glm::distance(start, end) < 4.0f * TurnRadius + 8.0f) continue;
        auto& object = Engine::GameObject::Create("Road_" + std::to_string(r), &group.transform());
        auto& spline = object.AddComponent<Engine::SplineComputer>();
        spline.SetType(Engine::SplineType::Linear);
        std::vector<Engine::SplinePoint> points;
        for (auto& p : LoopPoints(start, end)) points.push_back(Engine::SplinePoint::At(p));
        spline.SetPoints(std::move(points), Engine::SplineSpace::World);
        // Closed before any projection below, so the crossing percents belong to the finished
        // loop.
        spline.SetClosed(true);

        TrafficManager::TrafficPath path;
        path.spline = &spline;
        // Each crossing of the road lies twice on the loop: once on the way out, once back.
        const double half = spline.Project(end, 0.0, 1.0).percent;
        // Both lists share the index c; a crossing on another road or one that was not built is
        // passed over.
        for (size_t c = 0; c < layout.Crossings.size() && c < crossings.size(); ++c) {
            if (layout.Crossings[c].Road != static_cast<int32_t>(r) || !crossings[c]) continue;
            const glm::vec3 at = layout.Crossings[c].Place.Position;
            // Each search is kept to its own half of the loop; over the whole loop both would find
            // the same lane.
            path.crossings.push_back({crossings[c], spline.Project(at, 0.0, half).percent});
            path.crossings.push_back({crossings[c], spline.Project(at, half, 1.0).percent});
        }
        manager._trafficPaths.push_back(std::move(path));

        if (withMeshes) {
            const glm::vec4 color = layout.Terrain.RoadColor;
            glm::vec3 dir = glm::normalize(end - start);
            for (const glm::vec3& c : {start + dir * (TurnRadius + 2.0f), end - dir * (TurnRadius + 2.0f)}) {
                // The pad reaches 2.6 beyond the driven circle, and the island on it ends 1.7
                // inside, which leaves a ring to drive on.
                Engine::MeshBuilder::Append(pads, Engine::MeshBuilder::Cylinder(TurnRadius + 2.6f, 0.06f, 20, color),
                                            MeshParts::At(c + glm::vec3(0.0f, 0.02f, 0.0f)));
                Engine::MeshBuilder::Append(pads, Engine::MeshBuilder::Cylinder(TurnRadius - 1.7f, 0.1f, 16,
                                                                                layout.Terrain.Accent),
                                            MeshParts::At(c + glm::vec3(0.0f, 0.05f, 0.0f)));
            }
        }
    }
    if (withMeshes && !pads.Empty())
        Engine::GameObject::Create("TurningCircles", &group.transform())
            .AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(std::move(pads)), Engine::Material{});
}

}  // namespace Game::Runtime::Gameplay::World
