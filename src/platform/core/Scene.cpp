#include "platform/core/Scene.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    _objects.emplace(raw, std::move(object));
    return *raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = _objects.find(object);
    if (it == _objects.end()) return nullptr;
    auto owned = std::move(it->second);
    _objects.erase(it);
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

std::vector<Component*> Scene::LiveComponents() const {
    std::vector<Component*> out;
    std::vector<GameObject*> stack(_roots.rbegin(), _roots.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->ActiveSelf() || g->_pendingConstruction) continue;
        for (auto& c : g->Components())
            if (c->_enabled && c->_awoken) out.push_back(c.get());
        auto& children = g->transform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto* root : _roots)
        if (root->Name() == name) return root;
    return nullptr;
}

namespace {
template <class F>
void RunPhase(const std::vector<Component*>& components, F&& call) {
    std::vector<Handle<Component>> handles(components.begin(), components.end());
    for (auto& h : handles) {
        Component* c = h.Get();
        if (c && c->IsActiveAndEnabled()) call(*c);
    }
}
}  // namespace

void Scene::RunStartAndUpdate() {
    auto components = LiveComponents();
    RunPhase(components, [](Component& c) {
        if (!c._started) {
            c._started = true;
            c.Start();
        }
    });
    RunPhase(components, [](Component& c) {
        if (c._started) c.Update();
    });
}

void Scene::RunFixedUpdate() {
    RunPhase(LiveComponents(), [](Component& c) {
        if (c._started) c.FixedUpdate();
    });
}

void Scene::RunLateUpdate() {
    RunPhase(LiveComponents(), [](Component& c) {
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
            auto& list = owner._components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        }
        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& h : objects)
            if (GameObject* g = h.Get()) GameObject::DestroyImmediate(g);
    }
}

void Scene::Clear() {
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    while (!_roots.empty()) GameObject::DestroyImmediate(_roots.back());
    _objects.clear();
}

// ---- SceneManager ----

namespace {
struct SceneState {
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
};
SceneState& States() {
    static SceneState state;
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

void SceneManager::UnloadScene(Scene& scene) {
    auto& s = States();
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == &scene; });
    if (it == s.loaded.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    s.loaded.erase(it);
    if (s.active == &scene) s.active = s.loaded.empty() ? nullptr : s.loaded.back().get();
    owned->Clear();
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
}

void SceneManager::RunStartAndUpdate() {
    for (auto* scene : LoadedScenes()) scene->RunStartAndUpdate();
}
void SceneManager::RunFixedUpdate() {
    for (auto* scene : LoadedScenes()) scene->RunFixedUpdate();
}
void SceneManager::RunLateUpdate() {
    for (auto* scene : LoadedScenes()) scene->RunLateUpdate();
}
void SceneManager::FlushDestroyed() {
    for (auto* scene : LoadedScenes()) scene->FlushDestroyed();
}

}  // namespace Engine
