#pragma once
// A set that keeps its items in insertion order (saved sets are written and read in that order).
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;  // items are keys: never changed in place

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const auto& item : items) insert(item);
    }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() { _items.clear(); }

    bool contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
    size_t count(const T& item) const { return contains(item) ? 1 : 0; }
    // Adds at the end; false when the item is present already.
    bool insert(T item) {
        if (contains(item)) return false;
        _items.push_back(std::move(item));
        return true;
    }
    bool erase(const T& item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        _items.erase(it);
        return true;
    }
    bool operator==(const OrderedSet& other) const { return _items == other._items; }

private:
    std::vector<T> _items;
};

}  // namespace Engine
