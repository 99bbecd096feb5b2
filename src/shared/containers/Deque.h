#pragma once
// Double-ended queue behind the stations' boarding queues (one per train door). Front and back
// operations are constant time; indexing walks from the front, which is fine for short queues.
#include <cstddef>
#include <iterator>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Runtime::Util::Data {

template <class T>
class Deque {
public:
    using value_type = T;
    using iterator = typename std::list<T>::iterator;
    using const_iterator = typename std::list<T>::const_iterator;

    int Count() const { return static_cast<int>(_list.size()); }

    void Enqueue(T item) { _list.push_back(std::move(item)); }
    void EnqueueFront(T item) { _list.push_front(std::move(item)); }

    // Taking from an empty queue is a caller's mistake: the boarding queues test Count first.
    T Dequeue() {
        ThrowIfEmpty();
        T item = std::move(_list.front());
        _list.pop_front();
        return item;
    }
    T RemoveLast() {
        ThrowIfEmpty();
        T item = std::move(_list.back());
        _list.pop_back();
        return item;
    }
    T& PeekFirst() {
        ThrowIfEmpty();
        return _list.front();
    }
    const T& PeekFirst() const {
        ThrowIfEmpty();
        return _list.front();
    }
    T& PeekLast() {
        ThrowIfEmpty();
        return _list.back();
    }
    const T& PeekLast() const {
        ThrowIfEmpty();
        return _list.back();
    }

    T& operator[](int index) { return *NodeAt(index); }
    const T& operator[](int index) const { return *NodeAt(index); }

    iterator begin() { return _list.begin(); }
    iterator end() { return _list.end(); }
    const_iterator begin() const { return _list.begin(); }
    const_iterator end() const { return _list.end(); }

private:
    void ThrowIfEmpty() const {
        if (_list.empty()) throw std::logic_error("Queue is empty");
    }
    iterator NodeAt(int index) {
        CheckIndex(index);
        return std::next(_list.begin(), index);
    }
    const_iterator NodeAt(int index) const {
        CheckIndex(index);
        return std::next(_list.begin(), index);
    }
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index " + std::to_string(index) + " is out of range for a queue of " +
                                    std::to_string(Count()));
    }

    std::list<T> _list;
};

}  // namespace Game::Runtime::Util::Data
