/*
 * Drives a camera rig through its follow, overview and point-show modes and checks which camera
 * holds the live priority of 10 and where its offset lies. The fixture builds a new scene and rig
 * for each test; a test that changes the config passes it to Construct again before relying on the
 * new values. Offsets settle through LateTick, while the awaited point shows advance only as
 * frames are run with Async installed.
 */
#include "world/camera/VirtualCameraController.h"

#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

using Game::Runtime::Gameplay::World::VirtualCameraController;

namespace {

class CameraRigTest : public testing::Test {
protected:
    VirtualCameraController* Rig = nullptr;
    // A member, so it outlives the rig: TearDown unloads the scene before the fixture's members
    // are destroyed.
    Game::Runtime::Data::Configs::CameraConfig Config;

    void SetUp() override {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Camera"));
        Config.FollowCamera.MinOffset = {0, 10, -10};
        Config.FollowCamera.MaxOffset = {0, 30, -40};
        Config.OverviewCamera.MinOffset = {0, 50, -50};
        Config.OverviewCamera.MaxOffset = {0, 150, -150};
        auto& object = Engine::GameObject::Create("Rig");
        Rig = &object.AddComponent<VirtualCameraController>();
        Rig->Construct(Config);
        Engine::SceneManager::RunStartAndUpdate();
    }
    void TearDown() override { Engine::SceneManager::UnloadAll(); }
};

}  // namespace

TEST_F(CameraRigTest, FollowOffsetGrowsWithTheTrainAndSettles) {
    struct Case { float progress; glm::vec3 offset; };
    // The offset is min + progress * (max - min): at 0.5, y = 10 + 0.5 * 20 = 20 and z = -10 - 0.5
    // * 30 = -25. Progress 1.5 is held at 1.
    for (auto c : std::initializer_list<Case>{{0.0f, {0, 10, -10}}, {0.5f, {0, 20, -25}}, {1.0f, {0, 30, -40}}, {1.5f, {0, 30, -40}}}) {
        Rig->OnChangeProgress(c.progress, false);
        EXPECT_EQ(Rig->TargetOffset(), c.offset) << c.progress;
    }
    EXPECT_TRUE(Rig->IsDirty());
    double now = 0.0;
    // The cap of 2000 steps, 40 s of time, turns a camera that never settles into a failure, not
    // an endless loop.
    for (int i = 0; i < 2000 && Rig->IsDirty(); ++i) {
        now += 0.02;
        Engine::Time::BeginFrame(0.02f, now);
        Rig->LateTick();
    }
    EXPECT_FALSE(Rig->IsDirty()) << "the follow camera settles on its target";
    EXPECT_NEAR(Rig->_followCamera->FollowOffset.z, -40.0f, 1e-3f);
}

TEST_F(CameraRigTest, OverviewStartAndZoomClampToThePresetLine) {
    auto& target = Engine::GameObject::Create("Target").transform();
    Config.OverviewCameraStartOffsetProgress = 1.5f;
    Rig->Construct(Config);
    Rig->ActiveOverviewMapCamera(target);
    EXPECT_EQ(Rig->_overviewCamera->FollowOffset, Config.OverviewCamera.MaxOffset);
    EXPECT_EQ(Rig->_overviewCamera->Priority, 10);
    EXPECT_EQ(Rig->_followCamera->Priority, 0);
    // The steps add up to 0.1 beyond the far end, where the offset already stood, yet y stays at
    // 150.
    Rig->SetOverviewMapCameraFOV(-0.1f);
    Rig->SetOverviewMapCameraFOV(0.2f);
    EXPECT_NEAR(Rig->_overviewCamera->FollowOffset.y, 150.0f, 1e-3f);
    Rig->LateTick();
    EXPECT_FALSE(Rig->IsFocusedOnTrain()) << "while the overview is live the camera is not on the train";
    Rig->PlayShakeVFX();
    EXPECT_EQ(Rig->_followCamera->Noise.AmplitudeGain, 2.0f);
    Rig->StopShakeVFX();
    EXPECT_EQ(Rig->_followCamera->Noise.FrequencyGain, 0.0f);
}

TEST_F(CameraRigTest, PointShowsTakeThePointCamerasInTurnForTheirClampedTime) {
    Config.ShowLocationPointBlendTimeRange = {1.0f, 3.0f};
    Config.ShowLocationPointDelay = 2.0f;
    Rig->Construct(Config);
    struct Case { float blend; float clamped; };
    for (auto c : std::initializer_list<Case>{{0.2f, 1.0f}, {2.5f, 2.5f}, {9.0f, 3.0f}}) EXPECT_FLOAT_EQ(Rig->ClampBlendTime(c.blend), c.clamped) << c.blend;

    Engine::FrameLoop::ClearHooks();
    Engine::Async::Install();
    bool firstDone = false;
    // A coroutine does not keep its lambda's captures alive, so the rig and the flag come in as
    // parameters.
    auto first = [](VirtualCameraController& rig, bool& done) -> Engine::Task<void> {
        co_await rig.ShowLocationPointAsync({10, 0, 0}, 0.0f, 0.0f, 0.0f, VirtualCameraController::LocationPointCameraType::Tutorial);
        done = true;
    };
    auto task = first(*Rig, firstDone);
    for (int i = 0; i < 5; ++i) Engine::FrameLoop::RunFrame(0.02f);
    const bool firstCameraLive = Rig->_locationPointCamera_2->Priority == 10;
    EXPECT_TRUE(firstCameraLive) << "the first show takes the second point camera";
    EXPECT_EQ(Rig->_followCamera->Priority, 0);
    // No wait given: the configured delay plus the blend raised to its minimum, 2 + 1 s.
    for (int i = 0; i < 140; ++i) Engine::FrameLoop::RunFrame(0.02f);
    // 5 + 140 frames of 0.02 s make 2.9 s, just short of 3; the next 20 reach 3.3 s.
    EXPECT_FALSE(firstDone);
    for (int i = 0; i < 20; ++i) Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_TRUE(firstDone);
    auto second = Rig->ShowLocationPointAsync({20, 0, 0}, 0.0f, 1.0f, 1.0f, VirtualCameraController::LocationPointCameraType::Quest);
    for (int i = 0; i < 5; ++i) Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(Rig->_locationPointCamera->Priority, 10) << "the next show blends from the other one";
    EXPECT_EQ(Rig->_locationPointCamera_2->Priority, 0);
    // Only 0.1 s of the second show has run, and the follow camera still takes the priority back
    // at once.
    Rig->ActiveFollowCamera();
    EXPECT_EQ(Rig->_followCamera->Priority, 10);
    Engine::Async::Uninstall();
}
