#pragma once
// Base of the shapes the physics step and the queries see. A collider takes part while its
// component is enabled and its object active; its layer is its object's layer. Solid colliders
// touch rigid bodies; triggers only report overlaps. Any pair of colliders that overlap reports
// to ITriggerListener components when either is a trigger, and to ICollisionListener components
// when both are solid and one of them moves with a non-kinematic Rigidbody. Listeners sit on the
// collider's object or on the object of the Rigidbody it is attached to.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/physics/ColliderShape.h"

#include <glm/glm.hpp>

namespace Engine {

class Rigidbody;

class Collider : public Component {
public:
    glm::vec3 Center{0.0f};  // local offset of the shape
    bool IsTrigger = false;

    int Layer() const;
    // The Rigidbody on this object or the nearest parent, if any.
    Rigidbody* AttachedRigidbody() const { return _attachmentValid ? _attached : FindAttachedRigidbody(); }
    // The shape in world space as of now.
    virtual ColliderShape WorldShape() const = 0;
    // The same, kept from the last call until the transform moves or the shape's numbers change.
    const ColliderShape& Shape() const {
        // Asked of every collider every step: the kept shape is read without a call.
        if (_shapeKept && _shapeVersion == transform().WorldVersion() && _shapeNumbers == Numbers()) return _shape;
        return KeepShape();
    }
    glm::vec3 ClosestPoint(const glm::vec3& point) const { return Shape().ClosestPoint(point); }

    // Physics only.
    bool IsRegistered() const { return _registered; }
    void InvalidateAttachment() { _attachmentValid = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Every number of the collider's own that WorldShape() reads, Center included.
    struct ShapeNumbers {
        glm::vec3 Center;
        glm::vec4 Rest;
        bool operator==(const ShapeNumbers&) const = default;
    };
    virtual ShapeNumbers Numbers() const = 0;

private:
    friend class Physics;
    Rigidbody* FindAttachedRigidbody() const;
    const ColliderShape& KeepShape() const;
    bool _registered = false;
    mutable bool _attachmentValid = false;
    mutable Rigidbody* _attached = nullptr;
    mutable bool _shapeKept = false;
    mutable uint64_t _shapeVersion = 0;
    mutable ShapeNumbers _shapeNumbers{};
    mutable ColliderShape _shape{};
};

}  // namespace Engine
