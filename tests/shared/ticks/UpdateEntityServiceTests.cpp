/*
 * Drives the service with probes that write their id into a shared log, so the log shows who was
 * called and in what order. For the update table, additions and removals are queued and applied at
 * the start of the next Tick, before its walk. The fixed and late tables behave differently: an
 * entity removed during a walk is skipped in that same walk, while an added one waits for the
 * next. The tests cover both schemes, along with exceptions, disposal and ids used twice.
 */
#include "shared/ticks/UpdateEntityService.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace Game::Runtime::Services::Entities;

namespace {

// Stands in for an entity of all three tables, with the fixed and late calls forwarded to OnUpdate
// so that one log and one hook serve them all. The id is logged before OnCall runs, so the call is
// recorded even if the hook throws or removes the probe.
struct Probe final : ITickEntity, IFixTickEntity, ILateTickEntity {
    Probe(int32_t id, std::vector<int32_t>& log) : Id(id), Log(log) {}
    int32_t InstanceID() const override { return Id; }
    void OnUpdate() override {
        Log.push_back(Id);
        if (OnCall) OnCall();
    }
    void OnFixedUpdate() override { OnUpdate(); }
    void OnLateUpdate() override { OnUpdate(); }

    int32_t Id;
    // Held by reference, so the vector has to outlive the probe; the tests declare it first.
    std::vector<int32_t>& Log;
    std::function<void()> OnCall;
};

// Returns the calls of exactly one tick. The log is cleared first and handed back as a copy, so
// later ticks do not alter a result already taken.
std::vector<int32_t> Walk(UpdateEntityService& service, std::vector<int32_t>& log) {
    log.clear();
    service.Tick();
    return log;
}

}  // namespace

// Changes made between two ticks, applied in call order at the next tick: the last call wins.
TEST(UpdateEntityService, ChangesBeforeATickEndInTheStateOfTheLastCall) {
    enum Op { Add, Remove };
    struct Case {
        const char* name;
        bool registeredBefore;
        std::initializer_list<Op> ops;
        bool registeredAfter;
    };
    const Case cases[] = {
        {"add", false, {Add}, true},
        {"add twice", false, {Add, Add}, true},
        {"add then remove", false, {Add, Remove}, false},
        {"remove then add, registered", true, {Remove, Add}, true},
        {"remove, registered", true, {Remove}, false},
        {"remove, never registered", false, {Remove}, false},
        {"add, remove, add", false, {Add, Remove, Add}, true},
        {"remove twice, registered", true, {Remove, Remove}, false},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> log;
        UpdateEntityService service;
        Probe probe(7, log);
        if (c.registeredBefore) {
            service.AddUpdate(probe);
            // This tick applies the first registration, so that the operations under test meet an
            // entity already in the table and not one still queued.
            service.Tick();
        }
        for (Op op : c.ops) (op == Add ? service.AddUpdate(probe) : service.RemoveUpdate(probe));
        // The walk comes before the IsUpdating check because the tick is what applies the queued
        // operations. The exact comparison also shows that "add twice" leads to a single call.
        const auto calls = Walk(service, log);
        EXPECT_EQ(service.IsUpdating(7), c.registeredAfter) << c.name;
        EXPECT_EQ(calls, c.registeredAfter ? std::vector<int32_t>{7} : std::vector<int32_t>{}) << c.name;
    }
}

TEST(UpdateEntityService, WalksInRegistrationOrderAndReusesTheLastFreedPlace) {
    std::vector<int32_t> log;
    UpdateEntityService service;
    Probe a(1, log), b(2, log), c(3, log), d(4, log), e(5, log);
    for (Probe* p : {&a, &b, &c, &d}) service.AddUpdate(*p);
    EXPECT_EQ(Walk(service, log), (std::vector<int32_t>{1, 2, 3, 4}));

    service.RemoveUpdate(b);
    service.RemoveUpdate(c);
    // Applies both removals before e is added, so there are free places to reuse. That is why e is
    // called between a and d and not after d.
    service.Tick();
    service.AddUpdate(e);
    // c's place was freed last, so e takes it.
    EXPECT_EQ(Walk(service, log), (std::vector<int32_t>{1, 5, 4}));
}

TEST(UpdateEntityService, ChangesFromInsideTheWalkWaitForTheNextTick) {
    std::vector<int32_t> log;
    UpdateEntityService service;
    Probe self(1, log), other(2, log), newcomer(3, log);
    service.AddUpdate(self);
    service.AddUpdate(other);
    service.Tick();

    self.OnCall = [&] {
        service.RemoveUpdate(self);
        service.AddUpdate(newcomer);
    };
    // The self-removal finishes its call; everyone else in the walk is still called.
    EXPECT_EQ(Walk(service, log), (std::vector<int32_t>{1, 2}));
    self.OnCall = nullptr;
    // The queued changes run in call order: the removal frees the first place, then the newcomer
    // takes it, so 3 is called before 2.
    EXPECT_EQ(Walk(service, log), (std::vector<int32_t>{3, 2}));
    EXPECT_FALSE(service.IsUpdating(1));
}

TEST(UpdateEntityService, ARecycledEntityThatLeavesAndComesBackInOneFrameKeepsTicking) {
    // A pooled effect reclaims itself inside its update and is handed out again before the next tick.
    std::vector<int32_t> log;
    UpdateEntityService service;
    Probe effect(9, log);
    service.AddUpdate(effect);
    service.Tick();
    // The removal is queued during the walk, and the AddUpdate below joins the queue behind it
    // before another tick has run. The next tick therefore applies remove, then add, and the
    // effect stays registered.
    effect.OnCall = [&] { service.RemoveUpdate(effect); };
    service.Tick();
    effect.OnCall = nullptr;
    service.AddUpdate(effect);
    EXPECT_EQ(Walk(service, log), (std::vector<int32_t>{9}));
}

TEST(UpdateEntityService, AThrowingEntityEndsOnlyThatFramesWalk) {
    std::vector<int32_t> log;
    UpdateEntityService service;
    Probe a(1, log), b(2, log);
    service.AddUpdate(a);
    service.AddUpdate(b);
    a.OnCall = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(service.Tick(), std::runtime_error);
    // a logged its id before throwing, and b was not reached. The exception passes through Tick to
    // the caller.
    EXPECT_EQ(log, (std::vector<int32_t>{1}));
    a.OnCall = nullptr;
    // The registrations survived the aborted tick, and the new walk starts again from a.
    EXPECT_EQ(Walk(service, log), (std::vector<int32_t>{1, 2}));
}

TEST(UpdateEntityService, DisposeEmptiesEveryTable) {
    std::vector<int32_t> log;
    UpdateEntityService service;
    Probe a(1, log);
    service.AddUpdate(a);
    service.AddFixUpdate(a);
    service.AddLateUpdate(a);
    // Brings the queued update registration into its table, so that Dispose has a live entry to
    // drop there. It also logs a call, hence the clear further down.
    service.Tick();
    service.Dispose();
    log.clear();
    service.Tick();
    service.FixedTick();
    service.LateTick();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(service.UpdateCount(), 0u);
}

TEST(UpdateEntityService, SnapshotWalksSkipEntitiesRemovedEarlierInTheWalk) {
    for (bool late : {false, true}) {
        std::vector<int32_t> log;
        UpdateEntityService service;
        Probe a(1, log), b(2, log), added(3, log);
        if (late) {
            service.AddLateUpdate(a);
            service.AddLateUpdate(b);
            // Runs while a is being called, with b still ahead in the walk. The fixed branch does
            // the same with its own table.
            a.OnCall = [&] {
                service.RemoveLateUpdate(b);
                service.AddLateUpdate(added);
            };
            service.LateTick();
        } else {
            service.AddFixUpdate(a);
            service.AddFixUpdate(b);
            a.OnCall = [&] {
                service.RemoveFixUpdate(b);
                service.AddFixUpdate(added);
            };
            service.FixedTick();
        }
        // b is passed over; the newcomer waits for the next walk.
        EXPECT_EQ(log, (std::vector<int32_t>{1})) << (late ? "late" : "fixed");
        log.clear();
        a.OnCall = nullptr;
        late ? service.LateTick() : service.FixedTick();
        // By the second walk b is gone for good and the newcomer is called after a.
        EXPECT_EQ(log, (std::vector<int32_t>{1, 3})) << (late ? "late" : "fixed");
    }
}

TEST(UpdateEntityService, SameIdRegistersOnce) {
    std::vector<int32_t> log;
    UpdateEntityService service;
    Probe first(4, log), twin(4, log);
    // Both probes log 4, so the extra -1 tells them apart. The expected 4, -1 means one call, made
    // to the first probe: the twin neither replaced it nor got a place of its own.
    first.OnCall = [&] { log.push_back(-1); };
    service.AddUpdate(first);
    service.AddUpdate(twin);
    EXPECT_EQ(Walk(service, log), (std::vector<int32_t>{4, -1}));
}
