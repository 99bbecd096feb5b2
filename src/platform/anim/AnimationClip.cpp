/*
 * Turns a state's running time into clip time and can pose an object from it directly.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AnimationClip::ClipTime(float stateTime) const {
    if (Length <= 0.0f) return 0.0f;
    if (!Loop) return std::clamp(stateTime, 0.0f, Length);
    const float t = std::fmod(stateTime, Length);
    // fmod keeps the sign: with length 2, -0.5 stays -0.5 and becomes 1.5.
    return t < 0.0f ? t + Length : t;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    if (!Sample) return;
    AnimationPose pose(root.transform());
    Sample(pose, ClipTime(time));
    pose.Apply();
}

}  // namespace Engine
