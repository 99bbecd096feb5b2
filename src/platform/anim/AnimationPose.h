#pragma once
// What a clip asks of its transforms in one sample: local positions, rotations and scales.
// The animator blends two poses during a cross-fade and then writes them to the transforms.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Transform;

class AnimationPose {
public:
    enum Channel : uint8_t { Position = 1, Rotation = 2, Scale = 4 };
    struct Target {
        Transform* Where;
        uint8_t Channels;
        glm::vec3 LocalPosition;
        glm::quat LocalRotation;
        glm::vec3 LocalScale;
    };

    explicit AnimationPose(Transform& root) : _root(&root) {}
    Transform& Root() const { return *_root; }

    void SetLocalPosition(Transform& t, const glm::vec3& p) { At(t, Position).LocalPosition = p; }
    void SetLocalRotation(Transform& t, const glm::quat& q) { At(t, Rotation).LocalRotation = q; }
    void SetLocalEulerAngles(Transform& t, const glm::vec3& degrees);
    void SetLocalScale(Transform& t, const glm::vec3& s) { At(t, Scale).LocalScale = s; }

    const std::vector<Target>& Targets() const { return _targets; }
    const Target* Find(const Transform& t) const;
    void Clear() { _targets.clear(); }
    void Apply() const;

private:
    Target& At(Transform& t, Channel channel);
    Transform* _root;
    std::vector<Target> _targets;
};

}  // namespace Engine
