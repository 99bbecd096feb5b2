#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Di;

namespace {
std::vector<std::string> g_log;

struct Config {
    int Value = 7;
};
struct IStore {
    virtual ~IStore() = default;
    virtual int Stored() const = 0;
};
struct Store : IStore, IInitializable, ITickable, IDisposable {
    explicit Store(Config& c) : config(c) { g_log.push_back("Store()"); }
    int Stored() const override { return config.Value; }
    void Initialize() override { g_log.push_back("Store.Initialize"); }
    void Tick() override { g_log.push_back("Store.Tick"); }
    void Dispose() override { g_log.push_back("Store.Dispose"); }
    Config& config;
};
// Bound under its own type only: never ticked or disposed, whatever it implements.
struct SelfOnly : ITickable, IDisposable {
    SelfOnly() { g_log.push_back("SelfOnly()"); }
    void Tick() override { g_log.push_back("SelfOnly.Tick"); }
    void Dispose() override { g_log.push_back("SelfOnly.Dispose"); }
};
struct Lazy : IInitializable {
    Lazy(IStore& s, Config& c) : store(s), config(c) { g_log.push_back("Lazy()"); }
    void Initialize() override { g_log.push_back("Lazy.Initialize"); }
    IStore& store;
    Config& config;
};
struct Consumer : Component {
    IStore* store = nullptr;
    void Construct(IStore& s) { store = &s; }
    RAILTRIP_INJECT(Construct)
};
}  // namespace

class ContainerTest : public testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override {
        FrameLoop::ClearHooks();
        SceneManager::UnloadAll();
    }
};

TEST_F(ContainerTest, BuildsInBindingOrderAndRunsHooksOnlyForInterfaceBindings) {
    Container app(nullptr, "app");
    Config config;
    app.BindInstance(config);
    app.Build();

    {
        Container scene(&app, "scene");
        scene.Bind<SelfOnly>(Form::Self);
        scene.Bind<Store, IStore>(Form::SelfAndInterfaces);
        scene.Bind<Lazy>(Form::SelfAndInterfaces, When::FirstUse);
        scene.Build();
        EXPECT_EQ(g_log, (std::vector<std::string>{"SelfOnly()", "Store()", "Store.Initialize"}));
        FrameLoop::RunFrame(0.016f);
        EXPECT_EQ(g_log.back(), "Store.Tick");

        Lazy& lazy = scene.Resolve<Lazy>();  // created on first use, from both scopes
        EXPECT_EQ(&lazy.config, &config);
        EXPECT_EQ(lazy.store.Stored(), 7);
        EXPECT_EQ(&scene.Resolve<Lazy>(), &lazy);
        EXPECT_EQ(g_log.back(), "Lazy.Initialize");
        g_log.clear();
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"Store.Dispose"}));
    g_log.clear();
    FrameLoop::RunFrame(0.016f);
    EXPECT_TRUE(g_log.empty());  // a disposed scope is not ticked
}

TEST_F(ContainerTest, NeverCreatesAnUnusedLazyBinding) {
    Container c;
    Config config;
    c.BindInstance(config);
    c.Bind<Store, IStore>(Form::SelfAndInterfaces, When::FirstUse);
    c.Build();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(ContainerTest, MissingTypeIsNamedInTheError) {
    Container c(nullptr, "gameplay");
    c.Bind<Store, IStore>(Form::SelfAndInterfaces);
    try {
        c.Build();
        FAIL() << "expected a resolve error";
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("Config"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("gameplay"), std::string::npos) << e.what();
    }
}

TEST_F(ContainerTest, InterfaceBindingAndLaterRebindReplaces) {
    Container c;
    Config a, b;
    c.BindInstance(a);
    c.BindTo<IStore, Store>(When::FirstUse);
    EXPECT_FALSE(c.HasBinding<Store>());
    c.Build();
    EXPECT_EQ(c.Resolve<IStore>().Stored(), 7);
    b.Value = 9;
    c.BindInstance(b);  // replaces the earlier binding of the type
    EXPECT_EQ(&c.Resolve<Config>(), &b);
}

// Resolving keeps its recent answers per scope; every new binding must reach them: a type the
// scope answered "not mine" for (found in the parent) and then binds itself, a type rebound after
// it was served, and a factory that binds more services while it is being made.
TEST_F(ContainerTest, ANewBindingIsSeenByTypesResolvedBefore) {
    Container parent(nullptr, "app");
    Config outer, inner, later;
    outer.Value = 1;
    inner.Value = 2;
    later.Value = 3;
    parent.BindInstance(outer);
    parent.Build();
    Container child(&parent, "gameplay");
    child.Build();
    EXPECT_EQ(&child.Resolve<Config>(), &outer);
    EXPECT_FALSE(child.TryResolve<IStore>());
    child.BindInstance(inner);
    EXPECT_EQ(&child.Resolve<Config>(), &inner) << "the child's own binding wins once it has one";
    child.BindTo<IStore, Store>(When::FirstUse);
    EXPECT_EQ(child.Resolve<IStore>().Stored(), 2) << "an interface asked for before it was bound";
    child.BindInstance(later);
    EXPECT_EQ(&child.Resolve<Config>(), &later);
    EXPECT_EQ(&parent.Resolve<Config>(), &outer) << "the parent keeps its own answer";

    // A factory that adds bindings while it runs moves the scope's list of bindings.
    struct Made : IStore {
        int Stored() const override { return 5; }
    };
    std::vector<std::unique_ptr<Config>> extra;
    child.BindFactory<Made, IStore>(
        [&extra](Container& c) {
            for (int i = 0; i < 64; ++i) c.BindInstance(*extra.emplace_back(std::make_unique<Config>()));
            return std::make_unique<Made>();
        },
        Form::Interfaces, When::FirstUse);
    EXPECT_EQ(child.Resolve<IStore>().Stored(), 5);
    EXPECT_EQ(&child.Resolve<Config>(), extra.back().get());
}

TEST_F(ContainerTest, InjectsComponentsOfAHierarchy) {
    auto& scene = SceneManager::CreateScene("T");
    Container c;
    Config config;
    c.BindInstance(config);
    c.Bind<Store, IStore>(Form::Interfaces);
    c.Build();
    auto& root = GameObject::CreateIn(scene, "root", nullptr, true);
    auto& child = GameObject::CreateIn(scene, "child", &root.transform(), true);
    child.SetActive(false);
    auto& consumer = child.AddComponent<Consumer>();
    c.InjectGameObject(root);
    root.CompleteConstruction();
    EXPECT_EQ(consumer.store, &c.Resolve<IStore>());
}

namespace {
// Ticks log their name; the first tick of `Maker` creates both lazy neighbours.
template <int N>
struct NamedTick : ITickable {
    void Tick() override { g_log.push_back("T" + std::to_string(N)); }
};
struct Maker : ITickable {
    explicit Maker(Container& c) : container(c) {}
    void Tick() override {
        g_log.push_back("Maker");
        if (made) return;
        made = true;
        container.Resolve<NamedTick<0>>();
        container.Resolve<NamedTick<2>>();
    }
    Container& container;
    bool made = false;
};
}  // namespace

TEST_F(ContainerTest, AServiceMadeDuringTheTicksIsTickedInBindingOrderFromItsTurn) {
    Container c;
    c.Bind<NamedTick<0>, ITickable>(Form::SelfAndInterfaces, When::FirstUse);
    c.Bind<Maker, ITickable>(Form::SelfAndInterfaces);
    c.Bind<NamedTick<2>, ITickable>(Form::SelfAndInterfaces, When::FirstUse);
    c.Build();
    FrameLoop::RunFrame(0.016f);
    // The one bound before the maker has had its turn this frame; the one after it has not.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Maker", "T2"}));
    g_log.clear();
    FrameLoop::RunFrame(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"T0", "Maker", "T2"}));
}

namespace {
template <int N>
struct Numbered {
    int value = N;
};
template <int... N>
void BindNumbered(Container& scope, std::integer_sequence<int, N...>) {
    (scope.BindFactory<Numbered<N>>([](Container&) { return std::make_unique<Numbered<N>>(); }), ...);
}
template <int... N>
bool EachResolvesToItsOwn(Container& scope, std::integer_sequence<int, N...>) {
    return ((scope.Resolve<Numbered<N>>().value == N) && ...);
}
template <int... N>
bool NoneResolves(Container& scope, std::integer_sequence<int, N...>) {
    return (!scope.TryResolve<Numbered<N>>() && ...);
}
}  // namespace

// Far more types than the scope keeps recent answers for: every one, asked in any order and
// again, is still its own binding, and a type the scope does not bind is never another's.
TEST_F(ContainerTest, ManyTypesSharingTheRecentAnswersEachResolveToTheirOwn) {
    Container scope(nullptr, "many");
    BindNumbered(scope, std::make_integer_sequence<int, 300>{});
    scope.Build();
    EXPECT_TRUE(EachResolvesToItsOwn(scope, std::make_integer_sequence<int, 300>{}));
    EXPECT_TRUE(EachResolvesToItsOwn(scope, std::integer_sequence<int, 299, 7, 150, 0, 42, 298, 7, 1>{}));
    Container empty(nullptr, "empty");
    empty.Build();
    EXPECT_TRUE(NoneResolves(empty, std::make_integer_sequence<int, 300>{}));
    EXPECT_TRUE(EachResolvesToItsOwn(scope, std::make_integer_sequence<int, 300>{}));
}
