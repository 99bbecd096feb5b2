#pragma once
// A process-wide bus per payload type that remembers the last state it carried, so a listener
// that arrives late can be told the current state at once.
//
//   _sub = EventBus<RegistrationInfo>::AddListener([this](const RegistrationInfo& i) { Show(i); }, true);
//
// The returned subscription removes the listener when it is destroyed or reset.
#include "platform/core/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Game::Runtime::Services::Events {

template <class T>
class EventBus {
public:
    using Listener = std::function<void(const T&)>;

    static int ListenersCount() {
        int count = 0;
        for (auto& entry : S().listeners)
            if (entry.callback) ++count;
        return count;
    }

    // The same callback may be added twice and is then called twice.
    [[nodiscard]] static Engine::Subscription AddListener(Listener callback, bool instantNotify = false) {
        auto& s = S();
        const int64_t id = ++s.nextId;
        const bool callNow = instantNotify && callback && s.currentInfoState.has_value();
        s.listeners.push_back({id, std::move(callback)});
        if (callNow) {
            // Copies: the listener may raise or add listeners itself.
            T state = *s.currentInfoState;
            Listener copy = s.listeners.back().callback;
            copy(state);
        }
        return Engine::Subscription([id] { Remove(id); });
    }

    // Listeners added during the pass are called in the same pass; removed ones are not.
    static void RaiseRegistrationInfo(const T& state) {
        auto& s = S();
        s.currentInfoState = state;
        ++s.raising;
        for (size_t i = 0; i < s.listeners.size(); ++i) {
            Listener callback = s.listeners[i].callback;
            if (callback) callback(state);
        }
        if (--s.raising == 0) Compact();
    }

    static std::optional<T> CurrentInfoState() { return S().currentInfoState; }
    // Forgets the last state, as at program start (tests).
    static void ResetState() { S().currentInfoState.reset(); }

private:
    struct Entry {
        int64_t id;
        Listener callback;
    };
    struct State {
        std::vector<Entry> listeners;
        std::optional<T> currentInfoState;
        int64_t nextId = 0;
        int raising = 0;
    };
    // Never destroyed, so subscriptions held by other statics can end safely at exit.
    static State& S() {
        static State* state = new State();
        return *state;
    }
    static void Remove(int64_t id) {
        auto& s = S();
        for (auto& entry : s.listeners) {
            if (entry.id == id) {
                entry.callback = nullptr;
                break;
            }
        }
        if (s.raising == 0) Compact();
    }
    static void Compact() {
        auto& l = S().listeners;
        std::erase_if(l, [](const Entry& e) { return !e.callback; });
    }
};

}  // namespace Game::Runtime::Services::Events
