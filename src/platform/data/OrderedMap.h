/*
 * Stores key and value pairs in a single vector and finds a key by scanning it from the front, so
 * a lookup costs time in proportion to the size. Keys need only ==, neither a hash nor an
 * ordering. Adding goes through a search first, which keeps keys unique. Adding or erasing may
 * move entries, so iterators, references and pointers taken earlier must not be used afterwards.
 */
#pragma once
// A map that keeps its entries in insertion order (saved maps are written and read in that order).
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// The key in value_type is not const, so code holding an iterator must leave it alone: changing it
// could create a duplicate.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const K& key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](auto& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(_entries.begin(), _entries.end(), [&](auto& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // A missing key is appended with a value-initialised V; a present one keeps its place and
    // value.
    V& operator[](const K& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }
    V& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap: missing key");
        return it->second;
    }
    const V& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap: missing key");
        return it->second;
    }
    // Null means the key is missing; unlike operator[], nothing is inserted.
    V* TryGet(const K& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* TryGet(const K& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    // Adds at the end; false (and nothing changes) when the key is present.
    bool TryAdd(const K& key, V value) {
        if (contains(key)) return false;
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    bool erase(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        // Later entries shift down by one, so the remaining order is kept.
        _entries.erase(it);
        return true;
    }
    // Order counts: {a:1, b:2} differs from {b:2, a:1}.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
};

}  // namespace Engine
