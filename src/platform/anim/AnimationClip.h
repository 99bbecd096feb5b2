#pragma once
// A procedural clip: a function of time that poses transforms (bob, squash and stretch, sway,
// wheel spin, walk cycles), with a length, a loop flag and named events at times.
#include "platform/anim/AnimationPose.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

struct AnimationEvent {
    float Time = 0.0f;  // seconds into the clip
    std::string Name;
};

class AnimationClip {
public:
    using Sampler = std::function<void(AnimationPose& pose, float time)>;

    std::string Name;
    float Length = 1.0f;  // seconds
    bool Loop = true;
    Sampler Sample;
    std::vector<AnimationEvent> Events;

    // Clip time for a state time: wrapped for loops, held at the ends otherwise.
    float ClipTime(float stateTime) const;
    // Poses the object at once, without an animator (clips driven by hand).
    void SampleAnimation(GameObject& root, float time) const;
};

}  // namespace Engine
