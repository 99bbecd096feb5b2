// The depot drives the upgrade row from the train's stops in its shed: a stop opens it, rolling
// on closes it, a second stop within 5 m reopens it and one further on does not, and leaving the
// shed closes it and reports the passage.
#include "support/StationWorld.h"
#include "train/upgrades/IUpgradePanel.h"
#include "world/depot/IDepotLabel.h"
#include "world/depot/TrainUpgradeStation.h"
#include "world/triggers/TrainTrigger.h"

#include <gtest/gtest.h>

#include <string>

using namespace RailtripTest;
using Game::Runtime::Gameplay::Train::TrainUpgradeStation;
using Game::Runtime::Gameplay::World::TrainTrigger;

namespace {
// Logs changes of state, not calls: showing an already shown row or closing a hidden one adds no
// letter, so the depot may repeat a call every frame and "SCS" still means three real transitions.
struct FakePanel final : Game::Runtime::Gameplay::UpgradeSystem::IUpgradePanel {
    bool shown = false, atStation = false, idle = false;
    std::string log;
    // Ignores idle, unlike the two closing calls. An empty log in the idle test therefore proves
    // that the depot never asked for the row, not that the fake swallowed the request.
    void TryShowPanel() override {
        if (!shown) log += "S";
        shown = true;
    }
    void TryClosePanel() override {
        if (shown && !idle) log += "C";
        if (!idle) shown = false;
    }
    void HidePanel() override {
        if (shown && !idle) log += "H";
        if (!idle) shown = false;
    }
    void SetAtUpgradeStation(bool at) override { atStation = at; }
    bool IsButtonsShown() const override { return shown; }
    bool IsIdlePlacement() const override { return idle; }
    void TryShow() override {}
    void TryHide() override {}
    void HideForStationPopup() override {}
    void ShowAfterStationPopup() override {}
};

// Puts the trigger's centre at x = 50 with radius 4, so it reaches from 46 to 54. The trigger has
// to be assigned and constructed before Init and Show, and Show puts the depot in the open state
// that Hide later ends.
struct DepotWorld {
    DepotWorld() {
        auto& object = Engine::GameObject::Create("Depot_A");
        object.transform().SetPosition({50.0f, 0.0f, 0.0f});
        depot = &object.AddComponent<TrainUpgradeStation>();
        depot->_entityTrigger = &Engine::GameObject::Create("Entity", &object.transform()).AddComponent<TrainTrigger>();
        depot->_entityTrigger->radius = 4.0f;
        depot->_entityTrigger->Construct(world.interactor, nullptr);
        depot->Init(&panel, nullptr);
        depot->Show(false);
    }
    // One frame with the train's one car (12 m behind its front) as the trigger sees it.
    void Frame(bool held) {
        // Order matters here: the train is moved first, then sampled, and Detect runs before the
        // frame, so the depot's update works with this frame's position and moving flag.
        world.body.Moving = held;
        if (held) world.SetTrainX(world.TrainX() + StationWorld::Speed * 0.02f);
        TrainTrigger::TrainSample sample;
        sample.Front = world.body.FrontPosition();
        sample.FrontForward = {1, 0, 0};
        sample.Wagons = {{sample.Front, sample.Front - glm::vec3(12, 0, 0)}};
        sample.IsMoving = held;
        depot->_entityTrigger->Detect(sample);
        Engine::FrameLoop::RunFrame(0.02f);
    }
    // The target is a lower bound: the train may overshoot by up to one step, and no frame runs if
    // it is already there. The last frame still counts as moving, so a stop needs Stand
    // afterwards.
    void DriveTo(float x) {
        while (world.TrainX() < x) Frame(true);
    }
    void Stand(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) Frame(false);
    }

    StationWorld world;
    FakePanel panel;
    TrainUpgradeStation* depot = nullptr;
};
}  // namespace

TEST(Depot, TheRowShowsOnlyWhileTheTrainStandsInTheShed) {
    DepotWorld d;
    d.world.SetTrainX(20.0f);
    d.DriveTo(44.0f);  // the front (6 m ahead) is in the shed
    ASSERT_TRUE(d.depot->IsTrainInside());
    EXPECT_TRUE(d.panel.atStation);
    EXPECT_EQ(d.panel.log, "") << "passing through opens nothing";
    d.Stand(0.5f);
    EXPECT_EQ(d.panel.log, "S");
    d.DriveTo(47.0f);
    EXPECT_EQ(d.panel.log, "SC") << "rolling on closes it";
    d.Stand(0.5f);
    EXPECT_EQ(d.panel.log, "SCS") << "a stop 3 m on is the same stop";
    // With the front 6 m ahead, the car now spans about 47.5 to 59.5 and still crosses the
    // trigger. The row stays closed because of the 9.5 m from the first stop near 44, not because
    // the train left.
    d.DriveTo(53.5f);
    d.Stand(0.5f);
    EXPECT_EQ(d.panel.log, "SCSC") << "a stop more than 5 m from the first stays closed";
    EXPECT_FALSE(d.panel.shown);
    d.Stand(0.2f);
    d.DriveTo(80.0f);
    EXPECT_FALSE(d.depot->IsTrainInside());
    EXPECT_FALSE(d.panel.atStation);
}

TEST(Depot, InIdlePlacementItOnlyKeepsTheDepotFlagAndAClosedBranchReportsNothing) {
    DepotWorld d;
    d.panel.idle = true;
    d.world.SetTrainX(20.0f);
    d.DriveTo(44.0f);
    d.Stand(0.5f);
    EXPECT_EQ(d.panel.log, "");
    EXPECT_TRUE(d.panel.atStation);
    d.DriveTo(80.0f);
    EXPECT_FALSE(d.panel.atStation);

    // Hide closes the branch before idle is lifted, so the second run would open the row if the
    // closed state were ignored. The same drive and stop must now leave both flag and log
    // untouched.
    d.depot->Hide();
    d.panel.idle = false;
    d.world.SetTrainX(20.0f);
    d.DriveTo(44.0f);
    d.Stand(0.5f);
    EXPECT_FALSE(d.panel.atStation);
    EXPECT_EQ(d.panel.log, "");
}
