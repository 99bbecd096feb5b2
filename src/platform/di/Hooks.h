#pragma once
// The container's hooks. A service bound with its interfaces that implements one of these is
// initialised after the scope is built, ticked each frame and disposed when the scope ends,
// all in binding order. A service bound only under its own type gets none of them.
namespace Engine::Di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// A class may list the interfaces it is found under:  using DiInterfaces = Di::Interfaces<IFoo, IBar>;
template <class... I>
struct Interfaces {};

}  // namespace Engine::Di
