// The automatic way at a junction: the first way on the quest's route wins; else the way toward
// the autopilot's target (here without a route on the graph: the way whose first node lies
// nearest to it, the earlier of two at the same distance, never a way without a node); else any.
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "train/junction/TrainJunctionChoice.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Game::Runtime::Gameplay::Train::TrainJunctionChoice;
using Game::Runtime::Gameplay::World::Node;
using Game::Runtime::Gameplay::World::PathViewData;

class JunctionChoice : public testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::UnloadAll();
        choice = &Engine::GameObject::Create("Train").AddComponent<TrainJunctionChoice>();
        target = &Engine::GameObject::Create("Target").AddComponent<TrainJunctionChoice>();
        target->transform().SetPosition({10.0f, 0.0f, 0.0f});
        nodes[0].point = {0.0f, 0.0f, 0.0f};
        nodes[1].point = {9.0f, 0.0f, 0.0f};
        nodes[2].point = {11.0f, 0.0f, 0.0f};
    }
    void TearDown() override { Engine::SceneManager::UnloadAll(); }
    PathViewData Way(int32_t to, const Node* node, bool quest = false) {
        PathViewData data;
        data.Bridge.to = to;
        data.Bridge.path = reinterpret_cast<Game::Runtime::Gameplay::World::JunctionSwitchPath*>(this);  // any non-null
        data.PathNode = node;
        data.IsQuestDirection = quest;
        return data;
    }

    TrainJunctionChoice* choice = nullptr;
    TrainJunctionChoice* target = nullptr;
    Node nodes[3];
};

TEST_F(JunctionChoice, TheQuestWayThenTheWayTowardTheTargetThenAnyWay) {
    struct Case {
        const char* what;
        std::vector<PathViewData> ways;
        bool withTarget;
        int32_t expected;
    };
    const std::vector<Case> cases{
        {"quest way wins over the target", {Way(1, &nodes[1]), Way(2, &nodes[0], true), Way(3, &nodes[2], true)}, true, 2},
        {"nearest first node to the target", {Way(1, &nodes[0]), Way(2, &nodes[2])}, true, 2},
        {"equal distances: the earlier way", {Way(1, &nodes[1]), Way(2, &nodes[2])}, true, 1},
        {"a way without a node never wins", {Way(1, nullptr), Way(2, &nodes[0])}, true, 2},
    };
    for (const auto& c : cases) {
        choice->SetIdleNavTarget(c.withTarget ? target : nullptr);
        EXPECT_EQ(choice->GetBestAutoPath(c.ways).Bridge.to, c.expected) << c.what;
    }
}

TEST_F(JunctionChoice, WithoutQuestOrTargetEveryWayIsTakenSometimes) {
    Engine::Random::Seed(3);
    choice->SetIdleNavTarget(nullptr);
    const std::vector<PathViewData> ways{Way(1, &nodes[0]), Way(2, &nodes[1]), Way(3, &nodes[2])};
    std::set<int32_t> taken;
    for (int i = 0; i < 60; ++i) taken.insert(choice->GetBestAutoPath(ways).Bridge.to);
    EXPECT_EQ(taken, (std::set<int32_t>{1, 2, 3}));
}

}  // namespace
