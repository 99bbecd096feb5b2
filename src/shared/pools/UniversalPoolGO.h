#pragma once
// A pool of scene components of one template. Items wait deactivated under one holder object;
// the most recently returned item is handed out first and a new one is made only when none waits.
// The holder dies with the scene; items destroyed by someone else are passed over, never handed out.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/templates/ObjectTemplate.h"
#include "shared/factories/Factory.h"
#include "shared/pools/IPoolableItem.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace Game::Runtime::Services::ObjectPool {

template <class TItem>
class UniversalPoolGO final : public IPool<TItem> {
    static_assert(std::is_base_of_v<Engine::Component, TItem> && std::is_base_of_v<IPoolableItem<TItem>, TItem>);

public:
    static constexpr int DEFAULT_CAPACITY = 10;
    static constexpr int MAX_SIZE = 10000;

    UniversalPoolGO(Engine::ObjectTemplate prefab, const std::string& poolName, Factories::Factory& factory,
                    int capacity = DEFAULT_CAPACITY, int maxSize = MAX_SIZE)
        : _prefab(std::move(prefab)),
          _container(&Engine::GameObject::Create("[" + poolName + "]")),
          _factory(factory),
          _maxSize(maxSize < 0 ? 0 : static_cast<size_t>(maxSize)) {
        _held.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
    }
    ~UniversalPoolGO() override = default;
    UniversalPoolGO(const UniversalPoolGO&) = delete;
    UniversalPoolGO& operator=(const UniversalPoolGO&) = delete;

    // An active item, or null (with an error line) when the template cannot make one.
    TItem* Get() {
        while (!_held.empty()) {
            Engine::Handle<TItem> handle = _held.back();
            _held.pop_back();
            TItem* item = handle.Get();
            if (!item || item->gameObject().IsDestroyPending()) continue;
            item->gameObject().SetActive(true);
            return item;
        }
        TItem* item = Create();
        if (item) item->gameObject().SetActive(true);
        return item;
    }

    void Reclaim(TItem& item) override {
        if (IsHeld(item)) {
            Engine::Log::Warning("[UniversalPoolGO] {} returned twice; the second return is ignored", _prefab.Name());
            return;
        }
        if (auto* holder = _container.Get()) item.transform().SetParent(&holder->transform(), true);
        item.gameObject().SetActive(false);
        if (_held.size() < _maxSize)
            _held.emplace_back(&item);
        else
            Engine::GameObject::Destroy(&item.gameObject());
    }

    // Makes items ahead of need (behind a loading screen) until `count` wait, inactive.
    void Prepare(size_t count) {
        while (_held.size() < std::min(count, _maxSize)) {
            TItem* item = Create();
            if (!item) return;
            item->gameObject().SetActive(false);
            _held.emplace_back(item);
        }
    }

    // Destroys the waiting items and forgets them; items handed out are no longer tracked.
    void Clear() {
        for (auto& handle : _held)
            if (TItem* item = handle.Get()) Engine::GameObject::Destroy(&item->gameObject());
        _held.clear();
    }

    size_t CountInactive() const { return _held.size(); }
    Engine::GameObject* Holder() const { return _container.Get(); }

private:
    TItem* Create() {
        TItem* item = _factory.template Create<TItem>(_prefab);
        if (!item) return nullptr;
        if (auto* holder = _container.Get()) item->transform().SetParent(&holder->transform(), true);
        item->SetPool(*this);
        return item;
    }

    bool IsHeld(const TItem& item) const {
        return std::any_of(_held.begin(), _held.end(), [&](const auto& h) { return h.Get() == &item; });
    }

    Engine::ObjectTemplate _prefab;
    Engine::Handle<Engine::GameObject> _container;
    Factories::Factory& _factory;
    size_t _maxSize;
    std::vector<Engine::Handle<TItem>> _held;
};

}  // namespace Game::Runtime::Services::ObjectPool
