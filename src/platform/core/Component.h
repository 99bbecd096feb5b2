#pragma once
// Behaviour attached to a GameObject. The engine calls, in its usual order:
// Awake (once, when the object first becomes active), OnEnable, Start (once, before the first
// Update), Update / FixedUpdate / LateUpdate each frame while active and enabled, OnDisable,
// OnDestroy (once, if Awake ran).
// The frame loop calls Update, FixedUpdate and LateUpdate only on components whose type overrides
// them: an override is found when the component is added (AddComponent<T>).
#include "platform/core/Object.h"

#include <cstdint>
#include <string>
#include <type_traits>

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
    Transform& transform() const { return *_transform; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Scene components take their dependencies here (their `Construct`); called once by the
    // container when the object is made from a template or injected, before Awake.
    virtual void InjectDependencies(Di::Container& container) { (void)container; }

    // The frame phases a component type takes part in.
    enum Phase : uint8_t { StartPhase = 1, UpdatePhase = 2, FixedUpdatePhase = 4, LateUpdatePhase = 8 };
    template <class T>
    static constexpr uint8_t PhasesOf() {
        // A type that does not override a method names the base's (reachable from here); an
        // override names its own, or one we may not take the address of: both count as overrides.
        uint8_t phases = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; })
            phases |= StartPhase;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
            phases |= UpdatePhase;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
            phases |= FixedUpdatePhase;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
            phases |= LateUpdatePhase;
        return phases;
    }
    uint8_t Phases() const { return _phases; }

    // A small number per component type, given out as types are first added; look-ups by type
    // remember their answers by it.
    static constexpr uint32_t kNoTypeId = UINT32_MAX;
    template <class T>
    static uint32_t TypeIdOf() {
        static const uint32_t id = NextTypeId();
        return id;
    }
    uint32_t TypeId() const { return _typeId; }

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
    Transform* _transform = nullptr;  // its object's, kept beside it: asked for all the time
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _objectActive = false;   // its object's active-in-hierarchy flag, read by every frame pass
    uint8_t _phases = 0;
    uint32_t _typeId = kNoTypeId;
    static uint32_t NextTypeId();
};

}  // namespace Engine
