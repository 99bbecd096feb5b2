#pragma once
// A plain callback event. Subscribe returns a Subscription that unsubscribes when it is destroyed,
// so views drop their listeners on hide, destroy and dispose without bookkeeping.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::move(other._unsubscribe)) { other._unsubscribe = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::move(other._unsubscribe);
            other._unsubscribe = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (_unsubscribe) {
            auto f = std::move(_unsubscribe);
            _unsubscribe = nullptr;
            f();
        }
    }
    explicit operator bool() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

// Keeps several subscriptions alive together (a view's listeners while it is shown).
class SubscriptionBag {
public:
    void Add(Subscription s) { _items.push_back(std::move(s)); }
    SubscriptionBag& operator+=(Subscription s) { Add(std::move(s)); return *this; }
    void Clear() { _items.clear(); }
    size_t Size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const int id = ++_state->nextId;
        _state->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                auto& h = state->handlers;
                h.erase(std::remove_if(h.begin(), h.end(), [id](auto& e) { return e.id == id; }), h.end());
            }
        });
    }

    // Handlers added while the event runs wait for the next call; removed ones are skipped.
    // Ids only grow and removal keeps the order, so the list stays sorted by id: the walk goes by
    // the last id it called, and no copy of the list is made (an event may run every frame).
    void Invoke(Args... args) const {
        const int last = _state->nextId;
        int done = 0;
        size_t i = 0;
        for (;;) {
            const auto& h = _state->handlers;
            if (i > h.size()) i = h.size();
            while (i > 0 && h[i - 1].id > done) --i;  // a handler removed some before it
            while (i < h.size() && h[i].id <= done) ++i;
            if (i >= h.size() || h[i].id > last) return;
            done = h[i].id;
            const std::shared_ptr<Handler> running = h[i].handler;  // it may unsubscribe itself
            (*running)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t SubscriberCount() const { return _state->handlers.size(); }
    void Clear() { _state->handlers.clear(); }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        int nextId = 0;
        std::vector<Entry> handlers;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine
