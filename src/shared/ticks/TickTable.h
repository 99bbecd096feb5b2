#pragma once
// Entities keyed by instance id, walked in registration order. A place freed by a removal is
// taken by the next registration, the most recently freed place first, so the walk order of a
// long-lived table stays stable without moving anyone.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Game::Runtime::Services::Entities {

template <class TEntity>
class TickTable {
public:
    bool Contains(int32_t id) const { return _index.count(id) > 0; }
    size_t Count() const { return _index.size(); }

    TEntity* Find(int32_t id) const {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : _slots[it->second].Entity;
    }

    // False when the id is already there (the first registration wins).
    bool Add(int32_t id, TEntity* entity) {
        if (Contains(id)) return false;
        size_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = _slots.size();
            _slots.push_back({});
        }
        _slots[slot] = {id, entity, true};
        _index.emplace(id, slot);
        return true;
    }

    bool Remove(int32_t id) {
        auto it = _index.find(id);
        if (it == _index.end()) return false;
        _slots[it->second] = {};
        _free.push_back(it->second);
        _index.erase(it);
        return true;
    }

    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& slot : _slots)
            if (slot.Used) visit(slot.Id, slot.Entity);
    }

    // Appends every id in walk order.
    void CopyKeys(std::vector<int32_t>& out) const {
        for (const auto& slot : _slots)
            if (slot.Used) out.push_back(slot.Id);
    }

private:
    struct Slot {
        int32_t Id = 0;
        TEntity* Entity = nullptr;
        bool Used = false;
    };
    std::vector<Slot> _slots;
    std::vector<size_t> _free;
    std::unordered_map<int32_t, size_t> _index;
};

}  // namespace Game::Runtime::Services::Entities
