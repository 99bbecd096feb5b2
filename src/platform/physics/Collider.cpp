#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

int Collider::Layer() const { return gameObject().Layer(); }

Rigidbody* Collider::AttachedRigidbody() const {
    if (!_attachmentValid) {
        _attached = nullptr;
        for (const Transform* t = &transform(); t; t = t->Parent()) {
            if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->IsRegistered()) {
                _attached = rb;
                break;
            }
        }
        _attachmentValid = true;
    }
    return _attached;
}

void Collider::OnEnable() { Physics::Register(*this); }

void Collider::OnDisable() { Physics::Unregister(*this); }

}  // namespace Engine
