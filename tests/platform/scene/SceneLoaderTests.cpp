/*
 * Checks the order in which a scene and its container scope come up and go down. Loading "Game"
 * runs the registered builder, which creates a Startup component and binds a SceneService; both
 * write their steps to the shared g_log, which the tests compare. The app container outlives the
 * scene scopes, so its Counter shows how many services were built.
 */
#include "platform/core/FrameLoop.h"
#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
std::vector<std::string> g_log;

struct Counter {
    int value = 0;
};
struct SceneService : Di::IInitializable, Di::IDisposable {
    explicit SceneService(Counter& c) : counter(c) { ++counter.value; }
    void Initialize() override { g_log.push_back("service.Initialize"); }
    void Dispose() override { g_log.push_back("service.Dispose"); }
    Counter& counter;
};
struct Startup : Component {
    SceneService* service = nullptr;
    void Construct(SceneService& s) {
        service = &s;
        g_log.push_back("startup.Construct");
    }
    RAILTRIP_INJECT(Construct)
    void Awake() override { g_log.push_back("startup.Awake"); }
    void Start() override { g_log.push_back("startup.Start"); }
    void OnDestroy() override { g_log.push_back("startup.OnDestroy"); }
};

class SceneLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // The container refers to the fixture's own counter, which is declared before app and
        // therefore destroyed after it.
        app.BindInstance(counter);
        app.Build();
        SceneLoader::SetAppContainer(&app);
        SceneLoader::Register("Game", [](SceneContext& ctx) {
            GameObject::Create("Startup").AddComponent<Startup>();
            // Startup needs the service by its own type, while Initialize and Dispose are reached
            // through its interfaces, so both forms are bound.
            ctx.container.Bind<SceneService>(Di::Form::SelfAndInterfaces);
        });
    }
    void TearDown() override {
        SceneLoader::UnloadAll();
        SceneLoader::ClearRegistrations();
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
    }
    Counter counter;
    Di::Container app{nullptr, "app"};
};
}  // namespace

TEST_F(SceneLoaderTest, BuildsTheScopeInjectsThenWakes) {
    SceneLoader::Load("Game");
    FrameLoop::RunFrame(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"startup.Construct", "startup.Awake", "service.Initialize",
                                               "startup.Start"}));
}

TEST_F(SceneLoaderTest, ReloadGivesAFreshScopeAndKeepsTheAppScope) {
    Scene& first = SceneLoader::Load("Game");
    Handle<Startup> oldStartup(first.FindObjectOfType<Startup>());
    // Drops the first load's steps, so index 0 is the first step of the reload.
    g_log.clear();
    Scene& second = SceneLoader::Load("Game");
    EXPECT_FALSE(oldStartup);
    // One service per load, counted in the app scope: a rebuilt app scope would not reach 2.
    EXPECT_EQ(counter.value, 2);
    // The old scope is disposed before its objects are destroyed.
    EXPECT_EQ(g_log[0], "service.Dispose");
    EXPECT_EQ(g_log[1], "startup.OnDestroy");
    EXPECT_EQ(SceneManager::ActiveScene(), &second);
    EXPECT_NE(second.FindObjectOfType<Startup>()->service, nullptr);
}

TEST_F(SceneLoaderTest, UnknownSceneThrowsAndKeepsWhatIsLoaded) {
    Scene& game = SceneLoader::Load("Game");
    // The name has to be checked before the current scene is unloaded, or the same Game could not
    // still be found below.
    EXPECT_THROW(SceneLoader::Load("Nowhere"), std::runtime_error);
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), &game);
}
