/*
 * Swaps blended local poses into transforms and back out. Keep records a pose from before the
 * step, Apply saves the current one beside it and writes the blend, and Restore writes the saved
 * one back. Slot and step together find a transform's entry.
 */
#include "platform/core/PoseInterpolation.h"

#include "platform/core/Transform.h"

namespace Engine {

std::vector<PoseInterpolation::Kept>& PoseInterpolation::List() {
    static std::vector<Kept> list;
    return list;
}

void PoseInterpolation::BeginStep() {
    // The current poses are saved only in the list, so they go back before it is cleared.
    if (s_applied) Restore();
    List().clear();
    // Makes the slots of earlier steps stale.
    ++s_step;
}

void PoseInterpolation::Keep(Transform& transform, uint32_t& slot, uint32_t& step) {
    auto& list = List();
    Kept kept;
    kept.transform = &transform;
    kept.position = transform.LocalPosition();
    kept.rotation = transform.LocalRotation();
    kept.scale = transform.LocalScale();
    list.push_back(kept);
    // Index plus one, so 0 means no entry.
    slot = static_cast<uint32_t>(list.size());
    step = s_step;
}

void PoseInterpolation::Snap(uint32_t slot, uint32_t& step) {
    if (!s_recording) return;
    // The entry is nulled, not erased, so the slots of the others still fit.
    if (step == s_step && slot > 0 && slot <= List().size()) List()[slot - 1].transform = nullptr;
    step = s_step;
}

void PoseInterpolation::Forget(uint32_t slot, uint32_t step) {
    if (step == s_step && slot > 0 && slot <= List().size()) List()[slot - 1].transform = nullptr;
}

void PoseInterpolation::Apply(float fraction) {
    // A blend still in place would otherwise be saved as the current pose.
    if (s_applied) Restore();
    const float t = glm::clamp(fraction, 0.0f, 1.0f);
    s_applied = true;
    for (Kept& kept : List()) {
        Transform* transform = kept.transform;
        if (!transform) continue;
        kept.currentPosition = transform->LocalPosition();
        kept.currentRotation = transform->LocalRotation();
        kept.currentScale = transform->LocalScale();
        // With x kept at 2 and now at 6, a fraction of 0.25 draws 3.
        transform->SetLocalPoseExactly(glm::mix(kept.position, kept.currentPosition, t),
                                       glm::slerp(kept.rotation, kept.currentRotation, t),
                                       glm::mix(kept.scale, kept.currentScale, t));
    }
}

void PoseInterpolation::Restore() {
    if (!s_applied) return;
    s_applied = false;
    for (const Kept& kept : List()) {
        Transform* transform = kept.transform;
        if (!transform) continue;
        transform->SetLocalPoseExactly(kept.currentPosition, kept.currentRotation, kept.currentScale);
    }
}

void PoseInterpolation::Clear() {
    Restore();
    List().clear();
    s_recording = false;
    ++s_step;
}

size_t PoseInterpolation::MovedCount() {
    size_t count = 0;
    for (const Kept& kept : List()) count += kept.transform ? 1 : 0;
    return count;
}

}  // namespace Engine
