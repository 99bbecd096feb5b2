#pragma once
// Base of the shapes the physics step and the queries see. A collider takes part while its
// component is enabled and its object active; its layer is its object's layer. Solid colliders
// touch rigid bodies; triggers only report overlaps. Any pair of colliders that overlap reports
// to ITriggerListener components when either is a trigger, and to ICollisionListener components
// when both are solid and one of them moves with a non-kinematic Rigidbody. Listeners sit on the
// collider's object or on the object of the Rigidbody it is attached to.
#include "platform/core/Component.h"
#include "platform/core/SameBits.h"
#include "platform/core/Transform.h"
#include "platform/physics/ColliderShape.h"

#include <glm/glm.hpp>

#include <utility>
#include <vector>

namespace Engine {

class Rigidbody;
class ITriggerListener;
class ICollisionListener;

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
        const ShapeNumbers numbers = Numbers();
        if (_shapeKept && _shapeVersion == transform().WorldVersion() && SameBits(_shapeNumbers, numbers)) return _shape;
        return KeepShape(numbers);
    }
    glm::vec3 ClosestPoint(const glm::vec3& point) const { return Shape().ClosestPoint(point); }

    // Physics only.
    bool IsRegistered() const { return _registered; }
    void InvalidateAttachment() { _attachmentValid = false; }
    // The components of this collider's object, then of its body's object, that listen, kept
    // while neither object's components change and the collider stays on the same body.
    struct Listeners {
        bool kept = false;
        const GameObject* body = nullptr;
        uint32_t ownComponents = 0, bodyComponents = 0;
        std::vector<std::pair<Component*, ITriggerListener*>> triggers;
        std::vector<std::pair<Component*, ICollisionListener*>> contacts;
    };
    const Listeners& HeardBy() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Every number of the collider's own that WorldShape() reads, Center included.
    struct ShapeNumbers {
        glm::vec3 Center;
        glm::vec4 Rest;
    };
    virtual ShapeNumbers Numbers() const = 0;

private:
    friend class Physics;
    Rigidbody* FindAttachedRigidbody() const;
    const ColliderShape& KeepShape(const ShapeNumbers& numbers) const;
    bool _registered = false;
    mutable bool _attachmentValid = false;
    mutable Rigidbody* _attached = nullptr;
    mutable bool _shapeKept = false;
    mutable uint64_t _shapeVersion = 0;
    mutable ShapeNumbers _shapeNumbers{};
    mutable ColliderShape _shape{};
    mutable Listeners _listeners;
};

}  // namespace Engine
