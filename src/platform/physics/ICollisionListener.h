#pragma once
// Implemented by a component that wants to hear about solid contacts of its object's colliders
// (or of the colliders attached to its rigid body). Called once per fixed step.
#include "platform/physics/Collision.h"

namespace Engine {

class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace Engine
