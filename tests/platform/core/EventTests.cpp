// An event calls the handlers subscribed when it starts, in the order they came, skipping any
// removed on the way (by another handler or by itself), never one added while it runs; a nested
// call of the same event does the same from where the list stands then.
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Event;
using Engine::Subscription;

namespace {
struct Fixture {
    Event<int> event;
    std::vector<Subscription> subs;
    std::vector<std::string> calls;

    // Five handlers a..e; `act` runs inside handler `who` on its first call.
    void Make(char who, std::function<void()> act) {
        for (char name = 'a'; name <= 'e'; ++name) {
            auto once = std::make_shared<bool>(name == who);
            subs.push_back(event.Subscribe([this, name, once, act](int value) {
                calls.push_back(std::string(1, name) + std::to_string(value));
                if (*once) {
                    *once = false;
                    act();
                }
            }));
        }
    }
    std::string Calls() const {
        std::string out;
        for (auto& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }
};
}  // namespace

TEST(Event, HandlersChangedWhileTheEventRuns) {
    struct Case {
        const char* what;
        char who;
        std::function<void(Fixture&)> act;
        const char* first;   // calls of the first Invoke(1)
        const char* second;  // calls of a later Invoke(2)
    };
    const std::vector<Case> cases = {
        {"nothing changes", 'c', [](Fixture&) {}, "a1 b1 c1 d1 e1", "a2 b2 c2 d2 e2"},
        {"a handler removes itself", 'c', [](Fixture& f) { f.subs[2].Reset(); }, "a1 b1 c1 d1 e1", "a2 b2 d2 e2"},
        {"a handler removes a later one", 'b', [](Fixture& f) { f.subs[3].Reset(); }, "a1 b1 c1 e1", "a2 b2 c2 e2"},
        {"a handler removes earlier ones and itself", 'd',
         [](Fixture& f) {
             f.subs[0].Reset();
             f.subs[1].Reset();
             f.subs[3].Reset();
         },
         "a1 b1 c1 d1 e1", "c2 e2"},
        {"the first removes all the others", 'a',
         [](Fixture& f) {
             for (size_t i = 1; i < f.subs.size(); ++i) f.subs[i].Reset();
         },
         "a1", "a2"},
        {"the last removes all", 'e', [](Fixture& f) { f.subs.clear(); }, "a1 b1 c1 d1 e1", ""},
        {"a handler adds one: it waits for the next call", 'b',
         [](Fixture& f) { f.subs.push_back(f.event.Subscribe([&f](int v) { f.calls.push_back("n" + std::to_string(v)); })); },
         "a1 b1 c1 d1 e1", "a2 b2 c2 d2 e2 n2"},
        {"a handler removes itself and adds itself again", 'c',
         [](Fixture& f) {
             f.subs[2] = f.event.Subscribe([&f](int v) { f.calls.push_back("c'" + std::to_string(v)); });
         },
         "a1 b1 c1 d1 e1", "a2 b2 d2 e2 c'2"},
        {"the event is cleared", 'b', [](Fixture& f) { f.event.Clear(); }, "a1 b1", ""},
        {"a nested call from a handler that removed the next", 'b',
         [](Fixture& f) {
             f.subs[2].Reset();
             f.event.Invoke(9);
         },
         "a1 b1 a9 b9 d9 e9 d1 e1", "a2 b2 d2 e2"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.Make(c.who, [&f, &c] { c.act(f); });
        f.event.Invoke(1);
        EXPECT_EQ(f.Calls(), c.first) << c.what;
        f.calls.clear();
        f.event.Invoke(2);
        EXPECT_EQ(f.Calls(), c.second) << c.what;
    }
}

// A handler that drops its own subscription goes on running with its captures intact.
TEST(Event, AHandlerThatUnsubscribesItselfKeepsItsCapturesUntilItReturns) {
    Event<> event;
    Subscription sub;
    std::string seen;
    auto text = std::make_shared<std::string>("still here");
    sub = event.Subscribe([&sub, &seen, text] {
        sub.Reset();
        seen = *text;
    });
    text.reset();
    event.Invoke();
    EXPECT_EQ(seen, "still here");
    EXPECT_EQ(event.SubscriberCount(), 0u);
}
