#pragma once
// Behaviour attached to a GameObject. The engine calls, in its usual order:
// Awake (once, when the object first becomes active), OnEnable, Start (once, before the first
// Update), Update / FixedUpdate / LateUpdate each frame while active and enabled, OnDisable,
// OnDestroy (once, if Awake ran).
#include "platform/core/Object.h"

#include <string>

namespace Engine {

class GameObject;
class Transform;
namespace Di {
class Container;
}

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Scene components take their dependencies here (their `Construct`); called once by the
    // container when the object is made from a template or injected, before Awake.
    virtual void InjectDependencies(Di::Container& container) { (void)container; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
};

}  // namespace Engine
