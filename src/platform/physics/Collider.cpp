#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

int Collider::Layer() const { return gameObject().Layer(); }

Rigidbody* Collider::FindAttachedRigidbody() const {
    _attached = nullptr;
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->IsRegistered()) {
            _attached = rb;
            break;
        }
    }
    _attachmentValid = true;
    return _attached;
}

const ColliderShape& Collider::KeepShape() const {
    const Transform& t = transform();
    const uint64_t version = t.WorldVersion();
    const ShapeNumbers numbers = Numbers();
    if (_shapeKept) Physics::ShapeAboutToChange(*this);
    _shape = WorldShape();
    t.LocalToWorldMatrix();  // read (the shape may not have), so that the next move changes the version
    _shapeVersion = version;
    _shapeNumbers = numbers;
    _shapeKept = true;
    return _shape;
}

void Collider::OnEnable() { Physics::Register(*this); }

void Collider::OnDisable() { Physics::Unregister(*this); }

}  // namespace Engine
