#include "platform/di/Container.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace Engine::Di {

std::string TypeName(const std::type_index& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

Container::Container(Container* parent, std::string name) : _parent(parent), _name(std::move(name)) {}

Container::~Container() { Dispose(); }

void* Container::ResolveRaw(const std::type_index& type) {
    const char* name = type.name();
    // Two answers per set, the latest first: a few dozen types asked in turn every frame rarely
    // need three of one set, where a single answer per slot would have pairs push each other out.
    // Names lie 16 bytes or more apart, in a row: the address over 16 times the golden ratio's
    // fraction spreads a row of them evenly over the sets.
    const uint64_t spread = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(name) >> 4) * 0x9E3779B97F4A7C15ull;
    KeyCacheSet& set = _keyCache[spread >> (64 - kKeyCacheBits)];
    if (set[0].name != name) {
        if (set[1].name == name) {
            std::swap(set[0], set[1]);
        } else {
            auto it = _keys.find(type);
            set[1] = set[0];
            set[0] = {name, it == _keys.end() ? kNotBound : it->second};
        }
    }
    const KeyCacheSlot& slot = set[0];
    const size_t index = slot.index;
    if (index == kNotBound) return nullptr;
    void* instance = Instantiate(index);
    const Binding& b = _bindings[index];  // after: a factory may add bindings and move the list
    for (auto& key : b.keys)
        if (key.type == type) return key.cast(instance);
    return nullptr;
}

void* Container::Instantiate(size_t index) {
    Binding& b = _bindings[index];
    if (b.instance) {
        if (b.hooksPending) {
            b.hooksPending = false;
            OnCreated(b);
        }
        return b.instance;
    }
    if (_disposed) throw ResolveError("[Di] Scope '" + _name + "' is disposed: cannot create " + TypeName(b.type));
    if (b.creating) throw ResolveError("[Di] Circular dependency while creating " + TypeName(b.type));
    if (!b.factory) throw ResolveError("[Di] No way to create " + TypeName(b.type));
    b.creating = true;
    std::shared_ptr<void> created;
    try {
        created = b.factory(*this);
    } catch (...) {
        _bindings[index].creating = false;
        throw;
    }
    Binding& bound = _bindings[index];  // the factory may have added bindings
    bound.creating = false;
    bound.owned = std::move(created);
    bound.instance = bound.owned.get();
    OnCreated(bound);
    return bound.instance;
}

void Container::OnCreated(Binding& b) {
    const size_t index = static_cast<size_t>(&b - _bindings.data());
    _creationOrder.push_back(index);
    if (!b.withInterfaces) return;
    b.captureHooks(b);
    if (b.tick) _ticks.Add(index);
    if (b.fixedTick) _fixedTicks.Add(index);
    if (b.lateTick) _lateTicks.Add(index);
    // A lazy service made after the scope started is initialised at once.
    if (_initialized && b.init) b.init->Initialize();
}

void Container::Build(bool initialize) {
    if (_built) return;
    for (size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i].when == When::AtOnce) Instantiate(i);
    _built = true;
    if (initialize) Initialize();
}

void Container::Initialize() {
    if (_initialized || _disposed) return;
    if (!_built) Build(false);
    _initialized = true;
    for (size_t i = 0; i < _bindings.size(); ++i) {
        auto& b = _bindings[i];
        if (b.instance && b.init) b.init->Initialize();
    }
    StartTicking();
}

void Container::TickList::Add(size_t index) {
    auto it = std::lower_bound(bindings.begin(), bindings.end(), index);
    if (it != bindings.end() && *it == index) return;
    const size_t at = static_cast<size_t>(it - bindings.begin());
    bindings.insert(it, index);
    if (walking && at <= cursor) ++cursor;  // before the one being ticked: its turn comes next frame
}

void Container::StartTicking() {
    _hookIds.push_back(FrameLoop::AddHook(FramePhase::Update, [this] {
        _ticks.Walk([this](size_t i) {
            if (auto* t = _bindings[i].tick) t->Tick();
        });
    }));
    _hookIds.push_back(FrameLoop::AddHook(FramePhase::FixedStep, [this] {
        _fixedTicks.Walk([this](size_t i) {
            if (auto* t = _bindings[i].fixedTick) t->FixedTick();
        });
    }));
    _hookIds.push_back(FrameLoop::AddHook(FramePhase::LateUpdate, [this] {
        _lateTicks.Walk([this](size_t i) {
            if (auto* t = _bindings[i].lateTick) t->LateTick();
        });
    }));
}

void Container::StopTicking() {
    for (int id : _hookIds) FrameLoop::RemoveHook(id);
    _hookIds.clear();
}

void Container::Dispose() {
    if (_disposed) return;
    _disposed = true;
    StopTicking();
    for (auto& b : _bindings) {
        b.tick = nullptr;
        b.fixedTick = nullptr;
        b.lateTick = nullptr;
    }
    for (auto& b : _bindings) {
        if (b.instance && b.dispose) {
            try {
                b.dispose->Dispose();
            } catch (const std::exception& e) {
                Log::Error("[Di] Dispose of {} failed: {}", TypeName(b.type), e.what());
            }
        }
    }
    // Release in reverse creation order: later services may hold earlier ones.
    for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) {
        auto& b = _bindings[*it];
        b.owned.reset();
        b.instance = nullptr;
    }
    _creationOrder.clear();
}

void Container::InjectGameObject(GameObject& root) {
    for (auto& c : root.Components()) c->InjectDependencies(*this);
    for (auto* child : root.transform().Children()) InjectGameObject(child->gameObject());
}

}  // namespace Engine::Di
