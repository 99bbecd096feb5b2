#pragma once
// Position, rotation and scale of a GameObject and its place in the hierarchy.
// Axes: +X right, +Y up, +Z forward; rotations are quaternions, Euler angles in degrees.
// The world pose (matrix, inverse, position, rotation, scale) is kept from the last read and
// worked out again only after the transform or one of its parents changed.
#include "platform/core/PoseInterpolation.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Told when a transform moves in the world: its own pose, a parent's pose or its parent changed.
// Told once until the world pose is read again, after the change has reached every child; the
// listener may read poses then, and must not destroy objects.
class ITransformListener {
public:
    virtual ~ITransformListener() = default;
    virtual void OnTransformMoved(Transform& transform) = 0;
};

// The one watcher of a transform that must hear at once of every change to its own pose, its
// children, its parent, its active flag or its components (the UI keeps its layout behind it).
// `structure`: anything but the pose.
class ITransformWatcher {
public:
    virtual ~ITransformWatcher() = default;
    virtual void OnTransformChanged(bool structure) = 0;
};

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    // Hierarchy
    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(size_t index) const { return _children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    Transform* Root();
    bool IsChildOf(const Transform& other) const;  // true for itself too
    // Path of child names separated by '/', e.g. "Body/Door_L".
    Transform* Find(std::string_view path) const;

    // Local pose
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose (read every frame by nearly everything: the kept value is read in place)
    glm::vec3 Position() const {
        if (_stale & StalePosition) CleanPosition();
        return _worldPosition;
    }
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const {
        if (_stale & StaleRotation) CleanRotation();
        return _worldRotation;
    }
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const {
        if (_stale & StaleScale) CleanScale();
        return _lossyScale;
    }
    // As SetPosition then SetRotation, with one pass down the children.
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    void Translate(const glm::vec3& offset, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);

    const glm::mat4& LocalMatrix() const {
        if (_stale & StaleLocal) CleanLocal();
        return _localMatrix;
    }
    const glm::mat4& LocalToWorldMatrix() const {
        if (_stale & StaleMatrix) CleanMatrix();
        return _localToWorld;
    }
    const glm::mat4& WorldToLocalMatrix() const {
        if (_stale & StaleInverse) CleanInverse();
        return _worldToLocal;
    }
    glm::vec3 TransformPoint(const glm::vec3& p) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f)); }
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;  // rotation and scale

    // Changes whenever the world pose may have moved since the world matrix was last read: a cache
    // of something worked out from the pose reads the matrix, then keeps this beside its result.
    // No two transforms ever share a value, so a kept value also tells the transform apart from
    // one made later in its place.
    uint64_t WorldVersion() const { return _worldVersion; }

    void SetWatcher(ITransformWatcher* watcher) { _watcher = watcher; }
    void NotifyWatcher(bool structure) const {
        if (_watcher) _watcher->OnTransformChanged(structure);
    }

    void AddListener(ITransformListener& listener);
    void RemoveListener(ITransformListener& listener);

private:
    friend class GameObject;
    friend class Scene;
    friend class PoseInterpolation;
    // Before the first change in a step of the simulation: the pose a displayed frame blends from.
    void KeepPose() {
        if (PoseInterpolation::Recording() && _poseStep != PoseInterpolation::CurrentStep() && !_watcher)
            PoseInterpolation::Keep(*this, _poseSlot, _poseStep);
    }
    // This step's pose is drawn as it stands: the transform did not travel there.
    void SnapPose() { PoseInterpolation::Snap(_poseSlot, _poseStep); }
    void SetLocalPoseExactly(const glm::vec3& p, const glm::quat& q, const glm::vec3& s);
    // Parts of the world pose that wait to be worked out again.
    enum Stale : uint8_t {
        StaleMatrix = 1,
        StaleInverse = 2,
        StalePosition = 4,
        StaleRotation = 8,
        StaleScale = 16,
        StaleLocal = 32,  // this transform's own matrix; never passed on to children
        StaleMoved = StaleMatrix | StaleInverse | StalePosition,
        StaleAll = 31,
    };
    size_t SiblingCount() const;
    void DetachFromParent();
    // Marks the parts stale here and in every child; a part stale here is stale in all children.
    void Invalidate(uint8_t parts) {
        if ((_stale & parts) != parts) InvalidateAndTell(parts);
    }
    void InvalidateAndTell(uint8_t parts);
    void InvalidateTree(uint8_t parts);
    struct MoveBatch;
    static void TellMoved();
    // Work the stale part out again; called only while it is stale.
    void CleanLocal() const;
    void CleanMatrix() const;
    void CleanInverse() const;
    void CleanPosition() const;
    void CleanRotation() const;
    void CleanScale() const;

    // What a change walks down the tree comes first, then the pose and what is worked out from it
    // most often; the rarely read matrices last.
    mutable uint8_t _stale = StaleAll | StaleLocal;
    bool _movedQueued = false;
    uint64_t _worldVersion;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<ITransformListener*> _listeners;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable glm::vec3 _worldPosition{0.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _localMatrix{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    GameObject* _gameObject;
    ITransformWatcher* _watcher = nullptr;
    uint32_t _poseSlot = 0;
    uint32_t _poseStep;
};

// Quaternion helpers with the engine's axis convention.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat EulerToQuat(const glm::vec3& degrees);  // applied Z, then X, then Y
glm::vec3 QuatToEuler(const glm::quat& q);         // degrees in [0, 360)

}  // namespace Engine
