/*
 * Builds objects inside a scene, runs their components' lifecycle callbacks and takes whole
 * hierarchies apart. A new object is adopted by its scene, then linked under a parent or listed as
 * a root; components attached to it start at once if it is active and constructed, otherwise a
 * later walk from SetActive or CompleteConstruction starts them. The flags _awoken and
 * _enabledCalled record which callbacks have run, so the walks may meet a component again without
 * repeating them. Active state is cached down the tree, while phase counts are summed up it, so
 * both must be adjusted while the parent links still stand.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

#include <stdexcept>

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent, bool deferAwake) {
    Scene* scene = parent ? &parent->gameObject().scene() : SceneManager::ActiveScene();
    if (!scene) scene = &SceneManager::Persistent();
    return CreateIn(*scene, std::move(name), parent, deferAwake);
}

GameObject& GameObject::CreateIn(Scene& scene, std::string name, Transform* parent, bool deferAwake) {
    // Checked before the scene adopts anything, so a throw leaves both scenes as they were.
    if (parent && &parent->gameObject().scene() != &scene) throw std::logic_error("parent belongs to another scene");
    GameObject& object = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(scene, std::move(name))));
    // A child needs no flag of its own for a scene under construction: IsUnderConstruction finds
    // the one on its ancestor.
    object._pendingConstruction = deferAwake || (!parent && scene.IsConstructing());
    if (parent) {
        object._transform._parent = parent;
        object._activeInHierarchy = parent->gameObject()._activeInHierarchy;
        parent->_children.push_back(&object._transform);
    } else {
        scene.AddRoot(&object);
    }
    return object;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->_destroyPending) return;
    object->_destroyPending = true;
    object->_scene->QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component) return;
    component->gameObject()._scene->QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object) return;
    Scene& scene = *object->_scene;
    // The callbacks run while the hierarchy is still linked and every object in it is alive.
    object->RunDestroyCallbacks();
    // Children first, so each object is released after everything below it.
    std::vector<GameObject*> order;
    // For A with children B and C, and D under B, the order becomes A, C, B, D; read backwards, D,
    // B, C, A are released.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (auto* child : g->_transform._children) stack.push_back(&child->gameObject());
    }
    if (object->_phaseCount > 0) {
        // Must come before the detach, since AddPhaseCount climbs the parent links.
        if (Transform* parent = object->_transform._parent) parent->gameObject().AddPhaseCount(-object->_phaseCount);
        scene.ForgetPhaseComponents(order);
    }
    if (object->_transform._parent) {
        object->_transform._parent->NotifyWatcher(true);
        object->_transform.DetachFromParent();
    } else {
        scene.RemoveRoot(object);
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        (*it)->_transform._children.clear();
        scene.Release(*it).reset();
    }
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform._parent;
    const bool active = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    // An unchanged flag ends the walk: a child switched off itself stays inactive whatever its
    // parent does, so nothing below it can change.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (auto& c : _components) c->_objectActive = active;
    for (auto* child : _transform._children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::AddPhaseCount(int32_t delta) {
    for (Transform* t = &_transform; t; t = t->_parent) t->gameObject()._phaseCount += delta;
}

void GameObject::MarkPhasesDirty() {
    if (_phaseCount > 0) _scene->NotePhaseEdit(*this, true);
}

bool GameObject::IsUnderConstruction() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (t->gameObject()._pendingConstruction) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    // OnDisable runs before the flags change, so callbacks still see the object as active;
    // OnEnable below runs after they change.
    if (!active && wasActive && !IsUnderConstruction()) Deactivate();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    MarkPhasesDirty();
    _transform.NotifyWatcher(true);
    // Shown again (taken from a pool, most often) it is drawn where it now stands.
    if (active) _transform.SnapPose();
    // Under an inactive parent only _activeSelf has changed, and the callbacks wait for the
    // parent's own activation.
    if (active && ActiveInHierarchy() && !IsUnderConstruction()) Activate();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    c->_transform = &_transform;
    c->_objectActive = _activeInHierarchy;
    _components.push_back(std::move(component));
    ++_componentsVersion;
    _transform.NotifyWatcher(true);
    if (c->_phases) {
        AddPhaseCount(1);
        _scene->NotePhaseEdit(*this, false);
    }
    if (!IsUnderConstruction() && ActiveInHierarchy()) {
        // Set before the call, so an Activate set off from inside Awake does not run it a second
        // time.
        c->_awoken = true;
        c->Awake();
        // Everything is read again because Awake may have disabled the component, switched the
        // object off, or already led to OnEnable.
        if (c->_enabled && !c->_enabledCalled && c->_gameObject && ActiveInHierarchy()) {
            c->_enabledCalled = true;
            c->OnEnable();
        }
    }
}

void GameObject::CompleteConstruction() {
    if (!_pendingConstruction) return;
    _pendingConstruction = false;
    MarkPhasesDirty();
    // If an ancestor is still pending, nothing starts here; the ancestor's Activate reaches this
    // object later, its own flag now being clear.
    if (ActiveInHierarchy() && !IsUnderConstruction()) Activate();
}

void GameObject::Activate() {
    if (!_activeSelf) return;
    // Index loop: Awake may add components.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (!c->_awoken) {
            c->_awoken = true;
            c->Awake();
        }
        if (c->_enabled && !c->_enabledCalled && _activeSelf && ActiveInHierarchy()) {
            c->_enabledCalled = true;
            c->OnEnable();
        }
    }
    for (size_t i = 0; i < _transform._children.size(); ++i) {
        GameObject& child = _transform._children[i]->gameObject();
        // This branch starts from its own CompleteConstruction.
        if (child._pendingConstruction) continue;
        child.Activate();
    }
}

// Children go before their parent, the reverse of Activate. A component whose OnEnable never ran
// gets no OnDisable.
void GameObject::Deactivate() {
    for (size_t i = 0; i < _transform._children.size(); ++i) {
        GameObject& child = _transform._children[i]->gameObject();
        if (child._activeSelf) child.Deactivate();
    }
    for (auto& c : _components) {
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            c->OnDisable();
        }
    }
}

// Unlike Deactivate, this also enters inactive children, whose components may have been awoken
// earlier and are still owed OnDestroy. All of an object's OnDisable calls come before its first
// OnDestroy.
void GameObject::RunDestroyCallbacks() {
    for (size_t i = 0; i < _transform._children.size(); ++i) _transform._children[i]->gameObject().RunDestroyCallbacks();
    for (auto& c : _components) {
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            c->OnDisable();
        }
    }
    for (auto& c : _components) {
        if (c->_awoken) {
            c->_awoken = false;
            c->OnDestroy();
        }
    }
}

// Keeps the rule CreateIn enforces, that a child is in its parent's scene.
void GameObject::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto* child : _transform._children) child->gameObject().SetSceneRecursive(scene);
}

}  // namespace Engine
