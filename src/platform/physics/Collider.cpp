/*
 * Keeps the answers asked of a collider again and again: its body, its world shape and its
 * listeners, each worked out anew only when found stale. Looking for the body also drops the kept
 * listeners, so HeardBy asks for the body before it tests what it kept. Enabling and disabling the
 * component enters it in Physics and takes it out.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/ICollisionListener.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

int Collider::Layer() const { return gameObject().Layer(); }

Rigidbody* Collider::FindAttachedRigidbody() const {
    _listeners.kept = false;  // the body may be another one at the old one's address
    _attached = nullptr;
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        // A body that is not registered is passed over, and the walk goes on to the parents.
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->IsRegistered()) {
            _attached = rb;
            break;
        }
    }
    // Set even when no body was found: null is an answer worth keeping, and saves walking the
    // parents again.
    _attachmentValid = true;
    return _attached;
}

const ColliderShape& Collider::KeepShape(const ShapeNumbers& numbers) const {
    const Transform& t = transform();
    const uint64_t version = t.WorldVersion();
    // Must come before the assignment: a step under way may still point at _shape and takes its
    // copy of the old value here.
    if (_shapeKept) Physics::ShapeAboutToChange(*this);
    _shape = WorldShape();
    t.LocalToWorldMatrix();  // read (the shape may not have), so that the next move changes the version
    _shapeVersion = version;
    _shapeNumbers = numbers;
    _shapeKept = true;
    return _shape;
}

const Collider::Listeners& Collider::HeardBy() const {
    const GameObject& own = gameObject();
    const Rigidbody* rb = AttachedRigidbody();
    // Null when the body sits on the collider's own object, so that its components are not listed
    // twice.
    const GameObject* body = rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;
    Listeners& l = _listeners;
    if (l.kept && l.body == body && l.ownComponents == own.ComponentsVersion() &&
        (!body || l.bodyComponents == body->ComponentsVersion()))
        return l;
    l.triggers.clear();
    l.contacts.clear();
    for (const GameObject* owner : {&own, body}) {
        if (!owner) continue;
        for (auto& c : owner->Components()) {
            if (auto* t = dynamic_cast<ITriggerListener*>(c.get())) l.triggers.emplace_back(c.get(), t);
            if (auto* h = dynamic_cast<ICollisionListener*>(c.get())) l.contacts.emplace_back(c.get(), h);
        }
    }
    l.kept = true;
    l.body = body;
    l.ownComponents = own.ComponentsVersion();
    l.bodyComponents = body ? body->ComponentsVersion() : 0;
    return l;
}

void Collider::OnEnable() { Physics::Register(*this); }

void Collider::OnDisable() { Physics::Unregister(*this); }

}  // namespace Engine
