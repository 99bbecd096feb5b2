#pragma once
// An item that returns itself: its own reclaim calls Reclaim on the pool given here.
#include "shared/pools/IPool.h"

namespace Game::Runtime::Services::ObjectPool {

template <class TItem>
class IPoolableItem {
public:
    virtual ~IPoolableItem() = default;
    virtual void SetPool(IPool<TItem>& pool) = 0;
};

}  // namespace Game::Runtime::Services::ObjectPool
