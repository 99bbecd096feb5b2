// The 3D locations map's train: its wagons stand centred on a distance along the rail, evenly
// spaced, each turned to face the rail's sideways direction.
#include "flow/locations/LocationMapTrain.h"
#include "platform/core/GameObject.h"
#include "platform/spline/SplineComputer.h"
#include "support/RoutineScene.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using Game::Runtime::Systems::LocationMapTrain;

class LocationMapTrainTest : public testing::Test {
protected:
    void SetUp() override { TestSupport::StartRoutineScene("Game"); }
    void TearDown() override { TestSupport::EndRoutineScene(); }
};

TEST_F(LocationMapTrainTest, WagonsStandCentredOnTheDistanceAndFaceTheRailsSide) {
    auto& rail = Engine::GameObject::Create("Rail").AddComponent<Engine::SplineComputer>();
    rail.SetType(Engine::SplineType::Linear);
    rail.SetPoints({Engine::SplinePoint::At({0, 0, 0}), Engine::SplinePoint::At({20, 0, 0})});
    auto& train = Engine::GameObject::Create("MapTrain").AddComponent<LocationMapTrain>();
    train._spline = &rail;
    train._wagonOffsetDistance = 2.0f;
    for (int i = 0; i < 3; ++i) train._wagons.push_back(&Engine::GameObject::Create("Wagon").transform());

    struct Case {
        float distance;
        float x[3];
    };
    // The first wagon stops at the rail's start rather than running off it.
    for (const Case c : {Case{10.0f, {8.0f, 10.0f, 12.0f}}, Case{5.0f, {3.0f, 5.0f, 7.0f}}, Case{1.0f, {0.0f, 1.0f, 3.0f}}}) {
        train.SetPosition(c.distance);
        EXPECT_FLOAT_EQ(train.SplineDistance(), c.distance);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(train._wagons[i]->Position().x, c.x[i], 1e-3f) << c.distance << " wagon " << i;
    }
    const Engine::SplineSample sample = rail.Evaluate(0.5);
    const glm::vec3 facing = train._wagons[1]->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::dot(facing, sample.right), 1.0f, 1e-4f);
}

}  // namespace
