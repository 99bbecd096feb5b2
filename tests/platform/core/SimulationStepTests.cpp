// Windowed play steps the simulation in whole steps apart from the display: a frame draws what
// moved in the last step blended by the share of the next step already due, and the simulation
// never sees a blended pose.
#include "platform/core/FrameLoop.h"
#include "platform/core/PoseInterpolation.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {

// One metre along x and a quarter turn about y each step.
struct Mover : Component {
    int steps = 0;
    void Update() override {
        ++steps;
        transform().SetPositionAndRotation(glm::vec3(static_cast<float>(steps), 0.0f, 0.0f),
                                           glm::angleAxis(glm::radians(90.0f * static_cast<float>(steps)), glm::vec3(0, 1, 0)));
    }
};

struct Action : Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (auto run = std::exchange(onUpdate, nullptr)) run();
    }
};

float Yaw(const Transform& t) {
    const glm::vec3 f = t.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

class SimulationSteps : public testing::Test {
public:
    static constexpr float Step = 0.125f;  // exact in binary, so the fractions below are too
    void SetUp() override {
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Steps"));
        FrameLoop::SetSimulationStep(Step);
    }
    void TearDown() override {
        FrameLoop::SetSimulationStep(0.0f);
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
        Time::Reset();
    }
};

TEST_F(SimulationSteps, AMovedTransformIsDrawnBlendedAndSimulatedWhole) {
    auto& mover = GameObject::Create("Mover").AddComponent<Mover>();
    const Transform& t = mover.transform();
    float drawnX = -1.0f, drawnYaw = 0.0f, drawDelta = 0.0f, stepDelta = 0.0f;
    bool simulationSawABlend = false;
    FrameLoop::AddHook(FramePhase::Render, [&] {
        drawnX = t.Position().x;
        drawnYaw = Yaw(t);
        drawDelta = Time::UnscaledDeltaTime();
    });
    FrameLoop::AddHook(FramePhase::LateUpdate, [&] {
        stepDelta = Time::DeltaTime();
        simulationSawABlend |= t.Position().x != static_cast<float>(mover.steps);
    });

    struct Case { float frame; int steps; float drawnX; float drawnYaw; };
    for (const Case c : std::initializer_list<Case>{
             {0.125f, 1, 0.0f, 0.0f},      // one step due, nothing of the next: the pose before it
             {0.0625f, 1, 0.5f, 45.0f},    // no step: half of the way to the current pose
             {0.03125f, 1, 0.75f, 67.5f},
             {0.09375f, 2, 1.5f, 135.0f},  // a step and half of the next
             {0.25f, 4, 3.5f, -45.0f},     // two steps in one frame (315 degrees)
         }) {
        FrameLoop::RunFrame(c.frame);
        EXPECT_EQ(mover.steps, c.steps) << c.frame;
        EXPECT_NEAR(drawnX, c.drawnX, 1e-5f) << c.frame;
        EXPECT_NEAR(drawnYaw, c.drawnYaw, 1e-3f) << c.frame;
        EXPECT_EQ(drawDelta, c.frame);
        // Between frames the transform holds the simulated pose, to the bit.
        EXPECT_EQ(t.Position().x, static_cast<float>(c.steps));
    }
    EXPECT_EQ(stepDelta, Step);
    EXPECT_FALSE(simulationSawABlend);
}

TEST_F(SimulationSteps, WhatAppearsInAStepIsDrawnWhereItIs) {
    auto& hidden = GameObject::Create("Pooled");
    hidden.transform().SetPosition({-40.0f, 0.0f, 0.0f});
    hidden.SetActive(false);
    auto& other = GameObject::Create("OtherParent");
    other.transform().SetPosition({0.0f, 0.0f, 100.0f});
    auto& moved = GameObject::Create("Moved");
    moved.transform().SetPosition({-40.0f, 0.0f, 0.0f});
    GameObject* made = nullptr;
    auto& action = GameObject::Create("Action").AddComponent<Action>();
    FrameLoop::RunFrame(Step);
    action.onUpdate = [&] {
        made = &GameObject::Create("Made");
        made->transform().SetPosition({5.0f, 0.0f, 0.0f});
        hidden.SetActive(true);  // taken from a pool and put in its place
        hidden.transform().SetPosition({7.0f, 0.0f, 0.0f});
        moved.transform().SetParent(&other.transform());
        moved.transform().SetLocalPosition({9.0f, 0.0f, 0.0f});
    };
    glm::vec3 drawnMade{0.0f}, drawnHidden{0.0f}, drawnMoved{0.0f};
    FrameLoop::AddHook(FramePhase::Render, [&] {
        if (made) drawnMade = made->transform().Position();
        drawnHidden = hidden.transform().Position();
        drawnMoved = moved.transform().Position();
    });
    FrameLoop::RunFrame(Step * 1.5f);
    EXPECT_EQ(drawnMade, glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(drawnHidden, glm::vec3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(drawnMoved, glm::vec3(9.0f, 0.0f, 100.0f));
}

TEST_F(SimulationSteps, ADestroyedTransformIsForgottenAndNoStepDrawsTheCurrentPose) {
    auto& doomed = GameObject::Create("Doomed");
    auto& action = GameObject::Create("Action").AddComponent<Action>();
    FrameLoop::RunFrame(Step);
    action.onUpdate = [&] {
        doomed.transform().SetPosition({3.0f, 0.0f, 0.0f});
        GameObject::Destroy(&doomed);
    };
    FrameLoop::RunFrame(Step * 1.5f);  // must not touch the destroyed transform while drawing
    EXPECT_EQ(PoseInterpolation::MovedCount(), 0u);

    // Back to one step a frame (headless runs): a frame draws the pose its step left.
    FrameLoop::SetSimulationStep(0.0f);
    auto& mover = GameObject::Create("Mover").AddComponent<Mover>();
    float drawnX = -1.0f;
    FrameLoop::AddHook(FramePhase::Render, [&] { drawnX = mover.transform().Position().x; });
    FrameLoop::RunFrame(0.01f);
    EXPECT_EQ(drawnX, 1.0f);
}

}  // namespace
