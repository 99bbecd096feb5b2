// The offer rotations on the game clock: a fresh start, base variants that move on only at a
// scene start, discounts that also end while the game runs, the wrap to each offer's restart
// index, a repaired saved index; which offers the remote group and the owned features let show.
#include "EconomyFixture.h"

#include "economy/offers/OfferAvailabilitySystem.h"
#include "economy/offers/OffersConfigService.h"
#include "economy/offers/OffersService.h"
#include "economy/store/IapPurchases.h"
#include "frame/remote/RemoteConfigService.h"

namespace EconomyTest {
namespace {

using Data::OfferType;
using Services::Economy::OfferAvailabilitySystem;
using Services::Economy::OffersConfigService;
using Services::Economy::OffersService;
using Services::Economy::PlayerFeatures;
using Services::RemoteConfig::RemoteConfigService;

// Runs the offers on a clock that the tests move by hand. Closed and Running differ in whether
// timers tick, which separates rotations made at a scene start from those made during play.
class Offers : public EconomyTestBase {
protected:
    // The group is a static shared by all tests, so it goes back to 0 before the base class cleans
    // up.
    void TearDown() override {
        RemoteConfigService::OffersGroup = 0;
        EconomyTestBase::TearDown();
    }
    // Seconds in an hour, because start times and remaining times are in seconds: 24 * Hours is
    // 86400.
    static constexpr int Hours = 3600;
    // Hours pass with the game closed.
    static void Closed(int hours) { Engine::Clock::Advance(static_cast<double>(hours) * Hours); }
    // Seconds pass with the game running (timers tick in real time).
    static void Running(int seconds) {
        // The clock moves before the tick, so a timer that fires in this step already reads the
        // new second. Single steps let a test tell second 10 from second 11.
        for (int i = 0; i < seconds; ++i) {
            Engine::Clock::Advance(1.0);
            Utils::Timing::TimeInvoker::instance().Tick(1.0f, 1.0f);
        }
    }
    // Needs state.Offers to be filled and to hold the type, since both are dereferenced unchecked.
    // Call it after OnSessionStart or after placing the entry by hand.
    int32_t Index(const Data::GameStateData& s, OfferType t) const { return s.Offers->TryGet(t)->CurrentIndex; }
    std::string Product(OffersService& o, OfferType t) const {
        // The variant is read only when TryGetCurrent succeeds; otherwise the text none stands for
        // no current variant.
        const Services::Economy::OfferProduct::Variant* v = nullptr;
        return o.TryGetCurrent(t, v) ? v->Purchase->Id : std::string("none");
    }
};

TEST_F(Offers, ANewPlayerStartsEveryOfferAtItsBaseNow) {
    Data::GameStateData state;
    OffersService offers(state);
    EXPECT_EQ(Product(offers, OfferType::NoAdsPass), "none") << "nothing before the first session start";
    std::vector<OfferType> changed;
    // Subscribed before the session start, so the creation of all four entries is recorded, in the
    // order compared at the end.
    auto s = offers.OnStateChanged.Subscribe([&](OfferType t) { changed.push_back(t); });
    offers.OnSessionStart();
    for (auto type : {OfferType::NoAds, OfferType::NoAdsPass, OfferType::NoAdsBundle, OfferType::UnlimCapacity}) {
        EXPECT_EQ(Index(state, type), 0);
        EXPECT_EQ(state.Offers->TryGet(type)->StartTime, Now());
        EXPECT_EQ(offers.GetRemainingSeconds(type), 24 * Hours);
    }
    EXPECT_EQ(changed, (std::vector<OfferType>{OfferType::NoAds, OfferType::NoAdsPass, OfferType::NoAdsBundle,
                                               OfferType::UnlimCapacity}));
}

TEST_F(Offers, EachOfferWalksItsVariantsAtSceneStartsAndWrapsToItsRestart) {
    // Each list holds the index expected at successive scene starts. The pass goes 0 to 4 and then
    // back to 3, the bundle 0 to 5 and then back to 4, while UnlimCapacity stays at 0.
    struct Case { OfferType type; std::vector<int32_t> indexes; };
    for (const auto& c : std::vector<Case>{{OfferType::NoAds, {0, 1, 0, 1, 0}},
                                          {OfferType::NoAdsPass, {0, 1, 2, 3, 4, 3, 4}},
                                          {OfferType::NoAdsBundle, {0, 1, 2, 3, 4, 5, 4, 5}},
                                          {OfferType::UnlimCapacity, {0, 0, 0}}}) {
        // The state outlives the services built on it, as a save would, so each new service
        // continues from the index the previous one left.
        Data::GameStateData state;
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            OffersService offers(state);  // a scene start
            offers.OnSessionStart();
            EXPECT_EQ(Index(state, c.type), c.indexes[i]) << Engine::EnumName(c.type) << " start " << i;
            // Not quite a day: the next start keeps the variant.
            if (i == 0) {
                // 23 hours keep the variant. The one more hour below makes exactly 24, which is
                // enough for the next start to move on.
                Closed(23);
                OffersService again(state);
                again.OnSessionStart();
                EXPECT_EQ(Index(state, c.type), c.indexes[0]);
                Closed(1);
            } else {
                // 30 hours are past one day but short of two, so the next start is expected to
                // move one step.
                Closed(30);
            }
        }
    }
}

TEST_F(Offers, ThePassShowsItsDiscountsAndNamesTheirBase) {
    Data::GameStateData state;
    // Saved at the base index 0 and 30 hours old, the pass is past its 24 hours, so the session
    // start moves it to index 1, the ten percent discount.
    state.Offers.emplace();
    (*state.Offers)[OfferType::NoAdsPass] = Data::OfferState{0, Now() - 30 * Hours};
    OffersService offers(state);
    offers.OnSessionStart();
    const Services::Economy::OfferProduct::Variant* v = nullptr;
    ASSERT_TRUE(offers.TryGetCurrent(OfferType::NoAdsPass, v));
    EXPECT_EQ(v->Purchase->Id, "no_ads_pass_discount_10");
    ASSERT_TRUE(v->IsDiscount());
    EXPECT_EQ(v->Base->Purchase->Id, "no_ads_pass");
    EXPECT_EQ(v->DiscountPercent, 10);
    EXPECT_TRUE(v->ShowPopupOnSessionStart);
    const Services::Economy::OfferProduct* found = nullptr;
    // The lookup searches the variants, not just the current one: the bundle has just started at
    // its base, yet its discount id finds it. An id that belongs to no offer gives false.
    ASSERT_TRUE(offers.TryFindOfferByPurchaseId("no_ads_bundle_discount_50", found));
    EXPECT_EQ(found->OfferType, OfferType::NoAdsBundle);
    EXPECT_FALSE(offers.TryFindOfferByPurchaseId("gems_pack_1", found));
}

TEST_F(Offers, ADiscountEndsWhileTheGameRunsABaseWaitsForTheNextStart) {
    Data::GameStateData state;
    state.Offers.emplace();
    (*state.Offers)[OfferType::NoAds] = Data::OfferState{1, Now() - 24 * Hours + 10};     // discount, 10 s left
    (*state.Offers)[OfferType::NoAdsBundle] = Data::OfferState{0, Now() - 24 * Hours + 10};  // base, 10 s left
    OffersService offers(state);
    offers.OnSessionStart();
    // Subscribed after the session start, so the entries created there don't appear in the list
    // and the later comparison sees just the rotation during play.
    std::vector<OfferType> changed;
    auto s = offers.OnStateChanged.Subscribe([&](OfferType t) { changed.push_back(t); });
    // Both offers end at second 10. Reaching that second exactly isn't enough for the running
    // timer.
    Running(10);
    EXPECT_EQ(Index(state, OfferType::NoAds), 1) << "not before one second after its end";
    Running(2);
    EXPECT_EQ(Index(state, OfferType::NoAds), 0);
    // The discount rotates at second 11 and the clock now stands at 12, so the new start is one
    // second old. It is the moment of the rotation, not the end of the old variant at second 10.
    EXPECT_EQ(state.Offers->TryGet(OfferType::NoAds)->StartTime, Now() - 1);
    EXPECT_EQ(changed, std::vector<OfferType>{OfferType::NoAds});
    Running(60);
    EXPECT_EQ(Index(state, OfferType::NoAdsBundle), 0) << "a base variant stays while the game runs";
    // The bundle ended about a minute ago and has waited at index 0. A new service on the same
    // state stands for the next scene, whose session start moves it on.
    OffersService next(state);
    next.OnSessionStart();
    EXPECT_EQ(Index(state, OfferType::NoAdsBundle), 1);
}

TEST_F(Offers, ASavedIndexOutOfRangeIsRepairedWithAFreshStart) {
    Data::GameStateData state;
    state.Offers.emplace();
    (*state.Offers)[OfferType::NoAds] = Data::OfferState{9, 12};
    (*state.Offers)[OfferType::NoAdsPass] = Data::OfferState{-2, 12};
    OffersService offers(state);
    offers.OnSessionStart();
    // Index 9 is past the end and -2 is below zero; both are replaced by the offer's restart
    // index, the one its walk wraps to. For NoAds that is 0, the same as its base.
    EXPECT_EQ(Index(state, OfferType::NoAds), 0);
    EXPECT_EQ(Index(state, OfferType::NoAdsPass), 3) << "the pass restarts at its restart index";
    EXPECT_EQ(state.Offers->TryGet(OfferType::NoAds)->StartTime, Now());
}

TEST_F(Offers, TheGroupAndTheOwnedFeaturesDecideWhatShows) {
    // Each row gives a remote group, the features owned, the offers then shown and the simple
    // offer, if there is one. Owning NoAds still leaves the pass on show; owning SkipAds as well
    // hides it.
    struct Case {
        int32_t group;
        std::vector<std::string_view> owned;
        std::vector<OfferType> shown;
        std::optional<OfferType> simple;
    };
    using O = OfferType;
    using F = PlayerFeatures::FeatureType;
    for (const auto& c : std::vector<Case>{
             {0, {}, {O::NoAds, O::NoAdsPass, O::UnlimCapacity}, O::NoAds},
             {1, {}, {O::NoAdsPass, O::NoAdsBundle}, O::NoAdsBundle},
             {2, {}, {}, std::nullopt},
             {0, {F::NoAds, F::SkipAds}, {O::UnlimCapacity}, std::nullopt},
             {0, {F::NoAds, F::UnlimCapacity}, {O::NoAdsPass}, std::nullopt},
             {1, {F::UnlimCapacity}, {O::NoAdsPass, O::NoAdsBundle}, O::NoAdsBundle}}) {
        // The group is set before the services are built, so they start with the row's value.
        RemoteConfigService::OffersGroup = c.group;
        Data::GameStateData state;
        PlayerFeatures features(state);
        for (auto f : c.owned) features.Unlock(f);
        OffersConfigService config;
        OfferAvailabilitySystem availability(config, features);
        // Offers are collected in the order asked, so the expected lists must name them in this
        // order, with the bundle last.
        std::vector<OfferType> shown;
        for (auto t : {O::NoAds, O::NoAdsPass, O::UnlimCapacity, O::NoAdsBundle})
            if (availability.CanShow(t)) shown.push_back(t);
        EXPECT_EQ(shown, c.shown) << "group " << c.group << " owning " << c.owned.size();
        OfferType simple = O::NoAds;
        // The out value counts only on success. Its initial NoAds would otherwise pass for an
        // answer in group 2, where no simple offer exists.
        const bool any = availability.TryGetSimpleOfferType(simple);
        EXPECT_EQ(any ? std::optional<OfferType>(simple) : std::nullopt, c.simple) << "group " << c.group;
        config.Dispose();
    }
}

TEST_F(Offers, AvailabilityFollowsTheFeaturesAndTheRemoteGroup) {
    Data::GameStateData state;
    PlayerFeatures features(state);
    OffersConfigService config;
    OfferAvailabilitySystem availability(config, features);
    int changes = 0;
    auto s = availability.OnStateChanged.Subscribe([&] { ++changes; });
    features.Unlock(PlayerFeatures::FeatureType::NoAds);
    RemoteConfigService::OnRemoteStateChanged();
    // One change comes from the unlock and one from the remote signal, which counts even though
    // the group value stayed the same.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(availability.CanShow(OfferType::NoAds));
    config.Dispose();
}

}  // namespace
}  // namespace EconomyTest
