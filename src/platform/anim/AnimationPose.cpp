/*
 * Collects requested local values per transform and writes them only in Apply, so a pose can be
 * read or blended first.
 */
#include "platform/anim/AnimationPose.h"

#include "platform/core/Transform.h"

namespace Engine {

void AnimationPose::SetLocalEulerAngles(Transform& t, const glm::vec3& degrees) {
    SetLocalRotation(t, EulerToQuat(degrees));
}

const AnimationPose::Target* AnimationPose::Find(const Transform& t) const {
    for (auto& target : _targets)
        if (target.Where == &t) return &target;
    return nullptr;
}

AnimationPose::Target& AnimationPose::At(Transform& t, Channel channel) {
    for (auto& target : _targets)
        if (target.Where == &t) {
            target.Channels |= channel;
            return target;
        }
    // All three values start from the transform's present state, but only channels in the mask
    // count as requested. The returned reference holds only until the next target is added.
    _targets.push_back({&t, channel, t.LocalPosition(), t.LocalRotation(), t.LocalScale()});
    return _targets.back();
}

void AnimationPose::Apply() const {
    for (auto& target : _targets) {
        if (target.Channels & Position) target.Where->SetLocalPosition(target.LocalPosition);
        if (target.Channels & Rotation) target.Where->SetLocalRotation(target.LocalRotation);
        if (target.Channels & Scale) target.Where->SetLocalScale(target.LocalScale);
    }
}

}  // namespace Engine
