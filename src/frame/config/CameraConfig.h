/*
 * Collects camera tuning in one record: four presets of the same shape, one preset of a different
 * shape for the quest action camera, and single values for speeds, delays and blending. It holds
 * numbers only and has no logic of its own.
 */
#pragma once
// Camera presets and tuning of the camera rig.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct CameraPreset {
    // The two offsets are the ends of a span: by default height goes from 80 to 150 while the
    // distance behind grows from 60 to 100.
    glm::vec3 MinOffset{0.0f, 80.0f, -60.0f};
    glm::vec3 MaxOffset{0.0f, 150.0f, -100.0f};
    glm::vec3 Damping{1.0f, 1.0f, 1.0f};
    float TargetFOV = 60.0f;
    float ShadowDistance = 80.0f;

    RAILTRIP_FIELDS(CameraPreset, MinOffset, MaxOffset, Damping, TargetFOV, ShadowDistance)
};

// Has one fixed follow vector and one aim vector, with no minimum and maximum to move between, so
// it can't stand in for a CameraPreset.
struct QuestActionCameraPreset {
    glm::vec3 Follow{-18.0f, 16.0f, -18.0f};
    glm::vec3 Aim{-3.2f, -0.82f, 0.0f};
    glm::vec3 Damping{0.05f, 0.01f, 0.0f};

    RAILTRIP_FIELDS(QuestActionCameraPreset, Follow, Aim, Damping)
};

struct CameraConfig {
    // These four start from identical CameraPreset defaults and differ only in what the data sets.
    CameraPreset FollowCamera;
    CameraPreset OverviewCamera;
    CameraPreset TutorialCamera;
    CameraPreset QuestCamera;
    QuestActionCameraPreset QuestActionCamera;
    float OverviewCameraStartOffsetProgress = 0.5f;
    glm::vec3 FollowCameraTargetRotationEuler{55.0f, 45.0f, 0.0f};
    float FollowCamSmoothTime = 1.0f;
    float ShowLocationPointDelay = 2.0f;
    RangeFloatValue ShowLocationPointBlendTimeRange{1.0f, 3.0f};
    float MaxMoveCameraSpeed = 20.0f;
    float ChangeShadowDistTime = 1.0f;
    bool IsChangePrmInRuntime = false;
    float FollowCameraRotationSpeed = 2.0f;

    RAILTRIP_FIELDS(CameraConfig, FollowCamera, OverviewCamera, TutorialCamera, QuestCamera, QuestActionCamera,
                    OverviewCameraStartOffsetProgress, FollowCameraTargetRotationEuler, FollowCamSmoothTime,
                    ShowLocationPointDelay, ShowLocationPointBlendTimeRange, MaxMoveCameraSpeed, ChangeShadowDistTime,
                    IsChangePrmInRuntime, FollowCameraRotationSpeed)
};

}  // namespace Game::Runtime::Data::Configs
