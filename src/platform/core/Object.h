#pragma once
// Base of everything that lives in a scene: an instance id unique within the run and a life token
// that weak handles watch, so a handle reads null once its object is gone.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace Engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return _instanceId; }
    std::weak_ptr<void> LifeToken() const { return _life; }
    // How many objects have been destroyed so far: a watcher of life tokens that saw this count
    // at its last look has nothing new to find while it stays the same.
    static uint64_t DestroyedCount();

private:
    int32_t _instanceId;
    std::shared_ptr<int> _life;
};

// Weak reference to a scene object or component, or to one through an interface it implements
// (the handle then watches the object behind the interface).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _ptr(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _life = static_cast<const Object*>(object)->LifeToken();
        } else {
            static_assert(std::is_polymorphic_v<T>, "a handle to an interface needs a polymorphic type");
            if (auto* owner = dynamic_cast<const Object*>(object)) _life = owner->LifeToken();
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _ptr(other.Get()), _life(other.Token()) {}

    T* Get() const { return _life.expired() ? nullptr : _ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Handle(); }
    std::weak_ptr<void> Token() const { return _life; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace Engine
