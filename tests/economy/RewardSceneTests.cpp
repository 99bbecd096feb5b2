// Rewards in the running gameplay scene: a grant is credited and saved when it is decided, the
// counter climbs as the icons land, and the parts add up to the grant exactly; gem spending and
// its not-enough-gems window.
#include "support/GameSceneFixture.h"

#include "economy/rewards/GemsSpendSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/wallet/CurrencyService.h"
#include "economy/wallet/LocationResourcesService.h"
#include "economy/wallet/ResourcesSystem.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "hud/presenters/NotEnoughGemsPresentation.h"

#include <limits>
#include <vector>

namespace EconomyTest {

using SceneTest::GameScene;
namespace {

using namespace Game::Runtime::Services::Economy;
using Game::Runtime::Data::Providers::TrainStatsDataProvider;

// Grants credit the wallet at once while icons are still in flight, so these tests check the owned
// amount first, then run frames until the returned task completes and check what was shown.
class Rewards : public GameScene {};

TEST_F(Rewards, GemsAreSavedWhenDecidedAndTheCounterClimbsAsTheIconsLand) {
    StartGame();
    auto& currency = Get<CurrencyService>();
    std::vector<int32_t> shown;
    auto s = currency.OnGemsChanged.Subscribe([&](int32_t gems) { shown.push_back(gems); });
    // The sound counter is static and may already hold plays from earlier tests, so the difference
    // is checked.
    const int sounds = CurrencyService::SoundsPlayed();

    auto flight = Get<RewardSystem>().GiveGems(50, {}, "shop", "gems_pack_1");
    EXPECT_EQ(currency.Gems(), 50) << "owned at once";
    EXPECT_EQ(currency.ShownGems(), 0) << "shown as the icons land";
    // The game is killed here: the store already has the whole grant.
    EXPECT_EQ(Stored([](const auto& d) { return d.value("Gems", 0) == 50; }).value("Gems", 0), 50);

    ASSERT_TRUE(FramesUntil([&] { return flight.IsCompleted(); }, 0.05f));
    // 50 gems fly as five parts of 10, and each landing raises the shown number and plays one
    // sound.
    EXPECT_EQ(shown, (std::vector<int32_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(CurrencyService::SoundsPlayed() - sounds, 5);
    EXPECT_EQ(currency.Gems(), 50);
}

TEST_F(Rewards, CoinPartsAddUpToTheGrantExactly) {
    StartGame();
    auto& wallet = Get<LocationResourcesService>();
    auto& data = Get<TrainStatsDataProvider>();
    // A grant flies in at most six parts here. 7 / 6 gives 1 each, and the last part takes the
    // remaining 2, so the climb jumps from 5 to 7. For 13, five parts of 2 make 10 and the last
    // brings 3. A grant of 4 flies as four single coins.
    struct Case { int32_t amount; std::vector<int32_t> climb; };
    for (const auto& c : std::vector<Case>{{7, {1, 2, 3, 4, 5, 7}}, {4, {1, 2, 3, 4}}, {13, {2, 4, 6, 8, 10, 13}}, {1, {1}}}) {
        // Read again for each case, because the coins of the earlier cases stay in the wallet. The
        // listener subtracts it, so the climb counts from zero.
        const int32_t before = data.MyCurrency();
        std::vector<int32_t> shown;
        auto s = wallet.OnChanged.Subscribe([&](int32_t coins) { shown.push_back(coins - before); });
        auto flight = Get<RewardSystem>().GiveCurrency(c.amount, {});
        EXPECT_EQ(data.MyCurrency(), before + c.amount) << c.amount;
        EXPECT_EQ(Stored([&](const auto& d) {
                      // The default of -1 keeps a save without this field from matching a real
                      // balance.
                      return d["TrainStats"]["Green"].value("Currency", -1) == before + c.amount;
                  })["TrainStats"]["Green"].value("Currency", -1),
                  before + c.amount)
            << "saved when decided: " << c.amount;
        ASSERT_TRUE(FramesUntil([&] { return flight.IsCompleted(); }, 0.05f));
        EXPECT_EQ(shown, c.climb) << c.amount;
        // The landings move the shown number and must not credit the grant a second time.
        EXPECT_EQ(data.MyCurrency(), before + c.amount) << c.amount;
    }
}

TEST_F(Rewards, AGrantAtTheEdgeOfTheWalletStopsThere) {
    StartGame();
    auto& currency = Get<CurrencyService>();
    // Leaves room for three more gems, so a grant of 50 has to stop at the largest int32_t value,
    // 2147483647.
    currency.AddGems(std::numeric_limits<int32_t>::max() - 3);
    auto flight = Get<RewardSystem>().GiveGems(50, {}, "shop", "gems_pack_6");
    EXPECT_EQ(currency.Gems(), std::numeric_limits<int32_t>::max());
    ASSERT_TRUE(FramesUntil([&] { return flight.IsCompleted(); }, 0.05f));
    // The parts in flight must respect the same limit, or the shown number would part from the
    // owned one.
    EXPECT_EQ(currency.ShownGems(), std::numeric_limits<int32_t>::max());
    currency.AddGems(1000);
    EXPECT_EQ(currency.Gems(), std::numeric_limits<int32_t>::max()) << "no wrap into a debt";
}

TEST_F(Rewards, GemSpendingChargesOnlyAFullWalletAndOpensTheWindowOtherwise) {
    StartGame();
    auto& currency = Get<CurrencyService>();
    auto& spend = Get<GemsSpendSystem>();
    auto& window = Get<Game::Runtime::UI::NotEnoughGemsPresentation>();
    int changes = 0;
    auto s = currency.OnGemsChanged.Subscribe([&](int32_t) { ++changes; });
    currency.AddGems(9);
    // The 9 gems just added raised the event too, so the count restarts before the failed spend.
    changes = 0;
    EXPECT_FALSE(spend.TrySpendGems(10, "nitro", "nitro"));
    EXPECT_EQ(currency.Gems(), 9);
    EXPECT_EQ(changes, 0) << "a failed spend changes nothing";
    EXPECT_EQ(window.ShownCount(), 1);
    // Brings the wallet to exactly 10. A price equal to the balance is affordable, leaves 0 and
    // opens no second window.
    currency.AddGems(1);
    EXPECT_TRUE(spend.TrySpendGems(10, "nitro", "nitro"));
    EXPECT_EQ(currency.Gems(), 0);
    EXPECT_EQ(window.ShownCount(), 1);
    // Subtracting -5 would add five gems, so the call is refused and the balance stays at 0.
    EXPECT_FALSE(currency.TryRemoveGems(-5)) << "a negative charge is no gift";
    EXPECT_EQ(currency.Gems(), 0);
}

TEST_F(Rewards, ResourcesAreCreditedWhenGiven) {
    StartGame();
    auto& data = Get<TrainStatsDataProvider>();
    using Game::Runtime::Data::ResourceType;
    const int32_t coins = data.MyCurrency();
    auto one = Get<ResourcesSystem>().GiveResource({ResourceType::Coin, 25}, {});
    EXPECT_TRUE(one.IsCompleted()) << "a single icon does not hold its caller";
    EXPECT_EQ(data.MyCurrency(), coins + 25) << "a coin cost goes to the coins";
    // This grant flies in parts, so its task is still worth waiting for, yet all 13 coins are
    // owned before a frame runs: 25 + 13 = 38.
    auto parts = Get<ResourcesSystem>().GiveResources({ResourceType::Coin, 13}, {});
    EXPECT_EQ(data.MyCurrency(), coins + 38);
    ASSERT_TRUE(FramesUntil([&] { return parts.IsCompleted(); }, 0.05f));
    // Still 38 after the last icon, so landing adds nothing to the coins.
    EXPECT_EQ(data.MyCurrency(), coins + 38);
}

}  // namespace
}  // namespace EconomyTest
