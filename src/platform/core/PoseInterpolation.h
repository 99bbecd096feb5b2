#pragma once
// The poses a frame draws between two simulation steps. While the frame loop steps the simulation
// apart from the display (windowed play), every transform that moves in a step has its local pose
// from before that step kept; a displayed frame blends each of them from that pose to the current
// one by the share of the next step already due, draws, and puts the current poses back, so the
// simulation never sees a blended pose. A transform made, shown again or re-parented in a step is
// drawn where it is: it did not travel there. UI elements (transforms with a watcher) are placed
// by the layout, which runs on the displayed frame, and are left alone.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Transform;

class PoseInterpolation {
public:
    // Frame loop only: a new step starts (the kept poses are the last step's until then).
    static void BeginStep();
    // Frame loop only: poses are kept while the simulation steps, never while a frame is drawn.
    static void SetRecording(bool recording) { s_recording = recording; }
    static bool Recording() { return s_recording; }
    // Frame loop only: draw at `fraction` (0: the pose before the last step, 1: the current one),
    // then back to the current poses.
    static void Apply(float fraction);
    static void Restore();
    // Turns everything off and forgets the kept poses (the loop runs one step a frame again).
    static void Clear();

    // How many transforms moved in the last step (tests, statistics).
    static size_t MovedCount();

    // Transform only.
    static void Keep(Transform& transform, uint32_t& slot, uint32_t& step);
    static void Snap(uint32_t slot, uint32_t& step);
    static void Forget(uint32_t slot, uint32_t step);
    static uint32_t CurrentStep() { return s_step; }

private:
    struct Kept {
        Transform* transform = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        // The current pose while a blended one is drawn.
        glm::vec3 currentPosition{0.0f};
        glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 currentScale{1.0f};
    };
    static std::vector<Kept>& List();
    static inline bool s_recording = false;
    static inline bool s_applied = false;
    static inline uint32_t s_step = 1;
};

}  // namespace Engine
