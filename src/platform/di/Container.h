#pragma once
// Dependency-injection scopes. A scope has a parent (app-wide -> boot or gameplay); resolving a
// type looks in the scope, then its parents. Every binding is one instance per scope, created when
// the scope is built (in binding order) or on first use.
//
//   scope.Bind<SaveLoadManager, ISaveDataScheduler>(Form::SelfAndInterfaces);
//   scope.Bind<SkinService>(Form::Self, When::FirstUse);
//   scope.BindTo<IDeliveryModeProvider, DeliveryModeProvider>(When::FirstUse);
//   scope.BindInstance(gameStartup);
//   scope.Build();   // creates, initialises, starts ticking
//
// Constructors take their dependencies as references; the container fills them by type.
// Scene components take theirs in Construct:  RAILTRIP_INJECT(Construct)
#include "platform/core/GameObject.h"
#include "platform/di/Hooks.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Di {

enum class Form { Self, SelfAndInterfaces, Interfaces };
enum class When { AtOnce, FirstUse };

class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string TypeName(const std::type_index& type);

class Container;

namespace Detail {
template <class T>
struct AnyDependency {
    Container* container;
    template <class U, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<U>, T>>>
    operator U&() const;
};

template <class T, size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>) {
    return std::is_constructible_v<T, decltype((void)I, AnyDependency<T>{})...>;
}

// Records (aggregates) are value-initialised: C++20 would otherwise "construct" them member-wise.
template <class T, size_t N = 14>
constexpr size_t ConstructorArity() {
    if constexpr (std::is_aggregate_v<T>)
        return 0;
    else if constexpr (ConstructibleWith<T>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N == 0)
        return static_cast<size_t>(-1);
    else
        return ConstructorArity<T, N - 1>();
}

template <class T>
struct InterfaceList {
    using type = Interfaces<>;
};
template <class T>
    requires requires { typename T::DiInterfaces; }
struct InterfaceList<T> {
    using type = typename T::DiInterfaces;
};
}  // namespace Detail

class Container {
public:
    explicit Container(Container* parent = nullptr, std::string name = {});
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const { return _name; }
    Container* Parent() const { return _parent; }

    // ---- Binding ----
    template <class T, class... I>
    void Bind(Form form = Form::Self, When when = When::AtOnce) {
        static_assert(Detail::ConstructorArity<T>() != static_cast<size_t>(-1),
                      "the container cannot fill this constructor: give it a factory");
        AddBinding<T, I...>(form, when, [](Container& c) { return c.Construct<T>(); }, true);
    }
    template <class T, class... I>
    void BindFactory(std::function<std::unique_ptr<T>(Container&)> factory, Form form = Form::Self,
                     When when = When::AtOnce) {
        AddBinding<T, I...>(form, when, [factory](Container& c) { return factory(c); }, true);
    }
    // An object that already exists (a scene component); the container does not own it.
    template <class T, class... I>
    void BindInstance(T& instance, Form form = Form::Self) {
        AddBinding<T, I...>(form, When::FirstUse, nullptr, false);
        const size_t index = _bindings.size() - 1;
        _bindings[index].instance = &instance;
        _bindings[index].hooksPending = true;
        _bindings[index].when = When::AtOnce;
        if (_built) Instantiate(index);
    }
    // Interface I served by class T (A to B).
    template <class I, class T>
    void BindTo(When when = When::AtOnce) {
        static_assert(std::is_base_of_v<I, T>);
        AddBinding<T>(Form::Interfaces, when, [](Container& c) { return c.Construct<T>(); }, true,
                      /*withSelf*/ false, /*extraInterfaces*/ true, std::type_index(typeid(I)),
                      [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); });
    }

    // Creates the at-once bindings in binding order, initialises the services bound with their
    // interfaces and starts ticking them through the frame loop.
    // With `initialize` false the initialise hooks wait for Initialize(): a scene scope injects
    // and wakes its objects in between.
    void Build(bool initialize = true);
    void Initialize();
    bool IsBuilt() const { return _built; }
    // Disposes (binding order), stops ticking, releases everything the scope created.
    void Dispose();

    // ---- Resolving ----
    template <class T>
    T& Resolve() {
        if (T* found = TryResolve<T>()) return *found;
        throw ResolveError("[Di] No binding for " + TypeName(typeid(T)) + " in scope '" + _name + "'");
    }
    template <class T>
    T* TryResolve() {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<U, Container>) {
            return this;
        } else {
            for (Container* c = this; c; c = c->_parent)
                if (void* p = c->ResolveRaw(typeid(U))) return static_cast<U*>(p);
            return nullptr;
        }
    }
    template <class T>
    bool HasBinding() const {
        for (const Container* c = this; c; c = c->_parent)
            if (c->_keys.count(typeid(T))) return true;
        return false;
    }
    // Every instance bound under T in this scope, in binding order (creates lazy ones).
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> out;
        for (size_t i = 0; i < _bindings.size(); ++i) {
            const auto keys = _bindings[i].keys;  // creating may add bindings
            for (auto& key : keys)
                if (key.type == typeid(T)) out.push_back(static_cast<T*>(key.cast(Instantiate(i))));
        }
        return out;
    }

    // Constructs T (not bound) with its constructor's dependencies from this scope.
    template <class T>
    std::unique_ptr<T> Construct() {
        return ConstructWith<T>(std::make_index_sequence<Detail::ConstructorArity<T>()>{});
    }

    // Calls each component's Construct in the hierarchy, inactive ones too.
    void InjectGameObject(GameObject& root);

private:
    struct Key {
        std::type_index type;
        void* (*cast)(void*);
    };
    struct Binding {
        std::vector<Key> keys;
        std::function<std::shared_ptr<void>(Container&)> factory;
        std::shared_ptr<void> owned;
        void* instance = nullptr;  // T*
        When when = When::AtOnce;
        bool withInterfaces = false;
        bool creating = false;
        bool hooksPending = false;
        std::type_index type = typeid(void);
        IInitializable* init = nullptr;
        ITickable* tick = nullptr;
        IFixedTickable* fixedTick = nullptr;
        ILateTickable* lateTick = nullptr;
        IDisposable* dispose = nullptr;
        std::function<void(Binding&)> captureHooks;
    };

    template <class T, class... I>
    void AddBinding(Form form, When when, std::function<std::unique_ptr<T>(Container&)> make, bool owned,
                    bool withSelf = true, bool extraInterfaces = false, std::type_index extraType = typeid(void),
                    void* (*extraCast)(void*) = nullptr) {
        Binding b;
        b.type = typeid(T);
        b.when = when;
        b.withInterfaces = form != Form::Self;
        if (form != Form::Interfaces && withSelf) b.keys.push_back({typeid(T), [](void* p) { return p; }});
        if (form != Form::Self) {
            (b.keys.push_back({typeid(I), [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }}), ...);
            AddListed<T>(b, typename Detail::InterfaceList<T>::type{});
        }
        if (extraInterfaces) b.keys.push_back({extraType, extraCast});
        if (owned && make) {
            b.factory = [make](Container& c) -> std::shared_ptr<void> { return std::shared_ptr<T>(make(c).release()); };
        }
        b.captureHooks = [](Binding& bb) {
            T* t = static_cast<T*>(bb.instance);
            if constexpr (std::is_base_of_v<IInitializable, T>) bb.init = t;
            if constexpr (std::is_base_of_v<ITickable, T>) bb.tick = t;
            if constexpr (std::is_base_of_v<IFixedTickable, T>) bb.fixedTick = t;
            if constexpr (std::is_base_of_v<ILateTickable, T>) bb.lateTick = t;
            if constexpr (std::is_base_of_v<IDisposable, T>) bb.dispose = t;
        };
        const size_t index = _bindings.size();
        for (auto& key : b.keys) _keys[key.type] = index;  // a later binding of a type replaces the earlier one
        _keyCache = {};
        _bindings.push_back(std::move(b));
        if (_built && when == When::AtOnce) Instantiate(index);
    }
    template <class T, class... L>
    void AddListed(Binding& b, Interfaces<L...>) {
        (b.keys.push_back({typeid(L), [](void* p) -> void* { return static_cast<L*>(static_cast<T*>(p)); }}), ...);
    }

    template <class T, size_t... N>
    std::unique_ptr<T> ConstructWith(std::index_sequence<N...>) {
        if constexpr (sizeof...(N) == 0)
            return std::unique_ptr<T>(new T());
        else
            return std::unique_ptr<T>(new T(((void)N, Detail::AnyDependency<T>{this})...));
    }

    // The bindings with one kind of tick, in binding order; a service created while the list is
    // walked is ticked in the same walk when it comes later in binding order, as it would be
    // by a walk over all bindings.
    struct TickList {
        std::vector<size_t> bindings;
        size_t cursor = 0;
        bool walking = false;
        void Add(size_t index);
        template <class F>
        void Walk(F&& tick) {
            walking = true;
            for (cursor = 0; cursor < bindings.size(); ++cursor) tick(bindings[cursor]);
            walking = false;
        }
    };

    void* ResolveRaw(const std::type_index& type);
    void* Instantiate(size_t index);  // T* of the binding, created if needed
    void OnCreated(Binding& b);
    void StartTicking();
    void StopTicking();

    Container* _parent;
    std::string _name;
    std::vector<Binding> _bindings;
    std::unordered_map<std::type_index, size_t> _keys;
    // Recent answers of _keys by the address of the type's name: the map hashes the whole name,
    // and the launcher's helpers and the game resolve the same few types every frame. Two types
    // never share a name's address; a slot holds kNotBound for a type this scope does not bind.
    // Emptied whenever _keys changes.
    static constexpr size_t kNotBound = static_cast<size_t>(-1);
    struct KeyCacheSlot {
        const char* name = nullptr;
        size_t index = kNotBound;
    };
    using KeyCacheSet = std::array<KeyCacheSlot, 2>;
    static constexpr int kKeyCacheBits = 6;
    std::array<KeyCacheSet, size_t{1} << kKeyCacheBits> _keyCache{};
    std::vector<size_t> _creationOrder;
    std::vector<int> _hookIds;
    TickList _ticks;
    TickList _fixedTicks;
    TickList _lateTicks;
    bool _built = false;
    bool _initialized = false;
    bool _disposed = false;
};

template <class T>
template <class U, class>
Detail::AnyDependency<T>::operator U&() const {
    return container->template Resolve<std::remove_cv_t<U>>();
}

// Resolves the arguments of a component's Construct method by type.
template <class C, class... Args>
void InvokeInjected(Container& container, C& component, void (C::*method)(Args...)) {
    (component.*method)(container.template Resolve<std::remove_cvref_t<Args>>()...);
}

}  // namespace Engine::Di

#define RAILTRIP_INJECT(method)                                                                 \
    void InjectDependencies(::Engine::Di::Container& container) override {                      \
        ::Engine::Di::InvokeInjected(container, *this, &std::remove_reference_t<decltype(*this)>::method); \
    }
