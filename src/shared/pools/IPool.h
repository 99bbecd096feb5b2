#pragma once
// A pool that takes its items back.
namespace Game::Runtime::Services::ObjectPool {

template <class TItem>
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Reclaim(TItem& item) = 0;
};

}  // namespace Game::Runtime::Services::ObjectPool
