#include "platform/core/Scene.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->_sceneSlot = static_cast<uint32_t>(_objects.size());
    _objects.push_back(std::move(object));
    return *raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    if (!Owns(object)) return nullptr;
    const uint32_t slot = object->_sceneSlot;
    auto owned = std::move(_objects[slot]);
    if (slot + 1 != _objects.size()) {
        _objects[slot] = std::move(_objects.back());
        _objects[slot]->_sceneSlot = slot;
    }
    _objects.pop_back();
    return owned;
}

void Scene::AddRoot(GameObject* object, int index) {
    if (index < 0 || index > static_cast<int>(_roots.size()))
        _roots.push_back(object);
    else
        _roots.insert(_roots.begin() + index, object);
}

void Scene::RemoveRoot(GameObject* object) { _roots.erase(std::remove(_roots.begin(), _roots.end(), object), _roots.end()); }

void Scene::QueueDestroy(GameObject* object) { _destroyQueue.emplace_back(object); }
void Scene::QueueDestroy(Component* component) { _componentDestroyQueue.emplace_back(component); }

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    std::vector<GameObject*> stack(_roots.rbegin(), _roots.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!includeInactive && !g->ActiveSelf()) continue;
        visit(*g);
        auto& children = g->transform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
}

void Scene::RebuildPhaseLists() {
    _phasesDirty = false;
    _phasesEdited = false;
    _phaseEdits.clear();
    _forgotten.clear();
    _starting.clear();
    _updating.clear();
    _fixedUpdating.clear();
    _lateUpdating.clear();
    _walk.assign(_roots.rbegin(), _roots.rend());
    CollectPhaseComponents(true, {&_starting, &_updating, &_fixedUpdating, &_lateUpdating});
}

void Scene::CollectPhaseComponents(bool descend, const std::array<std::vector<Component*>*, 4>& into) {
    // Depth first in hierarchy order from what `_walk` holds, through the branches that hold
    // components with a phase.
    while (!_walk.empty()) {
        GameObject* g = _walk.back();
        _walk.pop_back();
        if (!g->_activeSelf || g->_pendingConstruction || g->_phaseCount == 0) continue;
        for (auto& owned : g->_components) {
            Component* c = owned.get();
            if (!c->_phases || !c->_enabled || !c->_awoken) continue;
            if (!c->_started) into[0]->push_back(c);
            if (c->_phases & Component::UpdatePhase) into[1]->push_back(c);
            if (c->_phases & Component::FixedUpdatePhase) into[2]->push_back(c);
            if (c->_phases & Component::LateUpdatePhase) into[3]->push_back(c);
        }
        if (!descend) continue;
        auto& children = g->_transform._children;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject& child = (*it)->gameObject();
            if (child._phaseCount > 0) _walk.push_back(&child);
        }
    }
}

namespace {
// Marks on an object while the phase lists are settled.
constexpr uint8_t kMarkLeaving = 1;  // its entries leave the lists
constexpr uint8_t kMarkBranch = 2;   // within a branch that goes back whole
constexpr uint8_t kMarkDoneSelf = 4;
constexpr uint8_t kMarkDoneBranch = 8;

// Which settling the objects' sibling numbers belong to; one count for every scene, since objects
// move between scenes.
uint32_t orderStamp = 0;

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->Parent(); t = t->Parent()) ++depth;
    return depth;
}
}  // namespace

void Scene::ForgetPhaseComponents(const std::vector<GameObject*>& objects) {
    _phasesEdited = true;
    if (_phasesDirty && _passDepth == 0) return;  // the rebuild before the next pass drops them
    if (_passDepth == 0) {
        // No pass walks the lists now: they leave with the next settling, in one sweep for all the
        // objects of a frame instead of a sweep of every list for each.
        for (auto* g : objects)
            for (auto& owned : g->_components)
                if (owned->_phases) _forgotten.push_back(owned.get());
        return;
    }
    _leaving.clear();
    for (auto* g : objects)
        for (auto& owned : g->_components)
            if (owned->_phases) _leaving.push_back(owned.get());
    if (_leaving.empty()) return;
    std::sort(_leaving.begin(), _leaving.end());
    for (auto* list : {&_starting, &_updating, &_fixedUpdating, &_lateUpdating})
        for (auto& c : *list)
            if (c && std::binary_search(_leaving.begin(), _leaving.end(), c)) c = nullptr;
}

void Scene::ForgetPhaseComponent(const Component* component) {
    _phasesEdited = true;
    if (_phasesDirty && _passDepth == 0) return;
    if (_passDepth == 0) {
        _forgotten.push_back(component);
        return;
    }
    for (auto* list : {&_starting, &_updating, &_fixedUpdating, &_lateUpdating})
        for (auto& c : *list)
            if (c == component) c = nullptr;
}

void Scene::NotePhaseEdit(GameObject& object, bool branch) {
    _phasesEdited = true;
    if (_phasesDirty) return;
    _phaseEdits.push_back({Handle<GameObject>(object), branch});
}

bool Scene::ComesBefore(const GameObject& a, const GameObject& b) const {
    const Transform* x = &a._transform;
    const Transform* y = &b._transform;
    int dx = Depth(x), dy = Depth(y);
    const Transform* underX = nullptr;
    const Transform* underY = nullptr;
    while (dx > dy) {
        underX = x;
        x = x->_parent;
        --dx;
    }
    if (x == y) return false;  // `a` is below `b`
    while (dy > dx) {
        underY = y;
        y = y->_parent;
        --dy;
    }
    if (x == y) return true;  // `a` is above `b`
    while (x != y) {
        underX = x;
        underY = y;
        x = x->_parent;
        y = y->_parent;
    }
    // Siblings under the nearest common parent, or roots.
    return SiblingIndex(*underX) < SiblingIndex(*underY);
}

uint32_t Scene::SiblingIndex(const Transform& t) const {
    const GameObject& g = t.gameObject();
    if (g._orderStamp != orderStamp) {
        // One walk of the siblings numbers them all for the rest of this settling: a settling
        // compares many entries against the same few branches, under parents of many children.
        auto number = [this](GameObject& sibling, uint32_t index) {
            sibling._orderStamp = orderStamp;
            sibling._siblingIndex = index;
        };
        if (const Transform* parent = t._parent) {
            for (uint32_t i = 0; i < parent->_children.size(); ++i) number(parent->_children[i]->gameObject(), i);
        } else {
            for (uint32_t i = 0; i < _roots.size(); ++i) number(*_roots[i], i);
        }
        if (g._orderStamp != orderStamp) return UINT32_MAX;  // not among them: it comes last
    }
    return g._siblingIndex;
}

void Scene::EraseLeaving() {
    if (_leaving.empty()) return;
    std::sort(_leaving.begin(), _leaving.end());
    auto leaving = [this](const Component* c) { return std::binary_search(_leaving.begin(), _leaving.end(), c); };
    for (auto* list : {&_starting, &_updating, &_fixedUpdating, &_lateUpdating}) std::erase_if(*list, leaving);
}

void Scene::ApplyPhaseEdits() {
    _phasesEdited = false;
    std::erase(_updating, nullptr);
    std::erase(_fixedUpdating, nullptr);
    std::erase(_lateUpdating, nullptr);
    std::erase_if(_starting, [](const Component* c) { return !c || c->_started; });
    // The forgotten ones may be freed already: they are only compared, never read. An address
    // taken again since by a new component is not in the lists yet; it joins below.
    _leaving.assign(_forgotten.begin(), _forgotten.end());
    _forgotten.clear();
    if (_phaseEdits.empty()) {
        EraseLeaving();
        return;
    }

    // The noted objects (and branches) and their components.
    _marked.clear();
    auto leave = [this](GameObject& g, uint8_t mark) {
        if (!g._phaseMark) _marked.push_back(&g);
        if (!(g._phaseMark & kMarkLeaving))
            for (auto& owned : g._components)
                if (owned->_phases) _leaving.push_back(owned.get());
        g._phaseMark |= kMarkLeaving | mark;
    };
    for (auto& edit : _phaseEdits) {
        GameObject* g = edit.object.Get();
        if (!g || g->_scene != this || g->_phaseCount == 0) continue;
        if (!edit.branch) {
            leave(*g, 0);
            continue;
        }
        _walk.assign(1, g);
        while (!_walk.empty()) {
            GameObject* o = _walk.back();
            _walk.pop_back();
            if (o->_phaseMark & kMarkBranch) continue;  // walked already
            leave(*o, kMarkBranch);
            for (auto* child : o->_transform._children)
                if (child->gameObject()._phaseCount > 0) _walk.push_back(&child->gameObject());
        }
    }
    EraseLeaving();

    // What is live of them goes back at its place.
    ++orderStamp;  // the hierarchy may have changed since the last settling
    for (auto& edit : _phaseEdits) {
        GameObject* g = edit.object.Get();
        if (!g || g->_scene != this || g->_phaseCount == 0) continue;
        const uint8_t done = edit.branch ? kMarkDoneBranch : kMarkDoneSelf;
        if (g->_phaseMark & done) continue;
        // Within a branch that goes back whole, it goes back with it.
        bool within = !edit.branch && (g->_phaseMark & kMarkBranch);
        for (const Transform* t = g->_transform._parent; t && !within; t = t->_parent)
            within = t->gameObject()._phaseMark & kMarkBranch;
        if (within) continue;
        g->_phaseMark |= done;
        bool live = true;
        for (const Transform* t = &g->_transform; t && live; t = t->_parent) {
            const GameObject& o = t->gameObject();
            live = o._activeSelf && !o._pendingConstruction;
        }
        if (!live) continue;

        for (auto& joining : _joining) joining.clear();
        _walk.assign(1, g);
        CollectPhaseComponents(edit.branch, {&_joining[0], &_joining[1], &_joining[2], &_joining[3]});
        std::vector<Component*>* lists[4] = {&_starting, &_updating, &_fixedUpdating, &_lateUpdating};
        for (int i = 0; i < 4; ++i) {
            if (_joining[i].empty()) continue;
            auto& list = *lists[i];
            auto at = std::partition_point(list.begin(), list.end(),
                                           [&](const Component* c) { return ComesBefore(*c->_gameObject, *g); });
            list.insert(at, _joining[i].begin(), _joining[i].end());
        }
    }
    for (auto* g : _marked) g->_phaseMark = 0;
    _marked.clear();
    _phaseEdits.clear();
}

void Scene::PreparePhaseLists() {
    if (_phasesDirty) {
        RebuildPhaseLists();
        return;
    }
    ApplyPhaseEdits();
#ifndef NDEBUG
    // The settled lists are what a walk of the whole tree would give.
    const auto starting = _starting, updating = _updating, fixed = _fixedUpdating, late = _lateUpdating;
    RebuildPhaseLists();
    assert(starting == _starting && updating == _updating && fixed == _fixedUpdating && late == _lateUpdating);
#endif
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto* root : _roots)
        if (root->Name() == name) return root;
    return nullptr;
}

template <class F>
void Scene::RunList(std::vector<Component*>& list, F&& call) {
    ++_passDepth;
    // Nothing joins a list during its pass; what leaves it is skipped here or nulled.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c && c->_enabled && c->_objectActive) call(*c);
    }
    --_passDepth;
}

void Scene::RunStartAndUpdate() {
    if ((_phasesEdited || _phasesDirty) && _passDepth == 0) PreparePhaseLists();
    if (!_starting.empty()) {
        RunList(_starting, [](Component& c) {
            if (c._started) return;
            c._started = true;
            if (c._phases & Component::StartPhase) c.Start();
        });
        if (_passDepth == 0) std::erase_if(_starting, [](const Component* c) { return !c || c->_started; });
    }
    RunList(_updating, [](Component& c) {
        if (c._started) c.Update();
    });
}

void Scene::RunFixedUpdate() {
    if ((_phasesEdited || _phasesDirty) && _passDepth == 0) PreparePhaseLists();
    RunList(_fixedUpdating, [](Component& c) {
        if (c._started) c.FixedUpdate();
    });
}

void Scene::RunLateUpdate() {
    if ((_phasesEdited || _phasesDirty) && _passDepth == 0) PreparePhaseLists();
    RunList(_lateUpdating, [](Component& c) {
        if (c._started) c.LateUpdate();
    });
}

void Scene::FlushDestroyed() {
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->OnDisable();
            }
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
            if (c->_phases) {
                owner.AddPhaseCount(-1);
                owner._scene->ForgetPhaseComponent(c);
            }
            auto& list = owner._components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
            ++owner._componentsVersion;
            owner._transform.NotifyWatcher(true);
        }
        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& h : objects)
            if (GameObject* g = h.Get()) GameObject::DestroyImmediate(g);
    }
}

void Scene::Clear() {
    // Everything goes: the lists are worked out again from what is left before the next pass.
    _phasesDirty = true;
    _phaseEdits.clear();
    _forgotten.clear();
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    while (!_roots.empty()) GameObject::DestroyImmediate(_roots.back());
    auto left = std::move(_objects);
    _objects.clear();
}

// ---- SceneManager ----

namespace {
struct SceneState {
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    // The phases walk a copy of the loaded list (one per nesting level, kept between frames);
    // a scene unloaded meanwhile is freed once they are done.
    std::vector<std::vector<Scene*>> walks;
    size_t walking = 0;
    std::vector<std::unique_ptr<Scene>> retired;
};
SceneState& States() {
    // Never destroyed: the engine's services (physics, tweens, routines) live in statics of their
    // own, which may go before this one at exit, and a scene torn down then would call into them.
    // The game unloads its scenes before it returns; what a test or a benchmark leaves is let go.
    static SceneState& state = *new SceneState;
    return state;
}
}  // namespace

Scene& SceneManager::Persistent() {
    auto& s = States();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return *s.persistent;
}

Scene* SceneManager::ActiveScene() { return States().active; }

void SceneManager::SetActiveScene(Scene* scene) { States().active = scene; }

Scene& SceneManager::CreateScene(const std::string& name) {
    auto& s = States();
    s.loaded.push_back(std::make_unique<Scene>(name));
    Scene& scene = *s.loaded.back();
    if (!s.active) s.active = &scene;
    return scene;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : States().loaded)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    auto& s = States();
    if (s.persistent) out.push_back(s.persistent.get());
    for (auto& scene : s.loaded) out.push_back(scene.get());
    return out;
}

bool SceneManager::IsLoaded(const Scene& scene) {
    auto& s = States();
    if (s.persistent.get() == &scene) return true;
    for (auto& loaded : s.loaded)
        if (loaded.get() == &scene) return true;
    return false;
}

void SceneManager::UnloadScene(Scene& scene) {
    auto& s = States();
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == &scene; });
    if (it == s.loaded.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    s.loaded.erase(it);
    if (s.active == &scene) s.active = s.loaded.empty() ? nullptr : s.loaded.back().get();
    owned->Clear();
    owned->_unloaded = true;
    if (s.walking > 0) s.retired.push_back(std::move(owned));
}

void SceneManager::UnloadAll() {
    auto& s = States();
    while (!s.loaded.empty()) UnloadScene(*s.loaded.back());
    if (s.persistent) s.persistent->Clear();
    s.active = nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    MoveToScene(object.transform().Root()->gameObject(), Persistent());
}

void SceneManager::MoveToScene(GameObject& object, Scene& scene) {
    Scene& from = object.scene();
    if (&from == &scene) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        for (auto* child : g->transform().Children()) stack.push_back(&child->gameObject());
    }
    const bool isRoot = object.transform().Parent() == nullptr;
    if (isRoot) from.RemoveRoot(&object);
    for (auto* g : subtree) scene.Adopt(from.Release(g));
    object.SetSceneRecursive(scene);
    if (isRoot) scene.AddRoot(&object);
    if (object._phaseCount > 0) {
        from.ForgetPhaseComponents(subtree);
        scene.NotePhaseEdit(object, true);
    }
}

template <class F>
void SceneManager::ForEachLoadedScene(F&& run) {
    auto& s = States();
    if (s.walks.size() <= s.walking) s.walks.emplace_back();
    const size_t level = s.walking++;
    s.walks[level].clear();
    if (s.persistent) s.walks[level].push_back(s.persistent.get());
    for (auto& scene : s.loaded) s.walks[level].push_back(scene.get());
    for (size_t i = 0; i < s.walks[level].size(); ++i) {
        Scene* scene = s.walks[level][i];
        if (!scene->_unloaded) run(*scene);
    }
    if (--s.walking == 0) s.retired.clear();
}

void SceneManager::RunStartAndUpdate() {
    ForEachLoadedScene([](Scene& scene) { scene.RunStartAndUpdate(); });
}
void SceneManager::RunFixedUpdate() {
    ForEachLoadedScene([](Scene& scene) { scene.RunFixedUpdate(); });
}
void SceneManager::RunLateUpdate() {
    ForEachLoadedScene([](Scene& scene) { scene.RunLateUpdate(); });
}
void SceneManager::FlushDestroyed() {
    ForEachLoadedScene([](Scene& scene) { scene.FlushDestroyed(); });
}

}  // namespace Engine
