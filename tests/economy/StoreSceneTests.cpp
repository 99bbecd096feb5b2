// Every answer of the store, through the purchase flow of the running gameplay scene: paid,
// failed, cancelled, deferred then paid, held and answered late or never, forged, bought twice at
// once, and restored on a fresh install. Each leaves the gems, the owned features, the saved
// purchases and the store's confirmations right.
#include "support/GameSceneFixture.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/offers/OffersSystem.h"
#include "economy/shop/ShopGemsSystem.h"
#include "economy/store/IAPService.h"
#include "economy/store/IapPriceService.h"
#include "economy/store/IapPurchases.h"
#include "economy/store/IapUtils.h"
#include "economy/store/PurchasesService.h"
#include "economy/store/PurchasesSystem.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/providers/PurchasesDataProvider.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/Log.h"
#include "platform/sdk/AttributionSdk.h"
#include "shared/analytics/AttributionValidationHelper.h"
#include "hud/presenters/PurchasesPresentation.h"

#include <memory>
#include <optional>

namespace EconomyTest {

using SceneTest::GameScene;
namespace {

using namespace Game::Runtime::Services::Economy;
using Engine::StoreSdk;
using Game::Runtime::Data::OfferType;
using Feature = PlayerFeatures::FeatureType;
namespace UI = Game::Runtime::UI;

// Plays purchases against a simulated store whose next answer is set through StoreSdk::Configure.
// A test starts the game, arranges the answer, buys through the same systems as the windows, and
// runs frames until the purchase ends. A paid order then goes through grant, save and confirmation
// in that order, so a finished purchase isn't yet a confirmed one, and tests that need the
// confirmation wait for it separately with ConfirmedSoon.
class Store : public GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        // Prices are kept in static data that outlives a game, so they are reset before each test
        // and again after it, or one test's localised price would show in the next.
        IapPurchases::ResetPrices();
        Engine::AttributionSdk::Reset();
        // The store stand-in hands out the same tokens in every game of this process.
        Game::Runtime::Services::Analytics::AttributionValidationHelper::ResetForTests();
    }
    void TearDown() override {
        GameScene::TearDown();
        IapPurchases::ResetPrices();
    }
    int32_t Gems() { return Get<CurrencyService>().Gems(); }
    bool Owns(std::string_view feature) { return Get<PlayerFeatures>().Has(feature); }
    bool Recorded(const IapPurchase& p) { return Get<Game::Runtime::Data::Providers::PurchasesDataProvider>().HasPurchase(p.Id); }
    UI::PurchasesPresentation& Presentation() { return Get<UI::PurchasesPresentation>(); }
    using Answer = std::shared_ptr<std::optional<bool>>;
    // Starts buying gem pack `index` as the windows do; the answer fills in when it comes.
    Answer StartBuying(int32_t index, std::string context = "not_enough_gems") {
        // The optional is empty while the purchase is pending and then holds its result, so a test
        // can tell "no answer yet" from "refused".
        auto answer = std::make_shared<std::optional<bool>>();
        Keep(Get<ShopGemsSystem>().BuyGemsPack(index, {}, std::move(context)), answer).Forget();
        return answer;
    }
    // Takes the task and the shared answer by value, so the coroutine owns both and can still
    // finish after StartBuying has returned or the test has dropped its own copy.
    static Engine::Task<void> Keep(Engine::Task<bool> buying, Answer answer) { *answer = co_await std::move(buying); }
    // Buys gem pack `index` and waits for the answer.
    bool BuyPack(int32_t index) {
        auto answer = StartBuying(index);
        // A paid order is saved before the store hears of it: the save worker is waited for.
        EXPECT_TRUE(FramesUntilWorkersDone([&] { return answer->has_value(); }, 0.05f)) << "the purchase never ended";
        // A purchase that never ended also reads as false here, but the expectation above has
        // already reported it.
        return answer->value_or(false);
    }
    // Frames until the store has confirmed `count` orders in all.
    bool ConfirmedSoon(int32_t count) {
        // Confirmation follows a save made on a worker, so frames alone may not be enough. The
        // count covers all orders since the store was last reset, not just the newest.
        return FramesUntilWorkersDone([&] { return StoreSdk::ConfirmedCount() >= count; });
    }
    static std::string SavedPurchases(const Engine::Json::Value& doc) {
        // Without a purchases record the text is empty, so a search for a product id in it finds
        // nothing and the check fails cleanly.
        return doc.contains("Purchases") ? doc["Purchases"].dump() : std::string();
    }
};

TEST_F(Store, APaidPackGivesItsGemsAndNoAdsSavedBeforeTheStoreIsToldAndTheOrderIsConfirmedOnce) {
    StartGame();
    const int32_t before = Gems();
    // Packs are indexed from 0, so index 2 is GemPack3, the one worth 800 gems.
    EXPECT_TRUE(BuyPack(2));
    EXPECT_EQ(Gems(), before + 800);
    EXPECT_TRUE(Owns(Feature::NoAds));
    EXPECT_TRUE(Recorded(IapPurchases::GemPack3));
    EXPECT_FALSE(Presentation().IsLoadingShown());
    EXPECT_EQ(Presentation().FailedShownCount(), 0);
    // The grant is in the store before the order is confirmed.
    const auto saved = Stored([&](const auto& d) { return d.value("Gems", 0) == before + 800; });
    EXPECT_EQ(saved.value("Gems", 0), before + 800);
    EXPECT_NE(SavedPurchases(saved).find("gems_pack_3"), std::string::npos);
    ASSERT_TRUE(ConfirmedSoon(1));
    // ConfirmedSoon is also satisfied by more than the asked count, so the exact number is checked
    // on its own to catch a second confirmation.
    EXPECT_EQ(StoreSdk::ConfirmedCount(), 1);
    EXPECT_EQ(Engine::AttributionSdk::VerifiedPurchases(), 1) << "the order and token went to attribution";
}

TEST_F(Store, RefusedAndCancelledPurchasesGiveNothingAndSaySo) {
    struct Case { const char* name; std::function<void()> arrange; };
    for (const auto& c : std::vector<Case>{
             {"declined", [] { StoreSdk::Configure().FailNextPurchase = "PaymentDeclined"; }},
             {"cancelled", [] { StoreSdk::Configure().CancelNextPurchase = true; }},
             {"empty cart", [] { StoreSdk::Configure().FailNextPurchase = "EmptyCart"; }},
             {"forged receipt", [] { StoreSdk::Configure().ForgeNextReceipt = true; }}}) {
        SCOPED_TRACE(c.name);
        StartGame();
        const int32_t before = Gems();
        const int32_t failed = Presentation().FailedShownCount();
        // The answer is arranged after the game has started and applies to the next purchase only,
        // so each case meets its own failure.
        c.arrange();
        EXPECT_FALSE(BuyPack(0));
        EXPECT_EQ(Gems(), before);
        EXPECT_FALSE(Recorded(IapPurchases::GemPack1));
        EXPECT_FALSE(Presentation().IsLoadingShown()) << "the loading cover ends";
        EXPECT_EQ(Presentation().FailedShownCount(), failed + 1);
        // A refused purchase must not leave its product marked as waiting, since a later request
        // for a product still waited for doesn't buy anything itself.
        EXPECT_FALSE(Get<PurchasesService>().IsWaitingFor(IapPurchases::GemPack1.Id));
        EXPECT_EQ(StoreSdk::ConfirmedCount(), 0) << "nothing confirmed";
        // Each case runs in a new scene: the old one is unloaded, and one frame of zero length
        // runs before the next StartGame.
        Engine::SceneLoader::UnloadAll();
        Engine::FrameLoop::RunFrame(0.0f);
    }
}

TEST_F(Store, ADeferredPackEndsThePurchaseAndIsGrantedWhenTheStorePaysIt) {
    StartGame();
    const int32_t before = Gems();
    StoreSdk::Configure().DeferNextPurchase = true;
    EXPECT_FALSE(BuyPack(4)) << "deferred: the purchase ends, nothing yet";
    EXPECT_FALSE(Presentation().IsLoadingShown());
    EXPECT_EQ(Gems(), before);

    // No frame runs between the delivery and the checks below, so the grant has to happen within
    // the store's callback. The confirmation can't, because it waits for the save.
    ASSERT_TRUE(StoreSdk::DeliverDeferred());
    EXPECT_EQ(Gems(), before + 3000) << "granted with nobody waiting";
    EXPECT_TRUE(Owns(Feature::NoAds));
    EXPECT_TRUE(Recorded(IapPurchases::GemPack5));
    EXPECT_EQ(StoreSdk::ConfirmedCount(), 0) << "not before the grant is saved";
    EXPECT_EQ(Stored([&](const auto& d) { return d.value("Gems", 0) == before + 3000; }).value("Gems", 0),
              before + 3000);
    ASSERT_TRUE(ConfirmedSoon(1));
}

TEST_F(Store, AHeldPurchaseBoughtTwiceGivesOneGrantAndAStoreThatNeverAnswersTimesOut) {
    StartGame();
    const int32_t before = Gems();
    StoreSdk::Configure().HoldNextPurchase = true;
    auto first = StartBuying(1, "shop");
    // The second request comes while the first is held. It joins the wait without placing another
    // order, and later ends as false, so only the first caller counts as the buyer.
    auto second = StartBuying(1, "shop");
    Frames(1.0f);
    EXPECT_FALSE(first->has_value());
    EXPECT_FALSE(second->has_value()) << "the second waits for the same purchase";
    ASSERT_TRUE(StoreSdk::ReleaseHeld(true));
    ASSERT_TRUE(FramesUntil([&] { return first->has_value() && second->has_value(); }, 0.05f));
    EXPECT_TRUE(first->value_or(false));
    // The fallback is the value that fails the check, here true and above false, so a missing
    // answer can't pass for the expected one.
    EXPECT_FALSE(second->value_or(true)) << "the second buys nothing itself";
    EXPECT_EQ(Presentation().FailedShownCount(), 0) << "and says nothing";
    // An order joins the account's list only once it is confirmed: none are there right after the
    // grant, and one is after the save.
    EXPECT_EQ(StoreSdk::AccountOrders().size(), 0u) << "one order, not yet confirmed";
    ASSERT_TRUE(ConfirmedSoon(1));
    EXPECT_EQ(StoreSdk::AccountOrders().size(), 1u);

    // Held again and never answered: the purchase fails after its time-out, the cover goes.
    StoreSdk::Configure().HoldNextPurchase = true;
    auto late = StartBuying(0, "shop");
    // Stops 5 s short of the time-out, when the purchase must still be pending. The 10 s that
    // follow end 5 s past it, so the checks don't depend on the exact frame.
    Frames(PurchasesService::PurchaseTimeoutSeconds - 5.0f, 0.1f);
    EXPECT_FALSE(late->has_value()) << late->value_or(true);
    EXPECT_TRUE(Presentation().IsLoadingShown());
    Frames(10.0f, 0.1f);
    ASSERT_TRUE(late->has_value());
    EXPECT_FALSE(late->value_or(true));
    EXPECT_FALSE(Presentation().IsLoadingShown());
    // The double request paid and granted once.
    EXPECT_EQ(Gems(), before + 300);
}

TEST_F(Store, OffersGiveTheirFeaturesAndGemsAndAFreshInstallGetsTheFeaturesBackWithoutGems) {
    StartGame();
    const int32_t before = Gems();
    auto buy = Get<OffersSystem>().PurchaseOffer(OfferType::UnlimCapacity, {}, "shop");
    ASSERT_TRUE(FramesUntil([&] { return buy.IsCompleted(); }, 0.05f));
    EXPECT_TRUE(Owns(Feature::NoAds));
    EXPECT_TRUE(Owns(Feature::UnlimCapacity));
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_EQ(Presentation().NoAdsHiddenCount(), 1);
    // A gem pack is bought as well, so that the account holds both kinds of order and the restore
    // has gems it must not give again.
    EXPECT_TRUE(BuyPack(3));
    // Both orders have to be confirmed before the scene goes, since the account lists only
    // confirmed ones and the fresh install restores from that list.
    ASSERT_TRUE(ConfirmedSoon(2));

    // A fresh install on another device: no save, the same store account.
    Engine::SceneLoader::UnloadAll();
    Engine::FrameLoop::RunFrame(0.0f);
    Engine::PlayerPrefs::DeleteAll();
    app.Resolve<Game::Runtime::Data::GameStateData>() = {};
    StartGame();
    EXPECT_TRUE(Owns(Feature::NoAds));
    EXPECT_TRUE(Owns(Feature::UnlimCapacity));
    EXPECT_EQ(Gems(), 0) << "restoring gives no gems again";
    EXPECT_EQ(StoreSdk::ConfirmedCount(), 2) << "nothing new was bought";
}

TEST_F(Store, TheNoAdsOfTheLargerPacksComesBackOnAFreshInstall) {
    struct Case { int32_t pack; bool noAds; };
    for (auto c : std::initializer_list<Case>{{0, false}, {1, false}, {2, true}, {5, true}}) {
        SCOPED_TRACE(c.pack);
        // Empties the store for each case, so that the account holds this pack alone and the wait
        // for one confirmation counts from zero.
        StoreSdk::Reset();
        StartGame();
        EXPECT_TRUE(BuyPack(c.pack));
        ASSERT_TRUE(ConfirmedSoon(1));
        Engine::SceneLoader::UnloadAll();
        Engine::FrameLoop::RunFrame(0.0f);
        Engine::PlayerPrefs::DeleteAll();
        app.Resolve<Game::Runtime::Data::GameStateData>() = {};
        StartGame();
        // Indexes 0 and 1 come without the feature and must not gain it on restore; 2 and 5 bring
        // it back, and in no case do the gems return.
        EXPECT_EQ(Owns(Feature::NoAds), c.noAds);
        EXPECT_EQ(Gems(), 0);
        Engine::SceneLoader::UnloadAll();
        Engine::FrameLoop::RunFrame(0.0f);
    }
}

TEST_F(Store, LocalisedPricesAreKeptForTheNextStartAndBadOnesAreNot) {
    // Set before StartGame, so the prices are there when the game first asks the store. One is
    // usable and the other is far too long.
    StoreSdk::Configure().LocalizedPrices = {{"gems_pack_1", "2,29 €"}, {"no_ads", std::string(200, '9')}};
    Engine::LogCapture log;
    StartGame();
    EXPECT_EQ(IapPurchases::GemPack1.Price, "2,29 €");
    // A rejected price leaves the built-in one standing, so the shop still has something to show.
    EXPECT_EQ(IapPurchases::NoAds.Price, "$4.99") << "a 200-character price is not a price";
    EXPECT_EQ(Engine::PlayerPrefs::GetString("iap_price_gems_pack_1"), "2,29 €");
    // The next start, offline, shows the kept price before any answer.
    IapPurchases::ResetPrices();
    StoreSdk::Configure().Reachable = false;
    int changes = 0;
    // No frame runs after this, so the kept price has to be loaded by the constructor itself,
    // without an answer from the store.
    IapPriceService prices;
    auto s = prices.OnPriceChanged.Subscribe([&] { ++changes; });
    EXPECT_EQ(IapPurchases::GemPack1.Price, "2,29 €");
}

TEST_F(Store, NoOrderIdOrTokenReachesTheLog) {
    // Capture begins before the game starts, so messages from start-up are searched as well.
    Engine::LogCapture log;
    StartGame();
    // Three paths that handle receipts are taken in turn: a forged one that is refused, a paid
    // one, and one deferred and paid later. Only the last two become confirmed orders, hence the
    // two expected below.
    StoreSdk::Configure().ForgeNextReceipt = true;
    EXPECT_FALSE(BuyPack(0));
    EXPECT_TRUE(BuyPack(1));
    StoreSdk::Configure().DeferNextPurchase = true;
    EXPECT_FALSE(BuyPack(2));
    ASSERT_TRUE(StoreSdk::DeliverDeferred());
    ASSERT_TRUE(ConfirmedSoon(2));
    const auto orders = StoreSdk::AccountOrders();
    // Without this an empty list would skip the loop and the test would pass without checking
    // anything.
    ASSERT_EQ(orders.size(), 2u);
    for (const auto& order : orders) {
        const auto info = IapUtils::GetIapInfo(order.Receipt);
        // An empty id would be found at position 0 of any text, so the searches below mean
        // something only when the id was really read from the receipt.
        ASSERT_FALSE(info.OrderId.empty());
        const auto& token = info.PurchaseToken;
        for (const auto& entry : log.Entries()) {
            EXPECT_EQ(entry.Text.find(order.TransactionId), std::string::npos) << entry.Text;
            EXPECT_EQ(entry.Text.find(info.OrderId), std::string::npos) << entry.Text;
            EXPECT_EQ(entry.Text.find(token), std::string::npos) << entry.Text;
        }
        // The record of granted orders is kept in PlayerPrefs, and it must not hold the
        // transaction id in readable form either.
        EXPECT_EQ(Engine::PlayerPrefs::GetString(PurchasesService::GrantedOrdersKey).find(order.TransactionId),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace EconomyTest
