#pragma once
// A scene owns its objects. The frame loop runs each phase over the loaded scenes;
// SceneManager keeps the loaded ones, the active one and the one that survives loads.
// Each phase calls, in hierarchy order, only the components whose type overrides it. The scene
// keeps one list per phase (and one of components still to start). A change to what is live or to
// its order notes the object (or the branch) it touched; before the next pass the noted entries
// leave the lists and what is live of them goes back in at its place in hierarchy order. So a
// pass walks what was live when it began and skips, at its turn, whatever went inactive, disabled
// or destroyed since.
#include "platform/core/GameObject.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<GameObject*>& RootObjects() const { return _roots; }
    size_t ObjectCount() const { return _objects.size(); }
    bool Owns(const GameObject* object) const {
        return object && object->_sceneSlot < _objects.size() && _objects[object->_sceneSlot].get() == object;
    }

    // Phases run by the frame loop.
    void RunStartAndUpdate();
    void RunFixedUpdate();
    void RunLateUpdate();
    void FlushDestroyed();  // end of frame
    // Destroys every object now (scene unload).
    void Clear();

    // Visits every object depth-first in hierarchy order.
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* root : _roots)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* root : _roots) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    GameObject* FindRoot(std::string_view name) const;

    // While a scene is being built, its new root objects wait for CompleteConstruction
    // (the scene's scope injects them first).
    void SetConstructing(bool constructing) { _constructing = constructing; }
    bool IsConstructing() const { return _constructing; }

    // The phase lists wait for a rebuild.
    void MarkPhasesDirty() { _phasesDirty = true; }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void RebuildPhaseLists();
    // Appends the live phase components met walking from `_walk` (its children too when `descend`)
    // to the start, update, fixed and late lists given.
    void CollectPhaseComponents(bool descend, const std::array<std::vector<Component*>*, 4>& into);
    // What is live of `object` (with `branch`, of everything below it too) may have changed, or
    // its place in the hierarchy: its entries are settled before the next pass.
    void NotePhaseEdit(GameObject& object, bool branch);
    void ApplyPhaseEdits();
    void EraseLeaving();  // drops the `_leaving` components from the lists
    void PreparePhaseLists();
    // Whether `a` comes before `b` in hierarchy order and is not below it.
    bool ComesBefore(const GameObject& a, const GameObject& b) const;
    // Its place among its siblings (or the roots), numbered once a settling.
    uint32_t SiblingIndex(const Transform& t) const;
    // Drops the objects' components from the lists a running pass walks.
    void ForgetPhaseComponents(const std::vector<GameObject*>& objects);
    void ForgetPhaseComponent(const Component* component);
    template <class F>
    void RunList(std::vector<Component*>& list, F&& call);

    std::string _name;
    // Each object knows its slot here, so adopting and releasing one is a push and a swap with the
    // last, with no hashing and no allocation per object (a burst of creations used to rehash).
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Handle<GameObject>> _destroyQueue;
    std::vector<Handle<Component>> _componentDestroyQueue;
    bool _constructing = false;

    std::vector<Component*> _starting;  // not started yet
    std::vector<Component*> _updating;
    std::vector<Component*> _fixedUpdating;
    std::vector<Component*> _lateUpdating;
    std::vector<GameObject*> _walk;  // the rebuild's stack, kept between rebuilds
    struct PhaseEdit {
        Handle<GameObject> object;
        bool branch;
    };
    std::vector<PhaseEdit> _phaseEdits;
    // Kept between edits: the noted components, the objects marked meanwhile, the entries going back.
    std::vector<const Component*> _leaving;
    std::vector<const Component*> _forgotten;  // destroyed or moved away while no pass ran
    std::vector<GameObject*> _marked;
    std::vector<Component*> _joining[4];
    bool _phasesEdited = false;  // edits noted, or entries dropped, since the last pass began
    bool _phasesDirty = false;
    int _passDepth = 0;  // passes walking the lists right now
    bool _unloaded = false;
};

class SceneManager {
public:
    // The scene that survives every load ("DontDestroyOnLoad").
    static Scene& Persistent();
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene& CreateScene(const std::string& name);
    static Scene* GetSceneByName(std::string_view name);
    // Every loaded scene in load order, the persistent one first.
    static std::vector<Scene*> LoadedScenes();
    // Whether the scene is one of those (not one being unloaded).
    static bool IsLoaded(const Scene& scene);
    // Destroys the scene and all its objects now.
    static void UnloadScene(Scene& scene);
    static void UnloadAll();  // test teardown
    static void DontDestroyOnLoad(GameObject& object);
    static void MoveToScene(GameObject& root, Scene& scene);

    // Frame-loop phases over all loaded scenes.
    static void RunStartAndUpdate();
    static void RunFixedUpdate();
    static void RunLateUpdate();
    static void FlushDestroyed();

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (auto* scene : LoadedScenes())
            if (auto* t = scene->FindObjectOfType<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (auto* scene : LoadedScenes()) {
            auto part = scene->FindObjectsOfType<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

private:
    template <class F>
    static void ForEachLoadedScene(F&& run);
};

}  // namespace Engine
