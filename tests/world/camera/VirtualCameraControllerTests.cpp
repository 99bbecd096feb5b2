#include "world/camera/VirtualCameraController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

using Game::Runtime::Gameplay::World::VirtualCameraController;

namespace {

class CameraRigTest : public testing::Test {
protected:
    VirtualCameraController* Rig = nullptr;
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
    for (auto c : std::initializer_list<Case>{{0.0f, {0, 10, -10}}, {0.5f, {0, 20, -25}}, {1.0f, {0, 30, -40}}, {1.5f, {0, 30, -40}}}) {
        Rig->OnChangeProgress(c.progress, false);
        EXPECT_EQ(Rig->TargetOffset(), c.offset) << c.progress;
    }
    EXPECT_TRUE(Rig->IsDirty());
    double now = 0.0;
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
