// The station's box test with its quick sphere bound must say exactly what the box says.
#include "platform/core/Scene.h"
#include "stations/StationTrainTrigger.h"

#include <gtest/gtest.h>

#include <random>

using Game::Runtime::Gameplay::Stations::StationTrainTrigger;

namespace {
// Gives the reference answer by exact arithmetic: the point goes into the box's own frame, which
// undoes its turn and scale, and each axis is compared with its half size. A point exactly on a
// face counts as inside.
bool InBox(const Engine::Transform& box, const glm::vec3& half, const glm::vec3& p) {
    const glm::vec3 local = box.InverseTransformPoint(p);
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}
}  // namespace

TEST(StationTrainTrigger, BoxTestAgreesWithTheExactBoxForTurnedAndScaledStations) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Trigger"));
    auto& holder = Engine::GameObject::Create("World");
    auto& station = Engine::GameObject::Create("Station", &holder.transform());
    const glm::vec3 half(3.0f, 5.0f, 12.0f);
    struct Case {
        glm::vec3 position, euler, holderScale;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{120, 0, -40}, {0, 37, 0}, {1, 1, 1}},
        {{-15, 2, 80}, {0, 200, 0}, {2, 2, 2}},
        {{5, 0, 5}, {10, 95, 0}, {0.5f, 1.5f, 3.0f}},
    };
    // One generator with a fixed seed runs through every case, so a failing point comes back on
    // the next run while each case still draws different points.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (auto& c : cases) {
        // The parent is scaled before the child is placed, since a later scale would move a
        // station that stands away from the origin.
        holder.transform().SetLocalScale(c.holderScale);
        station.transform().SetPosition(c.position);
        station.transform().SetEulerAngles(c.euler);
        const auto& toWorld = station.transform().LocalToWorldMatrix();
        int inside = 0;
        for (int i = 0; i < 4000; ++i) {
            // Points around the box out to twice its size, many of them near its faces and corners.
            glm::vec3 local(unit(rng), unit(rng), unit(rng));
            // Even draws reach 1.02 of the half size, odd ones twice it. A drawn x of 0.99 gives
            // 3.03 on an even draw, just past the face at 3.
            local *= half * (i % 2 ? 2.0f : 1.02f);
            const glm::vec3 world(toWorld * glm::vec4(local, 1.0f));
            const bool expected = InBox(station.transform(), half, world);
            inside += expected;
            ASSERT_EQ(StationTrainTrigger::BoxContains(station.transform(), half, world), expected)
                << "point " << local.x << " " << local.y << " " << local.z;
        }
        // About 94% of the even draws and an eighth of the odd ones fall inside, some 2130 of
        // 4000, so both limits leave wide room.
        EXPECT_GT(inside, 500);  // both answers were asked for
        EXPECT_LT(inside, 3500);
        // The box's half diagonal is about 13.3, at most 40 under the largest scale of 3, so a
        // point 1000 away is far outside in every case.
        EXPECT_FALSE(StationTrainTrigger::BoxContains(station.transform(), half, c.position + glm::vec3(1000, 0, 0)));
    }
    Engine::SceneManager::UnloadAll();
}
