/*
 * Checks the double-ended queue, the typed event bus and the component singleton through their
 * public behaviour. The queue tests cover order at both ends and the errors raised on misuse. The
 * bus keeps its listeners and last raised state per event type, so listeners live as long as their
 * subscription, and the first bus test clears that state before it begins. The singleton test
 * needs a scene to work in and unloads everything at the end.
 */
#include "shared/containers/Deque.h"
#include "shared/containers/EventBus.h"
#include "shared/containers/MonoSingleton.h"

#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Runtime::Services::Events::EventBus;
using Game::Runtime::Util::Data::Deque;

TEST(Deque, FrontAndBackOperationsKeepOrder) {
    Deque<std::string> q;
    q.Enqueue("a");
    q.Enqueue("b");
    q.EnqueueFront("c");
    EXPECT_EQ(std::vector<std::string>(q.begin(), q.end()), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(q.Dequeue(), "c");
    EXPECT_EQ(q.RemoveLast(), "b");
    EXPECT_EQ(q.PeekFirst(), "a");
    EXPECT_EQ(q.PeekLast(), "a");
    EXPECT_EQ(q.Count(), 1);
}

TEST(Deque, IndexWritesInPlace) {
    Deque<int> q;
    for (int v : {1, 2, 3}) q.Enqueue(v);
    q[1] = 20;
    EXPECT_EQ(std::vector<int>(q.begin(), q.end()), (std::vector<int>{1, 20, 3}));
    EXPECT_EQ(q[2], 3);
}

TEST(Deque, MisuseFailsClearly) {
    Deque<int> q;
    // Lambdas without captures convert to plain function pointers, so one loop can check that all
    // four operations throw the same message.
    for (auto* op : std::initializer_list<void (*)(Deque<int>&)>{
             [](Deque<int>& d) { d.Dequeue(); }, [](Deque<int>& d) { d.PeekFirst(); },
             [](Deque<int>& d) { d.PeekLast(); }, [](Deque<int>& d) { d.RemoveLast(); }}) {
        try {
            op(q);
            ADD_FAILURE() << "no error on an empty queue";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Queue is empty");
        }
    }
    q.Enqueue(1);
    // With one element, index 1 is just past the end. The negative index must be refused too, and
    // neither failed access may change the count.
    EXPECT_THROW(q[1], std::out_of_range);
    EXPECT_THROW(q[-1] = 5, std::out_of_range);
    EXPECT_EQ(q.Count(), 1);
}

namespace {
struct BusState {
    int value = 0;
};
// A type of its own gives the second test a separate bus, so listeners and states from the first
// can't reach it.
struct OtherBusState {
    int value = 0;
};
}  // namespace

TEST(EventBus, LateListenersHearTheLastStateOnlyWhenAsked) {
    using Bus = EventBus<BusState>;
    Bus::ResetState();
    std::vector<int> early, late, lateQuiet;
    // The flag asks for the last state at once, but with nothing raised there is none to replay.
    auto a = Bus::AddListener([&](const BusState& s) { early.push_back(s.value); }, true);
    EXPECT_TRUE(early.empty()) << "nothing raised yet";
    Bus::RaiseRegistrationInfo({1});
    auto b = Bus::AddListener([&](const BusState& s) { late.push_back(s.value); }, true);
    auto c = Bus::AddListener([&](const BusState& s) { lateQuiet.push_back(s.value); });
    EXPECT_EQ(late, std::vector<int>{1});
    EXPECT_TRUE(lateQuiet.empty());
    b.Reset();
    Bus::RaiseRegistrationInfo({2});
    EXPECT_EQ(early, (std::vector<int>{1, 2}));
    EXPECT_EQ(late, std::vector<int>{1});
    EXPECT_EQ(lateQuiet, std::vector<int>{2});
    // Listeners a and c remain, as b was removed by its Reset.
    EXPECT_EQ(Bus::ListenersCount(), 2);
}

TEST(EventBus, ListenersChangedDuringARaise) {
    using Bus = EventBus<OtherBusState>;
    std::vector<std::string> calls;
    Engine::Subscription added, second;
    auto first = Bus::AddListener([&](const OtherBusState&) {
        calls.push_back("first");
        second.Reset();  // removed during the pass: not called
        // The guard keeps later raises from adding more. A listener added during a pass is still
        // called in that same pass, hence "first", "added" below.
        if (!added) added = Bus::AddListener([&](const OtherBusState&) { calls.push_back("added"); });
    });
    second = Bus::AddListener([&](const OtherBusState&) { calls.push_back("second"); });
    Bus::RaiseRegistrationInfo({});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(Bus::ListenersCount(), 2);
}

namespace {
// Counts Init calls, which shows that the refused second component was not initialised.
int g_inits = 0;
class Jukebox final : public MonoSingleton<Jukebox> {
protected:
    void Init() override { ++g_inits; }
};
}  // namespace

TEST(MonoSingleton, MakesATemporaryInstanceOnceAndRefusesASecond) {
    auto& scene = Engine::SceneManager::CreateScene("Singletons");
    Engine::SceneManager::SetActiveScene(&scene);
    auto& instance = Jukebox::Instance();
    EXPECT_EQ(instance.gameObject().Name(), "Temp Instance of Jukebox");
    EXPECT_TRUE(Jukebox::isTemporaryInstance);
    EXPECT_EQ(&Jukebox::Instance(), &instance);
    EXPECT_EQ(g_inits, 1);
    EXPECT_EQ(&instance.gameObject().scene(), &Engine::SceneManager::Persistent());

    auto& other = Engine::GameObject::Create("Second");
    other.AddComponent<Jukebox>();
    EXPECT_EQ(&Jukebox::Instance(), &instance);
    // Removal of the duplicate is only complete after the flush. Its game object stays, which is
    // why it can still be queried below.
    Engine::SceneManager::FlushDestroyed();
    EXPECT_EQ(other.GetComponent<Jukebox>(), nullptr);
    EXPECT_EQ(g_inits, 1);
    Engine::SceneManager::UnloadAll();
}
