#pragma once
// A named object in a scene: active flag, layer, tag, a Transform and a list of components.
// Objects are created in a scene (the parent's, or the active one) and destroyed at the end of
// the frame; handles to them read null from then on.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

namespace Detail {
// A component's cast to T, remembered per component type: a given type always casts the same way
// (or not at all), so each type pays for one dynamic_cast and every later look-up is a table read.
// The read of the table is small enough to go inline at every look-up; a type's first cast, which
// fills its row, is not.
struct CastTable {
    const std::ptrdiff_t* offsets = nullptr;  // by component type id; scene objects live on the main thread
    uint32_t size = 0;
};
inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MAX, kCastNotA = PTRDIFF_MIN;
template <class T>
inline CastTable castTable{};  // constant-initialised: no guard on the way in

template <class T>
[[gnu::noinline]] T* FirstCast(Component* component) {
    static std::vector<std::ptrdiff_t> offsets;
    const uint32_t type = component->TypeId();
    T* cast = dynamic_cast<T*>(component);
    if (type != Component::kNoTypeId) {
        if (offsets.size() <= type) offsets.resize(type + 1, kCastUnknown);
        offsets[type] = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kCastNotA;
        castTable<T> = {offsets.data(), static_cast<uint32_t>(offsets.size())};
    }
    return cast;
}

template <class T>
inline T* CastComponent(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        const CastTable& table = castTable<T>;
        const uint32_t type = component->TypeId();
        if (type < table.size) {
            const std::ptrdiff_t offset = table.offsets[type];
            if (offset == kCastNotA) return nullptr;
            if (offset != kCastUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
        }
        return FirstCast<T>(component);
    }
}
}  // namespace Detail

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object under `parent` (in the parent's scene), or a root of the active scene.
    // With `deferAwake`, components added now wait for CompleteConstruction before Awake runs,
    // so a template instance gets its dependencies injected first.
    static GameObject& Create(std::string name, Transform* parent = nullptr, bool deferAwake = false);
    static GameObject& CreateIn(Scene& scene, std::string name, Transform* parent = nullptr, bool deferAwake = false);
    // Destroyed at the end of the frame (with its children).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroyed now; only for code that owns the object outright (tests, teardown).
    static void DestroyImmediate(GameObject* object);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date by SetActive and re-parenting.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyPending() const { return _destroyPending; }

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        static_cast<Component&>(ref)._phases = Component::PhasesOf<T>();
        static_cast<Component&>(ref)._typeId = Component::TypeIdOf<T>();
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = Detail::CastComponent<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = Detail::CastComponent<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : _transform.Children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &_transform; t; t = t->Parent()) {
            auto& go = t->gameObject();
            if (!includeInactive && !go.ActiveInHierarchy()) continue;
            if (auto* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Changes whenever a component is added or removed, for callers that remember look-ups.
    uint32_t ComponentsVersion() const { return _componentsVersion; }

    // Runs Awake/OnEnable for a hierarchy created with `deferAwake`.
    void CompleteConstruction();
    bool IsUnderConstruction() const;

private:
    friend class Scene;
    friend class Transform;
    friend class SceneManager;
    GameObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = Detail::CastComponent<T>(c.get())) out.push_back(t);
        for (auto* child : _transform.Children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    // Lifecycle walkers
    void Activate();    // Awake (first time) + OnEnable down the active hierarchy
    void Deactivate();  // OnDisable down the hierarchy
    void RunDestroyCallbacks();
    void SetSceneRecursive(Scene& scene);
    // The cached active-in-hierarchy flag, from the parent's, down the children it changes for.
    void RefreshActiveInHierarchy();
    // Counts the components below that take part in a frame phase, so the scene's phase lists
    // are rebuilt only for changes that concern them and walk only the branches that hold them.
    void AddPhaseCount(int32_t delta);
    void MarkPhasesDirty();

    std::string _name;
    Scene* _scene;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    uint32_t _componentsVersion = 0;
    std::string _tag = "Untagged";
    int _layer = 0;
    int32_t _phaseCount = 0;  // components with a frame phase in this object and below
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    bool _pendingConstruction = false;
    uint8_t _phaseMark = 0;  // the scene's, while it settles its phase lists
    uint32_t _sceneSlot = 0;  // where the scene keeps it
    // The scene's numbering of siblings while it settles its phase lists, and which settling it is of.
    mutable uint32_t _siblingIndex = 0;
    mutable uint32_t _orderStamp = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace Engine
