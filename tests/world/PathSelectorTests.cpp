/*
 * Checks the train flags of path selectors and the lookup of the next spline point for a follower.
 * The first test calls the trigger callbacks directly, with no physics step, and its checks build
 * on one another: flags left by one call are the starting state of the next. The second moves a
 * follower along a four-point line by setting its percent.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/rail/SplineExtension.h"
#include "world/rail/TrainPathAutoSelector.h"
#include "world/rail/TrainPathSelector.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Game::Runtime::Data::BranchType;
using Game::Runtime::Gameplay::World::JunctionSwitchPath;
using Game::Runtime::Gameplay::World::SplineExtension;
using Game::Runtime::Gameplay::World::TrainPathSelector;

namespace {

// Gives each test its own active scene and unloads it afterwards, so objects don't carry over
// between tests.
class PathSelectors : public testing::Test {
protected:
    void SetUp() override { Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Game")); }
    void TearDown() override { Engine::SceneManager::UnloadAll(); }

    // The place, the collider and the number of bridges are set before CompleteConstruction, so
    // the selector has them all when its construction finishes. Two bridges make a fork, one makes
    // a selector that only watches.
    TrainPathSelector& Selector(const char* name, size_t bridges, glm::vec3 at = glm::vec3(0.0f)) {
        auto& object = GameObject::Create(name, nullptr, true);
        object.transform().SetPosition(at);
        object.AddComponent<Engine::BoxCollider>();
        auto& selector = object.AddComponent<TrainPathSelector>();
        selector._bridges.resize(bridges);
        object.CompleteConstruction();
        return selector;
    }
    // The interactor sits on the parent and the collider on the child, so looking only at the
    // collider's own object finds no interactor.
    Engine::Collider& TrainCar() {
        auto& train = GameObject::Create("Train");
        train.AddComponent<Game::Runtime::Gameplay::Train::TrainWorldInteractor>();
        return GameObject::Create("Car", &train.transform()).AddComponent<Engine::BoxCollider>();
    }
};

}  // namespace

// A fork's selector takes the train and makes its linked selectors ignore it; a selector with one
// way only watches for the train to leave. Anything that is not the train changes nothing.
TEST_F(PathSelectors, KeepTheirTrainFlagsAsTheTrainPassesAndSteerNothing) {
    auto& fork = Selector("Fork", 2);
    auto& left = Selector("Left", 1, {-5.0f, 0.0f, 20.0f});
    auto& right = Selector("Right", 1, {5.0f, 0.0f, 20.0f});
    fork._linkedSelectors = {{BranchType::B, &left, {}}, {BranchType::C, &right, {}}};
    EXPECT_TRUE(fork.GetComponent<Engine::BoxCollider>()->IsTrigger);

    auto& stone = GameObject::Create("Stone").AddComponent<Engine::BoxCollider>();
    fork.OnTriggerEnter(stone);
    EXPECT_FALSE(fork.HasTrainInCollider);

    auto& car = TrainCar();
    fork.OnTriggerEnter(car);
    EXPECT_TRUE(fork.HasTrainInCollider);
    EXPECT_TRUE(left.IsTrainIgnore);
    EXPECT_TRUE(right.IsTrainIgnore);
    EXPECT_FALSE(fork.IsTrainIgnore);
    EXPECT_EQ(fork.GetActiveBridges().size(), 2u);

    // An ignoring selector that the train enters wakes its links without silencing them.
    fork.SetIgnoreTrainMode();
    // The fork was just told to ignore the train, and this link back to it lets the checks below
    // see that flag cleared when the train enters `left`.
    left._linkedSelectors = {{BranchType::A, &fork, {}}};
    left.OnTriggerEnter(car);
    EXPECT_TRUE(left.IsCheckTrainOnTriggerExit());
    EXPECT_FALSE(left.HasTrainInCollider);
    EXPECT_FALSE(fork.IsTrainIgnore);
    left.OnTriggerExit(car);
    EXPECT_FALSE(left.IsCheckTrainOnTriggerExit());

    fork.SelectPath(BranchType::C);
    EXPECT_FALSE(fork.HasTrainInCollider);
    EXPECT_EQ(fork.GetLinkedSelectorPositionByBridgeType(BranchType::C), glm::vec3(5.0f, 0.0f, 20.0f));
    // A branch with no link gives the zero vector, not an error.
    EXPECT_EQ(fork.GetLinkedSelectorPositionByBridgeType(BranchType::E), glm::vec3(0.0f));
    fork.SelectPath(BranchType::E);  // no such link: one warning, no crash

    // SelectPath has left the flag down, so it is raised by hand to show that the exit alone
    // clears it.
    fork.HasTrainInCollider = true;
    fork.OnTriggerExit(car);
    EXPECT_FALSE(fork.HasTrainInCollider);
}

// The next point is the percent times the point count rounded up, round the count.
TEST_F(PathSelectors, SplineExtensionNamesTheNextPointAhead) {
    auto& line = GameObject::Create("Line");
    auto& spline = line.AddComponent<Engine::SplineComputer>();
    spline.SetType(Engine::SplineType::Linear);
    spline.SetPoints({Engine::SplinePoint::At({0, 0, 0}), Engine::SplinePoint::At({0, 0, 10}),
                      Engine::SplinePoint::At({0, 0, 20}), Engine::SplinePoint::At({0, 0, 30})});
    auto& object = GameObject::Create("Follower");
    auto& follower = object.AddComponent<Engine::SplineFollower>();
    // Has to come before SetSpline, while the follower has no spline and the answer is -1.
    EXPECT_EQ(SplineExtension::GetNextPointIndex(follower), -1) << "on no spline";
    follower.SetSpline(&spline);
    struct Case { double percent; int index; };
    // With four points, 0.3 gives 1.2, rounded up to 2; 0.25 is exactly 1 and stays 1; 0.9 gives
    // 3.6, rounded up to 4, which wraps to 0.
    for (auto c : std::initializer_list<Case>{{0.0, 0}, {0.1, 1}, {0.25, 1}, {0.3, 2}, {0.9, 0}, {1.0, 0}}) {
        follower.SetPercent(c.percent);
        EXPECT_EQ(SplineExtension::GetNextPointIndex(follower), c.index) << c.percent;
        EXPECT_EQ(SplineExtension::GetNextPointPosition(follower), spline.GetPointPosition(c.index)) << c.percent;
        // The percentage returned belongs to the next point, not to the follower: at 0.9 it is
        // that of point 0.
        EXPECT_DOUBLE_EQ(SplineExtension::GetCurPathPercentage(follower), spline.GetPointPercent(c.index)) << c.percent;
    }
}
