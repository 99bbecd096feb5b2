#include "composition/boot/LoadingScreenProvider.h"
#include "composition/boot/LoadingScreenView.h"
#include "composition/boot/operations/ResetTempGameValuesOperation.h"
#include "frame/config/MainConfig.h"
#include "frame/settings/TempDataProvider.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Game::Runtime::Boot::LoadingOperations;
using Engine::Task;

namespace {

// A step that reports the given values, one per frame, then finishes.
class ScriptedOperation final : public ILoadingOperation {
public:
    explicit ScriptedOperation(std::vector<float> reports, bool fail = false) : _reports(std::move(reports)), _fail(fail) {}
    Task<void> Load(std::function<void(float)> onProgress) override { return Run(_reports, _fail, onProgress, &ran); }
    bool ran = false;

private:
    static Task<void> Run(std::vector<float> reports, bool fail, std::function<void(float)> onProgress, bool* ran) {
        *ran = true;
        for (float value : reports) {
            onProgress(value);
            co_await Engine::Async::NextFrame();
        }
        if (fail) throw std::runtime_error("no network");
    }
    std::vector<float> _reports;
    bool _fail;
};

class LoadingScreenTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Boot"));
        scope.Build();
        provider = std::make_unique<LoadingScreenProvider>(config, scope);
    }
    void TearDown() override {
        provider.reset();
        Engine::SceneManager::UnloadAll();
        scope.Dispose();
        Engine::Async::Uninstall();
        Engine::PlayerPrefs::Close();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
    bool FramesUntil(const std::function<bool()>& done, float dt = 0.1f, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) Engine::FrameLoop::RunFrame(dt);
        return done();
    }

    PrefsTest::TempDir dir;
    Game::Runtime::Data::Configs::MainConfig config;
    Engine::Di::Container scope{nullptr, "boot"};
    std::unique_ptr<LoadingScreenProvider> provider;
};

}  // namespace

TEST(LoadingScreenPercent, RoundsHalvesToEven) {
    struct Case {
        float fill;
        const char* text;
    };
    for (auto [fill, text] : std::initializer_list<Case>{
             {0.0f, "0 %"}, {0.125f, "12 %"}, {0.375f, "38 %"}, {0.994f, "99 %"}, {1.0f, "100 %"}}) {
        EXPECT_EQ(LoadingScreenView::FormatPercent(fill), text) << fill;
    }
}

// Frames of 0.1 s: the bar gains 0.095 a frame while below its target and stops once it reaches
// it, possibly passing it by less than one step.
TEST_F(LoadingScreenTest, BarMovesTowardTheTargetAtBarSpeed) {
    auto& view = provider->GetLoadingScreen();
    LoadingQueue queue;
    queue.push(std::make_shared<ScriptedOperation>(std::vector<float>{0.3f}));
    auto loading = provider->Load(std::move(queue));
    view.OnProgressChange(0.3f);

    struct Frame {
        float target;  // set before the frame
        float fill;    // after it
    };
    const std::vector<Frame> frames{
        {0.3f, 0.095f}, {0.3f, 0.19f}, {0.3f, 0.285f}, {0.3f, 0.38f},  // passes 0.3 by less than a step
        {0.3f, 0.38f},                                                  // reached: holds
        {0.5f, 0.475f}, {0.5f, 0.57f}, {0.2f, 0.57f},                   // a lower target never pulls it back
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        view.OnProgressChange(frames[i].target);
        Engine::FrameLoop::RunFrame(0.1f);
        EXPECT_NEAR(view.FillProgress(), frames[i].fill, 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(view.PercentText(), "57 %");
    ASSERT_TRUE(FramesUntil([&] { return loading.IsCompleted(); }));
    EXPECT_FALSE(view.IsShown());
}

// The end wait is the full-bar hold (1 s) when the bar has caught up, 2 s when it has not.
TEST_F(LoadingScreenTest, EndWaitDependsOnWhetherTheBarCaughtUp) {
    for (const bool caughtUp : {true, false}) {
        auto& view = provider->GetLoadingScreen();
        LoadingQueue queue;
        // Reporting 0.01 keeps the bar at or above its target at once; 1.0 leaves it behind.
        queue.push(std::make_shared<ScriptedOperation>(std::vector<float>{caughtUp ? 0.01f : 1.0f}));
        const double start = Engine::Time::TimeSinceStart();
        auto loading = provider->Load(std::move(queue));
        ASSERT_TRUE(FramesUntil([&] { return loading.IsCompleted(); }, 0.05f));
        // The operation itself takes one frame.
        const double waited = Engine::Time::TimeSinceStart() - start - 0.05;
        EXPECT_NEAR(waited, caughtUp ? 1.0 : 2.0, 0.06) << "caught up " << caughtUp;
        EXPECT_EQ(view.PercentText(), "100 %");
        EXPECT_FLOAT_EQ(view.FillProgress(), 1.0f);
    }
}

TEST_F(LoadingScreenTest, AFailingOperationIsLoggedAndTheNextOneStillRuns) {
    Engine::LogCapture log;
    auto failing = std::make_shared<ScriptedOperation>(std::vector<float>{0.4f}, /*fail*/ true);
    auto reset = std::make_shared<ResetTempGameValuesOperation>();
    Game::Runtime::Data::TempDataProvider::SetIntValue("OverviewMapTutor", 1);
    LoadingQueue queue;
    queue.push(failing);
    queue.push(reset);
    auto loading = provider->Load(std::move(queue));

    ASSERT_TRUE(FramesUntil([&] { return loading.IsCompleted(); }));
    EXPECT_FALSE(loading.IsFaulted());
    EXPECT_EQ(log.CountContaining("[LoadingScreen] A boot operation failed"), 1u);
    EXPECT_TRUE(log.Contains("no network"));
    // The reset ran after the failure (and reported nothing: the target stayed where it was).
    EXPECT_TRUE(Game::Runtime::Data::TempDataProvider::IsCheckIntValue("OverviewMapTutor", 0));
    EXPECT_FALSE(provider->GetLoadingScreen().IsShown());
}

TEST_F(LoadingScreenTest, OneScreenOnlyAndItIsKept) {
    auto& first = provider->GetLoadingScreen();
    EXPECT_EQ(&provider->GetLoadingScreen(), &first);
    EXPECT_EQ(LoadingScreenView::Instance(), &first);
    EXPECT_EQ(scope.TryResolve<LoadingScreenView>(), &first);

    // A second provider's screen finds one up already and removes itself.
    LoadingScreenProvider other(config, scope);
    auto& second = other.GetLoadingScreen();
    EXPECT_EQ(&second, &first);
    Engine::FrameLoop::RunFrame(0.1f);
    EXPECT_EQ(LoadingScreenView::Instance(), &first);
    EXPECT_EQ(Engine::SceneManager::ActiveScene()->FindObjectsOfType<LoadingScreenView>(true).size(), 1u);
}
