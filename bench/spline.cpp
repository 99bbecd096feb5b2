// Cost of the spline queries the train and the world make every frame.
#include "platform/core/Scene.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

using namespace Engine;

namespace {
// A 500 m curvy line of 21 points, as long as the longest rail pieces of a location.
SplineComputer& MakeRail(const char* name, glm::vec3 origin = {0, 0, 0}, SplineType type = SplineType::CatmullRom) {
    if (!SceneManager::ActiveScene()) SceneManager::SetActiveScene(&SceneManager::CreateScene("Bench"));
    std::vector<SplinePoint> points;
    for (int i = 0; i <= 20; ++i) {
        const float z = 25.0f * i;
        points.push_back(SplinePoint::At(origin + glm::vec3(20.0f * std::sin(z / 20.0f), 0.0f, z)));
    }
    auto& spline = GameObject::Create(name).AddComponent<SplineComputer>();
    spline.SetType(type);
    spline.SetPoints(std::move(points));
    spline.Rebuild();
    return spline;
}

void BM_Evaluate(benchmark::State& state) {
    auto& rail = MakeRail("EvaluateRail");
    SplineSample sample;
    double p = 0.0;
    for (auto _ : state) {
        rail.Evaluate(p, sample);
        benchmark::DoNotOptimize(sample);
        p += 0.000731;
        if (p > 1.0) p -= 1.0;
    }
    SceneManager::UnloadAll();
}
BENCHMARK(BM_Evaluate);

// The rails and roads of a location are straight pieces; a car or wagon asks a little further on
// each frame (about 10 m/s at 60 frames a second).
void BM_EvaluateStraightPieces(benchmark::State& state) {
    auto& rail = MakeRail("StraightRail", {0, 0, 0}, SplineType::Linear);
    const double step = (10.0 / 60.0) / rail.Length();
    SplineSample sample;
    double p = 0.0;
    for (auto _ : state) {
        rail.Evaluate(p, sample);
        benchmark::DoNotOptimize(sample);
        p += step;
        if (p > 1.0) p -= 1.0;
    }
    SceneManager::UnloadAll();
}
BENCHMARK(BM_EvaluateStraightPieces);

// Twenty cars spread along one straight road, each a little further on every frame: with their
// own table places (as the lanes ask) against the spline's one shared place.
void EvaluateCarsAlongOneRoad(benchmark::State& state, bool ownPlaces) {
    auto& road = MakeRail("Road", {0, 0, 0}, SplineType::Linear);
    const double step = (10.0 / 60.0) / road.Length();
    constexpr int Cars = 20;
    double percents[Cars];
    size_t cursors[Cars] = {};
    for (int i = 0; i < Cars; ++i) percents[i] = static_cast<double>(i) / Cars;
    SplineSample sample;
    for (auto _ : state) {
        for (int i = 0; i < Cars; ++i) {
            if (ownPlaces)
                road.Evaluate(percents[i], sample, cursors[i]);
            else
                road.Evaluate(percents[i], sample);
            benchmark::DoNotOptimize(sample);
            percents[i] += step;
            if (percents[i] > 1.0) percents[i] -= 1.0;
        }
    }
    SceneManager::UnloadAll();
}
void BM_EvaluateCarsAlongOneRoad(benchmark::State& state) { EvaluateCarsAlongOneRoad(state, true); }
BENCHMARK(BM_EvaluateCarsAlongOneRoad);
void BM_EvaluateCarsAlongOneRoadSharedPlace(benchmark::State& state) { EvaluateCarsAlongOneRoad(state, false); }
BENCHMARK(BM_EvaluateCarsAlongOneRoadSharedPlace);

void BM_TravelShort(benchmark::State& state) {
    auto& rail = MakeRail("TravelRail");
    double p = 0.1;
    for (auto _ : state) {
        const SplineTravel t = rail.Travel(p, 0.4, SplineDirection::Forward);
        benchmark::DoNotOptimize(t);
        p = t.percent > 0.9 ? 0.1 : t.percent;
    }
    SceneManager::UnloadAll();
}
BENCHMARK(BM_TravelShort);

// One follower step, placed and re-sampled, half of them crossing a junction onto the next line.
void BM_FollowerMoveAcrossNode(benchmark::State& state) {
    auto& a = MakeRail("A");
    auto& b = MakeRail("B", a.GetPointPosition(a.PointCount() - 1));
    auto& nodeObject = GameObject::Create("Junction");
    nodeObject.transform().SetPosition(a.GetPointPosition(a.PointCount() - 1));
    auto& node = nodeObject.AddComponent<Node>();
    node.AddConnection(a, a.PointCount() - 1);
    node.AddConnection(b, 0);
    auto& follower = GameObject::Create("Train").AddComponent<SplineFollower>();
    follower.AutoUpdate = false;
    follower.SetNodeSwitch([&](Node&, const Node::Connection& arrived) -> std::optional<Node::Connection> {
        for (auto& c : node.GetConnections())
            if (!(c == arrived)) return c;
        return std::nullopt;
    });
    const double start = 1.0 - 0.5 / a.Length();
    for (auto _ : state) {
        follower.SetSpline(&a);
        follower.SetDirection(SplineDirection::Forward);
        follower.SetPercent(start);
        follower.Move(1.0);  // 0.5 m on A, the node, 0.5 m on B
        benchmark::DoNotOptimize(follower.GetPercent());
    }
    SceneManager::UnloadAll();
}
BENCHMARK(BM_FollowerMoveAcrossNode);

void BM_FollowerMoveShort(benchmark::State& state) {
    auto& a = MakeRail("A");
    auto& follower = GameObject::Create("Train").AddComponent<SplineFollower>();
    follower.AutoUpdate = false;
    follower.SetSpline(&a);
    follower.SetPercent(0.1);
    for (auto _ : state) {
        follower.Move(0.4);
        if (follower.GetPercent() > 0.9) follower.SetPercent(0.1);
    }
    SceneManager::UnloadAll();
}
BENCHMARK(BM_FollowerMoveShort);

void BM_Project(benchmark::State& state) {
    auto& rail = MakeRail("ProjectRail");
    float z = 0.0f;
    for (auto _ : state) {
        const SplineSample s = rail.Project({5.0f, 1.0f, z});
        benchmark::DoNotOptimize(s);
        z += 3.7f;
        if (z > 500.0f) z -= 500.0f;
    }
    SceneManager::UnloadAll();
}
BENCHMARK(BM_Project);
}  // namespace
