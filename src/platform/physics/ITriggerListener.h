#pragma once
// Implemented by a component that wants to hear about colliders entering, staying in and leaving
// a trigger of its object (or of the rigid body's colliders it owns). Called from the physics step,
// once per fixed step; exit also comes when the other collider is disabled or destroyed.
namespace Engine {

class Collider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace Engine
