// The shop's systems in the running gameplay scene: the daily free gems on the game clock and the
// shop mark that follows them, the ad claims after the free one, and the coin packs sized from the
// location's upgrade prices and paid in gems.
#include "support/GameSceneFixture.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/shop/DailyGemsSystem.h"
#include "economy/shop/ShopCoinsPacksSystem.h"
#include "economy/shop/ShopNotifierSystem.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/Clock.h"
#include "shared/time/TimeExtensions.h"
#include "train/stats/TrainStatsModifierSystem.h"

#include <optional>

namespace EconomyTest {
namespace {

using SceneTest::GameScene;
using namespace Game::Runtime::Services::Economy;
using Game::Runtime::Data::Providers::TrainStatsDataProvider;

// A fixed start in Unix seconds. It fits int32_t, the type in which the claim time is read back,
// with room for the days the tests add.
constexpr double T0 = 1'900'000'000.0;

// Runs the shop on a simulated clock, so a day can pass in one call and claim times can be
// compared to the second.
class ShopScene : public GameScene {
protected:
    void SetUp() override {
        // The clock and the game time offset are set before the scene fixture starts, so nothing
        // it sets up reads the system time. TearDown goes the other way and ends the scene first.
        Engine::Clock::UseSimulated(T0);
        Game::Runtime::Util::Extensions::TimeExtensions::ResetOffset();
        GameScene::SetUp();
    }
    void TearDown() override {
        GameScene::TearDown();
        Engine::Clock::UseSystem();
    }
    // Keeps the answer of an awaitable purchase.
    static Engine::Task<void> Keep(Engine::Task<bool> task, std::optional<bool>& answer) {
        // The answer stays empty until the purchase finishes, which lets a test tell not answered
        // yet from refused. It is held by reference, so the caller's variable must outlive the
        // coroutine.
        answer = co_await std::move(task);
    }
};

TEST_F(ShopScene, DailyFreeGemsOpenAgainOneSecondAfterADayOnTheGameClock) {
    StartGame();
    auto& daily = Get<DailyGemsSystem>();
    auto& notifier = Get<ShopNotifierSystem>();
    auto& gems = Get<CurrencyService>();
    int marks = 0;
    auto s = notifier.OnUpdateState.Subscribe([&] { ++marks; });

    ASSERT_TRUE(daily.CanClaimFree()) << "a new game can claim at once";
    EXPECT_TRUE(notifier.HasNotification());
    const int32_t before = gems.Gems();
    daily.TryClaim({});
    EXPECT_EQ(gems.Gems(), before + daily.FreeAmount());
    EXPECT_FALSE(daily.CanClaimFree());
    EXPECT_FALSE(notifier.HasNotification());
    // At least one, because the number of updates per claim isn't part of the rule.
    EXPECT_GE(marks, 1) << "the mark hears of the claim";
    const int32_t claimedAt = Get<Game::Runtime::Data::GameStateData>().DailyGems->FreeClaimTime;
    EXPECT_EQ(claimedAt, Game::Runtime::Util::Extensions::TimeExtensions::Now());

    // The current time cancels out and leaves the clock at exactly claimedAt + 86400, whatever
    // fraction of a second it had reached. With a claim at 1900000000 that is 1900086400.
    Engine::Clock::Advance(86400.0 - Engine::Clock::UnixSecondsPrecise() + claimedAt);
    // With the free claim closed this call falls to the ads, and none is ready, so the gems must
    // stay as they were.
    daily.TryClaim({});
    EXPECT_FALSE(daily.CanClaimFree()) << "exactly a day later it is still closed";
    EXPECT_EQ(gems.Gems(), before + daily.FreeAmount());
    // The free claim needs more than 86400 seconds to have passed, so this one second opens it.
    Engine::Clock::Advance(1.0);
    EXPECT_TRUE(daily.CanClaimFree());
    EXPECT_TRUE(notifier.HasNotification());
    daily.TryClaim({});
    EXPECT_EQ(gems.Gems(), before + 2 * daily.FreeAmount());
}

TEST_F(ShopScene, TwoAdClaimsFollowTheFreeOneAndTheNextFreeClaimResetsThem) {
    StartGame();
    auto& daily = Get<DailyGemsSystem>();
    auto& gems = Get<CurrencyService>();
    // Without this feature no ad is ready in the test scene and the claims after the free one
    // would give nothing.
    Get<PlayerFeatures>().Unlock(PlayerFeatures::FeatureType::SkipAds);  // every ad is watched at once
    daily.TryClaim({});
    const int32_t afterFree = gems.Gems();
    // The third round is one past the limit: CanWatchAds is false, the claim pays nothing, and
    // std::min holds the expected total at two ad rewards.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(daily.CanWatchAds(), i <= 2) << i;
        daily.TryClaim({});
        // Gives the ad claim a few frames to finish before the gems are compared.
        Frames(0.1f);
        EXPECT_EQ(gems.Gems(), afterFree + DailyGemsSystem::AdsAmount * std::min(i, 2)) << i;
    }
    EXPECT_EQ(daily.AdsClaimed(), 2);
    // One second more than a day reopens the free claim, so the next TryClaim takes it rather than
    // an ad.
    Engine::Clock::Advance(86401.0);
    daily.TryClaim({});
    EXPECT_EQ(daily.AdsClaimed(), 0) << "the free claim resets the ads";
    EXPECT_TRUE(daily.CanWatchAds());
}

TEST_F(ShopScene, AnAdThatIsNotWatchedGivesNothing) {
    StartGame();
    auto& daily = Get<DailyGemsSystem>();
    auto& gems = Get<CurrencyService>();
    daily.TryClaim({});
    const int32_t afterFree = gems.Gems();
    daily.TryClaim({});  // no ad is ready without the skip-ads feature
    Frames(0.2f);
    EXPECT_EQ(gems.Gems(), afterFree);
    // An ad that wasn't shown doesn't use up one of the two daily ad claims.
    EXPECT_EQ(daily.AdsClaimed(), 0);
}

TEST_F(ShopScene, CoinPacksFollowTheUpgradePricesAndArePaidInGems) {
    StartGame();
    auto& packs = Get<ShopCoinsPacksSystem>();
    auto& gems = Get<CurrencyService>();
    auto& coins = Get<TrainStatsDataProvider>();
    // The shop is opened before the pack amounts are read, as they are sized from the current
    // upgrade prices.
    packs.OpenShop();
    const int32_t average = Get<Game::Runtime::Systems::Train::TrainStatsModifierSystem>().GetModifiedAverageUpgradesPrice();
    // With an average of 0 the three products below would all be 0 and prove nothing.
    ASSERT_GT(average, 0);
    EXPECT_EQ(packs.GetShopItem(0).Amount(), average * 3);
    EXPECT_EQ(packs.GetShopItem(1).Amount(), average * 9);
    EXPECT_EQ(packs.GetShopItem(2).Amount(), average * 20);
    EXPECT_EQ(packs.GetShopItem(2).GemsPrice, 100);

    const int32_t coinsBefore = coins.MyCurrency();
    std::optional<bool> shortBuy;
    // The task is detached and its answer lands in shortBuy. A refusal needs no icon flight, so it
    // is there before any frame runs.
    Keep(packs.BuyPack(1, {}), shortBuy).Forget();
    ASSERT_TRUE(shortBuy.has_value()) << "answered at once";
    EXPECT_FALSE(*shortBuy) << "too few gems";
    EXPECT_EQ(coins.MyCurrency(), coinsBefore);

    gems.AddGems(60);
    std::optional<bool> buy;
    Keep(packs.BuyPack(1, {}), buy).Forget();
    // Pack 1 costs 50 gems, so the 60 just added leave 10.
    EXPECT_EQ(gems.Gems(), 10);
    EXPECT_EQ(coins.MyCurrency(), coinsBefore + average * 9) << "credited when bought";
    // Gems and coins have already changed hands at this point; the answer itself may take some
    // frames more.
    ASSERT_TRUE(FramesUntil([&] { return buy.has_value(); }, 0.05f));
    EXPECT_TRUE(*buy);
}

}  // namespace
}  // namespace EconomyTest
