/*
 * Checks the object pool, the factory that builds items from templates, and the effects that
 * return themselves to a pool when their time is up. A pool asks the factory for a new copy only
 * when it holds no usable item. Effects are taken from VfxFactory, which keeps a pool per effect
 * type, and are advanced by UpdateEntityService, whose Tick counts their time down and sends them
 * back. Destruction is deferred until FlushDestroyed, so tests call it before they look at
 * handles.
 */
#include "shared/factories/Factory.h"
#include "shared/factories/VfxFactory.h"
#include "shared/factories/VfxTemplates.h"
#include "shared/pools/UniversalPoolGO.h"
#include "shared/pools/VfxItem.h"
#include "shared/ticks/UpdateEntityService.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/templates/TemplateLibrary.h"

#include <gtest/gtest.h>

using namespace Game::Runtime;
using Engine::GameObject;
using Engine::SceneManager;
using Services::Factories::Factory;
using Services::ObjectPool::IPool;
using Services::ObjectPool::IPoolableItem;
using Services::ObjectPool::UniversalPoolGO;

namespace {

// Remembers the pool it was handed, so a test can return an item through the item's own pointer,
// as real items would.
struct Token final : Engine::Component, IPoolableItem<Token> {
    void SetPool(IPool<Token>& pool) override { Pool = &pool; }
    IPool<Token>* Pool = nullptr;
};

// Provides a scene, two templates and a factory working on one container. The library is bound by
// reference, so templates added after Build are still found.
class PoolScene : public testing::Test {
protected:
    void SetUp() override {
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Game"));
        scope.BindInstance(library);
        scope.Build();
        library.Add("Token", Engine::ObjectTemplate("Token", [](GameObject& root) { root.AddComponent<Token>(); }));
        library.Add("Plain", Engine::ObjectTemplate("Plain", [](GameObject&) {}));
    }
    // The container lets go first, while the objects it refers to still exist in the scene.
    void TearDown() override {
        scope.Dispose();
        SceneManager::UnloadAll();
    }
    // Dereferences the optional unchecked, so it may be called only with a name already in the
    // library.
    Engine::ObjectTemplate Template(const char* name) { return *factory.FindTemplate(name); }

    Engine::TemplateLibrary library;
    Engine::Di::Container scope{nullptr, "Game"};
    Factory factory{scope};
};

}  // namespace

// Items come back in last-in, first-out order: first is returned, then second, so the next Get
// gives second. Taking an item switches its object on, returning it switches the object off, and
// new items are placed under the pool's holder.
TEST_F(PoolScene, HandsOutTheLastReturnedItemAndCreatesOnlyWhenEmpty) {
    UniversalPoolGO<Token> pool(Template("Token"), "Token_POOL", factory);
    ASSERT_NE(pool.Holder(), nullptr);
    EXPECT_EQ(pool.Holder()->Name(), "[Token_POOL]");
    EXPECT_EQ(pool.Holder()->transform().ChildCount(), 0u);  // capacity creates nothing

    Token* first = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Pool, &pool);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), &pool.Holder()->transform());

    Token* second = pool.Get();
    ASSERT_NE(second, first);
    first->Pool->Reclaim(*first);
    second->Pool->Reclaim(*second);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(pool.CountInactive(), 2u);

    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
}

TEST_F(PoolScene, KeepsAtMostItsMaximumAndDestroysTheRest) {
    // The last argument is the maximum the pool may hold: a fills the single place, so b is
    // destroyed when it comes back.
    UniversalPoolGO<Token> pool(Template("Token"), "Small_POOL", factory, 10, 1);
    Token* a = pool.Get();
    Token* b = pool.Get();
    // The handle can be asked whether the object still exists, while the raw pointer b must not be
    // touched after the flush.
    Engine::Handle<GameObject> bObject(&b->gameObject());
    pool.Reclaim(*a);
    pool.Reclaim(*b);
    EXPECT_EQ(pool.CountInactive(), 1u);
    SceneManager::FlushDestroyed();
    EXPECT_FALSE(bObject);
    EXPECT_EQ(pool.Get(), a);
}

// Clear affects only what is waiting in the pool. The item still out survives it and can be
// returned afterwards.
TEST_F(PoolScene, ClearDestroysOnlyHeldItemsAndDestroyedItemsAreNeverHandedOut) {
    UniversalPoolGO<Token> pool(Template("Token"), "Token_POOL", factory);
    Token* out = pool.Get();
    Token* held = pool.Get();
    Engine::Handle<GameObject> outObject(&out->gameObject()), heldObject(&held->gameObject());
    pool.Reclaim(*held);
    pool.Clear();
    SceneManager::FlushDestroyed();
    EXPECT_TRUE(outObject);
    EXPECT_FALSE(heldObject);

    // An item someone else destroyed while it waited is passed over.
    pool.Reclaim(*out);
    GameObject::DestroyImmediate(&out->gameObject());
    Token* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    // Handles are compared rather than addresses, because a new object may be given the memory of
    // the destroyed one.
    EXPECT_NE(Engine::Handle<GameObject>(&fresh->gameObject()), outObject);
}

// If the second return were stored, both calls to Get would give the same item and two users would
// share it. It is dropped with one warning, and the second Get has to create another.
TEST_F(PoolScene, ASecondReturnIsIgnoredSoTheItemIsNotHandedOutTwice) {
    UniversalPoolGO<Token> pool(Template("Token"), "Token_POOL", factory);
    Token* item = pool.Get();
    Engine::LogCapture log;
    pool.Reclaim(*item);
    pool.Reclaim(*item);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(pool.Get(), item);
    EXPECT_NE(pool.Get(), item);
}

// Each successful Create makes the new component the one the container resolves. A template
// without the component gives null, logs its name and leaves the earlier binding alone.
TEST_F(PoolScene, FactoryRebindsTheTypeToTheNewestCopyAndRefusesTemplatesWithoutIt) {
    Token* first = factory.Create<Token>(Template("Token"));
    Token* second = factory.Create<Token>(Template("Token"), glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&scope.Resolve<Token>(), second);
    EXPECT_EQ(second->transform().Position(), glm::vec3(1, 2, 3));

    Engine::LogCapture log;
    EXPECT_EQ(factory.Create<Token>(Template("Plain")), nullptr);
    EXPECT_TRUE(log.Contains("Plain"));
    EXPECT_EQ(&scope.Resolve<Token>(), second);
    EXPECT_FALSE(factory.FindTemplate("Missing").has_value());
}

namespace {

// Adds a Money effect with a time of zero, plus the config entry that maps the effect type to its
// template name. The config and the update service are fixture members and so outlive the
// VfxFactory each test makes locally.
class EffectScene : public PoolScene {
protected:
    void SetUp() override {
        PoolScene::SetUp();
        Gameplay::VFX::VfxItem::RegisterTemplateType();
        library.Add("vfx/Money", Engine::ObjectTemplate("vfx/Money", [](GameObject& root) {
                        root.AddComponent<Gameplay::VFX::VfxItem>().SetDeactivateTimer(0.0f);
                    }));
        Data::Configs::VFXFactoryItem money;
        money.Type = Data::VFXType::Money;
        money.Prefab = "vfx/Money";
        config.Factory.VfxCollection.push_back(money);
    }
    Data::Configs::MainConfig config;
    Services::Entities::UpdateEntityService updates;
};

}  // namespace

// The second hand-out gives the same object, as the pool holds just that one. It has to be
// registered for ticking again, or it would never return.
TEST_F(EffectScene, EffectsShareTheirTypesPoolAndReturnAfterTheirTime) {
    Services::Factories::VfxFactory vfx(config, updates, factory);
    auto* effect = dynamic_cast<Gameplay::VFX::VfxItem*>(vfx.Get(Data::VFXType::Money, {}, glm::quat(1, 0, 0, 0)));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(vfx.GetPool(Data::VFXType::Money)->Holder()->Name(), "[Money_POOL]");
    effect->Play();

    updates.Tick();  // a zero time is over at the first tick
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_FALSE(effect->gameObject().ActiveSelf());

    // Handed out again before the next tick: it must keep ticking.
    auto* again = dynamic_cast<Gameplay::VFX::VfxItem*>(vfx.Get(Data::VFXType::Money, {}, glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(again, effect);
    again->Play();
    updates.Tick();
    EXPECT_FALSE(effect->IsAlive());  // still alive would mean the second hand-out never ticked
    EXPECT_EQ(vfx.GetPool(Data::VFXType::Money)->CountInactive(), 1u);

    Engine::LogCapture log;
    // Explosion is not in this config, so there is no pool for it: the call logs one error and
    // gives null.
    EXPECT_EQ(vfx.Get(Data::VFXType::Explosion, {}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

// The ten seconds do not matter until Play is called. An effect not played by the next tick goes
// back with a warning, so a forgotten one is not lost to its pool.
TEST_F(EffectScene, AnEffectTakenAndNeverPlayedGoesBackAtTheNextTick) {
    Services::Factories::VfxFactory vfx(config, updates, factory);
    auto* effect = dynamic_cast<Gameplay::VFX::VfxItem*>(vfx.Get(Data::VFXType::Money, {}, glm::quat(1, 0, 0, 0)));
    ASSERT_NE(effect, nullptr);
    effect->SetDeactivateTimer(10.0f);
    Engine::LogCapture log;
    updates.Tick();
    EXPECT_FALSE(effect->gameObject().ActiveSelf());
    EXPECT_EQ(vfx.GetPool(Data::VFXType::Money)->CountInactive(), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    // Back in the pool it is not returned a second time, and it no longer ticks.
    updates.Tick();
    updates.Tick();
    EXPECT_EQ(vfx.GetPool(Data::VFXType::Money)->CountInactive(), 1u);
    EXPECT_EQ(updates.UpdateCount(), 0u);

    // One played in the frame it was taken stays out for its time.
    auto* played = dynamic_cast<Gameplay::VFX::VfxItem*>(vfx.Get(Data::VFXType::Money, {}, glm::quat(1, 0, 0, 0)));
    played->Play();
    updates.Tick();
    EXPECT_TRUE(played->IsAlive());
    EXPECT_TRUE(played->gameObject().ActiveSelf());
}

// A single BeginFrame sets the frame time that every tick below uses, so the count depends on
// nothing but the timer.
TEST_F(EffectScene, AnEffectStaysOutForItsTimeInScaledFrames) {
    Services::Factories::VfxFactory vfx(config, updates, factory);
    auto* effect = dynamic_cast<Gameplay::VFX::VfxItem*>(vfx.Get(Data::VFXType::Money, {}, glm::quat(1, 0, 0, 0)));
    ASSERT_NE(effect, nullptr);
    effect->SetDeactivateTimer(0.05f);
    effect->Play();
    Engine::Time::Reset();
    Engine::Time::BeginFrame(0.02f, 0.0);
    int ticks = 0;
    // The limit of ten ends the loop if the effect never returns, and the count check below then
    // fails.
    while (effect->IsAlive() && ticks < 10) {
        updates.Tick();
        ++ticks;
    }
    // 0.05 s at 0.02 s a frame: three frames count down, the fourth returns it.
    EXPECT_EQ(ticks, 4);
    Engine::Time::Reset();
}

// Built on PoolScene, whose library holds no effect templates, so the ones found here come from
// VfxTemplates alone.
TEST_F(PoolScene, EveryConfiguredEffectTypeHasABurstThatPlaysAndReturns) {
    // The code-built templates behind the configured effect names: each hands out an effect whose
    // particles burst when played, at the place asked for, and go back to the pool after its time.
    Data::Configs::MainConfig config;
    const Data::VFXType types[] = {Data::VFXType::Explosion,           Data::VFXType::Money,
                                   Data::VFXType::BuyStation,          Data::VFXType::ConstructionCompleted,
                                   Data::VFXType::ConstructionSpawn,   Data::VFXType::ConductorUp};
    for (auto type : types) {
        Data::Configs::VFXFactoryItem item;
        item.Type = type;
        // The template name follows from the enum name, such as "vfx/Explosion", and Register is
        // given the same collection, so both sides agree on it.
        item.Prefab = "vfx/" + Engine::EnumName(type);
        config.Factory.VfxCollection.push_back(item);
    }
    Services::Factories::VfxTemplates::Register(library, config.Factory.VfxCollection);
    Services::Entities::UpdateEntityService updates;
    Services::Factories::VfxFactory vfx(config, updates, factory);
    Engine::Time::Reset();
    for (auto type : types) {
        const glm::vec3 at{3.0f, 1.0f, -2.0f};
        auto* effect = dynamic_cast<Gameplay::VFX::VfxItem*>(vfx.Get(type, at, glm::quat(1, 0, 0, 0)));
        ASSERT_NE(effect, nullptr) << Engine::EnumName(type);
        auto* particles = effect->gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
        ASSERT_NE(particles, nullptr) << Engine::EnumName(type);
        // Taking an effect from the pool must not start it; the burst waits for Play.
        EXPECT_FALSE(particles->IsPlaying());
        effect->Play();
        particles->Simulate(0.02f);
        EXPECT_GT(particles->ParticleCount(), 10) << Engine::EnumName(type);
        // The place is about 3.7 units from the origin, so a burst left at the origin would fail
        // the limit of 2, while the drift of one short step fits within it.
        EXPECT_LT(glm::length(particles->Particles()[0].Position - at), 2.0f) << "bursts where it was placed";
        int ticks = 0;
        // 200 ticks of 0.02 s allow four seconds, after which an effect still alive fails the
        // check below.
        while (effect->IsAlive() && ticks < 200) {
            Engine::Time::BeginFrame(0.02f, 0.0);
            // Particles are advanced before the effect's own tick, so they have had the same time
            // as its timer when it returns. Any left then would show that the timer is shorter
            // than the burst.
            particles->Simulate(0.02f);
            updates.Tick();
            ++ticks;
        }
        EXPECT_FALSE(effect->IsAlive()) << Engine::EnumName(type);
        EXPECT_EQ(particles->ParticleCount(), 0) << Engine::EnumName(type) << ": every particle is gone before it returns";
    }
    Engine::Time::Reset();
}
