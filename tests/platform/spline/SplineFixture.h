/*
 * Gives a spline test a new active scene, unloaded afterwards, and builds the splines it works on.
 * Both builders end in the overload that takes spline points, which returns a reference that is
 * good only while the created object lives, at the longest until teardown. The free helpers lay
 * out ring points and measure arc length from evaluated positions, so a length can be checked
 * without asking the spline for it.
 */
#pragma once
// A scene per test and small builders for splines.
#include "platform/core/Scene.h"
#include "platform/spline/SplineComputer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace SplineTest {

class SplineScene : public testing::Test {
protected:
    void SetUp() override { Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("SplineTest")); }
    void TearDown() override { Engine::SceneManager::UnloadAll(); }

    Engine::SplineComputer& MakeSpline(const std::vector<glm::vec3>& positions,
                                       Engine::SplineType type = Engine::SplineType::CatmullRom, bool closed = false,
                                       const std::string& name = "Spline") {
        std::vector<Engine::SplinePoint> points;
        for (auto& p : positions) points.push_back(Engine::SplinePoint::At(p));
        return MakeSpline(std::move(points), type, closed, name);
    }
    Engine::SplineComputer& MakeSpline(std::vector<Engine::SplinePoint> points, Engine::SplineType type, bool closed,
                                       const std::string& name = "Spline") {
        auto& spline = Engine::GameObject::Create(name).AddComponent<Engine::SplineComputer>();
        spline.SetType(type);
        spline.SetClosed(closed);
        spline.SetPoints(std::move(points));
        return spline;
    }
};

// Arc length between two percents measured on the geometry alone: a fine chord sum over
// evaluated positions, which stays true even if the percent mapping were off.
inline double ChordLength(const Engine::SplineComputer& spline, double from, double to, int steps = 400) {
    double sum = 0.0;
    glm::dvec3 prev(spline.EvaluatePosition(from));
    for (int i = 1; i <= steps; ++i) {
        // The percent is worked out from i each time, so rounding does not pile up: from 0.2 to
        // 0.6 in 400 steps, i = 100 asks at 0.3.
        const glm::dvec3 p(spline.EvaluatePosition(from + (to - from) * i / steps));
        sum += glm::length(p - prev);
        prev = p;
    }
    return sum;
}

inline std::vector<glm::vec3> CirclePoints(int count, float radius) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < count; ++i) {
        // The start point is not repeated at the end: a count of 4 gives 0, 90, 180 and 270
        // degrees, and the last arc exists only if the caller closes the spline.
        const float a = 6.2831853f * i / count;
        out.push_back({radius * std::cos(a), 0.0f, radius * std::sin(a)});
    }
    return out;
}

}  // namespace SplineTest
