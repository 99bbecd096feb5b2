// How a junction sets its two choices as the train runs into it.
#include "WorldFixture.h"

#include "platform/spline/Node.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "world/rail/JunctionSwitchPath.h"

namespace WorldTesting {
namespace {

using Game::Runtime::Gameplay::Train::TrainJunctionInteractor;

// The exit side runs in from the south; two ways leave northwards.
class JunctionTest : public WorldTest {
protected:
    // The order of AddConnection fixes the numbers used below: 0 is the exit rail, 1 west and 2
    // east. The exit rail joins with its end point and the ways with their start points, so all
    // three meet at the origin.
    void SetUp() override {
        WorldTest::SetUp();
        exitRail = &Rail("exit", {0, 0, -20}, {0, 0, 0});
        west = &Rail("west", {0, 0, 0}, {-20, 0, 20});
        east = &Rail("east", {0, 0, 0}, {20, 0, 20});
        auto& object = Engine::GameObject::Create("Junction");
        auto& node = object.AddComponent<Engine::Node>();
        node.AddConnection(*exitRail, 1);
        node.AddConnection(*west, 0);
        node.AddConnection(*east, 0);
        junction = &object.AddComponent<JunctionSwitchPath>();
        junction->exit = 0;
        junction->direction = {0, 0, 1};
        junction->bridges = {{PathDirectionType::NorthWest, 1, junction}, {PathDirectionType::NorthEast, 2, junction}};
        train = &Engine::GameObject::Create("Train").AddComponent<TrainJunctionInteractor>();
    }
    static Engine::SplineComputer& Rail(const std::string& name, glm::vec3 a, glm::vec3 b) {
        auto& spline = Engine::GameObject::Create(name).AddComponent<Engine::SplineComputer>();
        spline.SetType(Engine::SplineType::Linear);
        spline.SetPoints({Engine::SplinePoint::At(a), Engine::SplinePoint::At(b)});
        return spline;
    }
    // The interactor's heading and spline must be set before the call, because the junction
    // decides from them. The task is not awaited: a choice that is answered at once is settled on
    // return, a pending one needs frames.
    void Arrive(glm::vec3 forward, Engine::SplineComputer* on) {
        train->ForwardDirection = forward;
        train->CurrentSpline = on;
        junction->OnTrainEnter(*train).Forget();
    }
    Engine::SplineComputer* EntrySpline() { return junction->GetConnections().first.Spline(); }
    Engine::SplineComputer* ExitSpline() { return junction->GetConnections().second.Spline(); }

    Engine::SplineComputer *exitRail, *west, *east;
    JunctionSwitchPath* junction;
    TrainJunctionInteractor* train;
};

// SetUp supplies bridges to connections 1 and 2 only, so the bridge to 0 must have been added by
// the junction. Before any train arrives, both choices rest on the exit rail.
TEST_F(JunctionTest, WithoutABridgeForTheExitOneIsMade) {
    EXPECT_EQ(junction->ExitBridge().to, 0);
    EXPECT_EQ(junction->ExitBridge().path, junction);
    EXPECT_EQ(EntrySpline(), exitRail);
    EXPECT_EQ(ExitSpline(), exitRail);
}

TEST_F(JunctionTest, FromTheExitSideWithSeveralWaysTheTrainChooses) {
    // Picks the last offered way, which is east in the order of the bridges, so a junction that
    // simply took the first way would fail.
    train->ChooseWay = [](const std::vector<JunctionSwitchPath::Bridge>& ways) {
        return Engine::Async::FromResult(std::optional<size_t>(ways.size() - 1));
    };
    Arrive({0, 0, 1}, exitRail);
    EXPECT_EQ(train->SelectCount(), 1);
    EXPECT_EQ(EntrySpline(), exitRail);
    EXPECT_EQ(ExitSpline(), east);
    // After a reversal the same two ways stay chosen, entry and exit swapped.
    junction->SwapConnections();
    EXPECT_EQ(EntrySpline(), east);
    EXPECT_EQ(ExitSpline(), exitRail);
}

TEST_F(JunctionTest, FromAWayTheTrainGoesIntoTheExitSide) {
    // Backwards, perpendicular, or only just under 0.1 along the exit direction: from a way.
    for (glm::vec3 forward : {glm::vec3(0, 0, -1), glm::vec3(1, 0, 0), glm::vec3(0.995f, 0, 0.0999f)}) {
        // The third heading has a dot product of 0.0999 with the direction {0, 0, 1}, just below
        // the limit of 0.1. The select count runs across all three arrivals, so none of them may
        // ask.
        Arrive(forward, west);
        EXPECT_EQ(train->SelectCount(), 0);
        EXPECT_EQ(EntrySpline(), west);
        EXPECT_EQ(ExitSpline(), exitRail);
    }
}

TEST_F(JunctionTest, OneOpenWayIsTakenWithoutAsking) {
    east->gameObject().SetActive(false);
    // Tries both headings, since the single open way becomes entry and exit alike whichever side
    // the train comes from.
    for (glm::vec3 forward : {glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        Arrive(forward, forward.z > 0 ? exitRail : west);
        EXPECT_EQ(train->SelectCount(), 0);
        EXPECT_EQ(EntrySpline(), west);
        EXPECT_EQ(ExitSpline(), west);
    }
}

TEST_F(JunctionTest, WithNothingOpenTheJunctionKeepsItsSettingAndAsksNothing) {
    Arrive({0, 0, -1}, west);  // set: west -> exit
    // West and east are still active here. Closing the exit rail alone is enough to empty the list
    // of active bridges, and the earlier pair must survive the next arrival.
    exitRail->gameObject().SetActive(false);
    EXPECT_TRUE(junction->GetActiveBridges().empty());
    Arrive({0, 0, 1}, exitRail);
    EXPECT_EQ(train->SelectCount(), 0);
    EXPECT_EQ(EntrySpline(), west);
    EXPECT_EQ(ExitSpline(), exitRail);
}

TEST_F(JunctionTest, ASecondEntryWhileChoosingChangesNothing) {
    Engine::CompletionSource<std::optional<size_t>> answer;
    // The task stays pending until the result is set below, which holds the junction in the middle
    // of a choice. The lambda refers to the local source, so that source has to outlive the
    // selection.
    train->ChooseWay = [&answer](const std::vector<JunctionSwitchPath::Bridge>&) { return answer.Task(); };
    Arrive({0, 0, 1}, exitRail);
    EXPECT_TRUE(train->IsSelecting());
    Arrive({0, 0, 1}, exitRail);
    EXPECT_EQ(train->SelectCount(), 1);
    answer.TrySetResult(std::optional<size_t>(0));
    // The waiting choice resumes within frames, not necessarily inside TrySetResult. Index 0 then
    // selects west.
    Frames(2);
    EXPECT_FALSE(train->IsSelecting());
    EXPECT_EQ(ExitSpline(), west);
}

}  // namespace
}  // namespace WorldTesting
