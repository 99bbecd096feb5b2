/*
 * Checks small helpers one by one: one-shot timers, vector maths, random picks and shuffles, and
 * the safe area of the screen. The timers run on the shared TimeInvoker, reached through whole
 * frames or by calling Tick, so their fixture resets time and unloads scenes. Tests that draw
 * random numbers set a seed first, which makes each run repeat the same draws.
 */
#include "shared/timing/TimeInvoker.h"
#include "shared/util/OneShotTimer.h"
#include "shared/util/extensions/CollectionExtension.h"
#include "shared/util/extensions/UIExtensions.h"
#include "shared/util/extensions/Vector3Extensions.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <numeric>
#include <vector>

using namespace Game::Runtime::Util;
using namespace Game::Runtime::Util::Extensions;

namespace {
class OneShotTimers : public testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::FrameLoop::ClearHooks();
    }
    void TearDown() override {
        Engine::SceneManager::UnloadAll();
        Engine::Time::Reset();
    }
};
}  // namespace

TEST_F(OneShotTimers, UnscaledTimerFiresOnRealTimeWhileGameIsPaused) {
    OneShotTimer timer;
    int fired = 0;
    timer.Start(1.0f, [&] { ++fired; });
    // Had this call been accepted, its callback would add 100 in the first frame. Both the new
    // duration and the new callback are dropped.
    timer.Start(0.1f, [&] { fired += 100; });  // ignored while running
    Engine::Time::SetTimeScale(0.0f);
    // Three frames make 0.75 s, still short of the one second asked for; the fourth reaches it
    // exactly.
    for (int i = 0; i < 3; ++i) Engine::FrameLoop::RunFrame(0.25f);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer.IsRunning());
    Engine::FrameLoop::RunFrame(0.25f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.IsRunning());
    for (int i = 0; i < 8; ++i) Engine::FrameLoop::RunFrame(0.25f);
    EXPECT_EQ(fired, 1) << "once only";
}

TEST_F(OneShotTimers, ScaledTimerWaitsForGameTimeAndStopDropsTheCallback) {
    OneShotTimer scaled, stopped;
    int fired = 0;
    // The last argument, false, selects game time. Without it the timer counts real time, as the
    // one below does.
    scaled.Start(0.5f, [&] { ++fired; }, false);
    stopped.Start(0.5f, [&] { fired += 100; });
    stopped.Stop();
    auto& invoker = Utils::Timing::TimeInvoker::instance();
    // One second of real time and none of game time: the scaled timer must not move, and the
    // stopped one would have added 100 here.
    invoker.Tick(0.0f, 1.0f);
    EXPECT_EQ(fired, 0);
    invoker.Tick(0.5f, 0.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(OneShotTimers, CallbackMayStartTheTimerAgain) {
    OneShotTimer timer;
    int fired = 0;
    std::function<void()> again = [&] {
        // The timer must already count as not running when it calls back, or this Start would be
        // ignored. It fires on ticks one to three, and the last two ticks find nothing to run.
        if (++fired < 3) timer.Start(1.0f, again);
    };
    timer.Start(1.0f, again);
    auto& invoker = Utils::Timing::TimeInvoker::instance();
    for (int i = 0; i < 5; ++i) invoker.Tick(1.0f, 1.0f);
    EXPECT_EQ(fired, 3);
}

TEST(Vector3Extensions, HeadingsAndDistances) {
    struct Case {
        glm::vec3 direction;
        float heading;
    };
    // Headings are degrees turned from +Z towards +X, and height plays no part, so (3, 5, 3) gives
    // 45. A zero or nearly zero direction gives 0 instead of a random angle.
    for (auto [direction, heading] : std::initializer_list<Case>{
             {{0, 0, 1}, 0.0f}, {{1, 0, 0}, 90.0f}, {{0, 0, -1}, 180.0f}, {{-1, 0, 0}, -90.0f},
             {{0, 0, 0}, 0.0f}, {{0.000001f, 0, 0}, 0.0f}, {{3, 5, 3}, 45.0f}}) {
        EXPECT_NEAR(Vector3Extensions::GetUpAxisAngleRotate(direction), heading, 1e-4f)
            << direction.x << "," << direction.y << "," << direction.z;
    }
    // The heading rotation turns forward into the direction on the ground.
    const glm::vec3 turned = Vector3Extensions::DirToQuaternion({1, 2, 0}) * glm::vec3(0, 0, 1);
    // The input (1, 2, 0) loses its height, so forward turns into (1, 0, 0) without tilting.
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);

    // The limit is compared with the squared gap: 0.5 squared is 0.25 and passes 0.3, while 0.6
    // squared is 0.36 and does not.
    EXPECT_TRUE(Vector3Extensions::CompareApproximately({0, 0, 0}, {0.5f, 0, 0}, 0.3f)) << "gap is squared";
    EXPECT_FALSE(Vector3Extensions::CompareApproximately({0, 0, 0}, {0.6f, 0, 0}, 0.3f));
    // Two equal points give a zero vector; dividing by their distance of zero would give NaN.
    EXPECT_EQ(Vector3Extensions::Direction({1, 1, 1}, {1, 1, 1}), glm::vec3(0.0f));
    // Only the named axes count: 3 and 4 give 5 here, and below 2 and 3 give 4 + 9 = 13.
    EXPECT_FLOAT_EQ(Vector3Extensions::GetDistanceXZ({0, 7, 0}, {3, -2, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::GetSqrDistanceYZ({9, 1, 1}, {0, 3, 4}), 13.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::GetDistanceY({0, -2, 0}, {0, 3, 0}), 5.0f);
}

TEST(Vector3Extensions, SpreadStaysUnitOrZero) {
    Engine::Random::Seed(7);
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 spread = Vector3Extensions::AddDirectionSpread({0, 0, 1}, 0.5f);
        EXPECT_NEAR(glm::length(spread), 1.0f, 1e-5f);
        // A spread of 0.5 may tilt the direction but never turns it sideways or backwards.
        EXPECT_GT(spread.z, 0.0f);
    }
    EXPECT_EQ(Vector3Extensions::AddDirectionSpread({0, 0, 0}, 0.0f), glm::vec3(0.0f));
}

TEST(CollectionExtension, PicksAndShuffles) {
    Engine::Random::Seed(11);
    std::vector<int> empty;
    // The 0 for an empty collection is no usable index, so callers have to check for emptiness
    // first. RandomElement throws instead.
    EXPECT_EQ(CollectionExtension::RandomIndex(empty), 0);
    EXPECT_THROW(CollectionExtension::RandomElement(empty), std::out_of_range);

    // A list has no access by index, so this also covers collections that must be walked to the
    // chosen element.
    std::list<int> walked{4, 5, 6};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[CollectionExtension::RandomElement(walked)];
    EXPECT_EQ(seen.size(), 3u) << "every element can come up";

    // Every order of three items comes up about equally often.
    std::map<std::vector<int>, int> orders;
    // 6000 shuffles over 6 orders make 1000 each. Chance moves a count by about 29, so a margin of
    // 150 still exposes a biased shuffle.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> items{1, 2, 3};
        CollectionExtension::Shuffle(items);
        ++orders[items];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);

    std::vector<int> one{9};
    CollectionExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(UIExtensions, TopStripOfTheSafeArea) {
    const glm::vec4 saved = Engine::Screen::SafeArea();
    // Starts at -1 to show that the function writes the value even when it returns false.
    float top = -1.0f;
    Engine::Screen::SetSafeArea({0, 0, 540, 960});
    EXPECT_FALSE(UIExtensions::IsDeviceHasBangs(top));
    EXPECT_EQ(top, 0.0f);
    // The area starts at 44 and ends at 926, which leaves 34 of the 960 at the other end. The two
    // strips differ, so the result shows which one is reported.
    Engine::Screen::SetSafeArea({0, 44, 540, 882});
    EXPECT_TRUE(UIExtensions::IsDeviceHasBangs(top));
    EXPECT_EQ(top, 44.0f);
    Engine::Screen::SetSafeArea(saved);
}
