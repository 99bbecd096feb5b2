// The skins in the running gameplay scene: the automatic and paid unlock rules, equipping (the
// train re-skinned, the modifiers changed), and the skin state in the saved document.
#include "support/GameSceneFixture.h"

#include "customization/SkinEquipSystem.h"
#include "customization/SkinNotificationSystem.h"
#include "customization/SkinService.h"
#include "customization/unlock/SkinUnlockCoordinator.h"
#include "customization/unlock/SkinUnlockSystem.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/store/IAPService.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/save/SaveLoadManager.h"
#include "platform/core/Log.h"
#include "train/TrainController.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/wagons/HeadWagonController.h"
#include "train/wagons/WagonView.h"

using namespace Game::Runtime;
using namespace Game::Runtime::Gameplay::Customization;
using Data::TrainId;

namespace {

// Each helper asks the scene for its service on every call and keeps no reference, so the helpers
// still work after a test unloads the scene and starts it again.
class Skins : public SceneTest::GameScene {
protected:
    SkinService& Service() { return Get<SkinService>(); }
    bool Owns(TrainId id) { return Service().IsUnlocked(id); }
    // The lookup result is dereferenced unchecked, so pass only ids that have a catalogue entry.
    // L18, for one, has none.
    const TrainItemConfig& Item(TrainId id) { return *Service().Collection().GetById(id); }
    // Runs a paid unlock to its end.
    bool Unlock(TrainId id) {
        // The optional has three states: empty while the unlock runs, then true or false as its
        // answer. It is shared because the coroutine can outlive this call: if the wait below
        // gives up, a late answer must still land in live memory.
        auto result = std::make_shared<std::optional<bool>>();
        // Everything the coroutine needs comes in as a parameter, not as a capture. Parameters are
        // kept in the coroutine's own frame, while captures would die with this temporary lambda
        // at the end of the statement, before a suspended unlock resumes.
        [](SkinUnlockSystem& system, const TrainItemConfig& item, std::shared_ptr<std::optional<bool>> out) -> Engine::Task<void> {
            *out = co_await system.TryUnlock(item);
        }(Get<SkinUnlockSystem>(), Item(id), result).Forget();
        EXPECT_TRUE(FramesUntil([&] { return result->has_value(); }, 0.05f)) << "the unlock never ended";
        // An unlock that never ended reads as false here, after the expectation above has already
        // failed the test.
        return result->value_or(false);
    }
};

}  // namespace

TEST_F(Skins, EachAutomaticRuleUnlocksWhenItsConditionIsMetAndNotBefore) {
    StartGame();
    int unlocks = 0;
    auto counted = Service().OnUnlocked.Subscribe([&](TrainId) { ++unlocks; });
    auto& state = Get<Data::GameStateData>();
    auto& locations = Get<Data::Providers::LocationDataProvider>();
    struct Case {
        const char* rule;
        TrainId skin;
        // One case is three steps: notYet stops just short of the condition, met reaches it, and
        // check asks the rule to look at the state again. Where check is empty, the rule must
        // react by itself to the change that met makes.
        std::function<void()> notYet, met, check;
    };
    auto& loginDays = Get<LoginDaysSkinUnlockSystem>();
    auto& count = Get<LocationsCountSkinUnlockSystem>();
    auto& passengers = Get<PassengersSkinUnlockSystem>();
    auto& features = Get<Services::Economy::PlayerFeatures>();
    auto& player = Get<Data::Providers::PlayerStatsDataProvider>();
    // Opens the first records in the order of the map and closes all others, so the number of open
    // locations is exact whatever the new game started with. levelOf(4) leaves four at level 1,
    // and levelOf(5) opens one more.
    auto levelOf = [&](int opened) {
        int i = 0;
        for (auto& [key, record] : *state.Locations) record.LocationLevel = i++ < opened ? 1 : 0;
    };
    // The thresholds are tried from both sides: 6 and 7 login days, 4 and 5 locations. The
    // passenger case delivers 1 and then tops the total up to exactly 10000, so a total of 1 gets
    // 9999 more. All cases share one scene, and what an earlier case changed stays in force for
    // the later ones.
    const std::vector<Case> cases = {
        {"login days", TrainId::Knitted, [&] { player.LoginDays = 6; }, [&] { player.LoginDays = 7; },
         [&] { loginDays.CheckIfCanUnlock(); }},
        {"locations unlocked", TrainId::Crystal, [&] { levelOf(4); }, [&] { levelOf(5); },
         [&] { count.CheckIfCanUnlock(); }},
        // The passenger rule answers the delivery event itself, within the frame.
        {"passengers", TrainId::Capybara, [&] { locations.AddDeliveredPassengersRandomStation(1); },
         [&] { locations.AddDeliveredPassengersRandomStation(static_cast<int32_t>(10000 - locations.GetTotalDeliveredPassengers())); },
         [] {}},
        {"no-ads pass", TrainId::Royal, [] {}, [&] { features.Unlock(Services::Economy::PlayerFeatures::FeatureType::SkipAds); features.UpdateState(); },
         [] {}},
    };
    int progress = 0;
    // Subscribed before the loop, because the passenger case makes its deliveries inside it.
    auto progressCount = passengers.ProgressChanged.Subscribe([&] { ++progress; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        c.notYet();
        c.check();
        EXPECT_FALSE(Owns(c.skin)) << "not met";
        c.met();
        c.check();
        EXPECT_TRUE(Owns(c.skin)) << "met";
        // Ownership alone could not show a repeated unlock, as it stays true either way. The event
        // count is therefore taken after the first unlock and compared after one more check.
        const int before = unlocks;
        c.check();  // owned already: no second unlock, no new not-seen mark
        EXPECT_EQ(unlocks, before);
    }
    // The passenger case delivers twice, once below the threshold and once to reach it, hence at
    // least two reports.
    EXPECT_GE(progress, 2) << "every delivery reports the passenger progress";
    EXPECT_TRUE(Get<SkinNotificationSystem>().IsNotSeen(TrainId::Capybara));
}

TEST_F(Skins, ThePlaceBeingPlayedGivesTheSkinsOfEveryLocationUpToItAndTheFlagOffWearsItsOwn) {
    StartGame();
    auto& rule = Get<LocationSkinUnlockSystem>();
    // Mountains stands third in the order of locations: the skins L1 to L3 are granted in one
    // call, and L4 stays locked.
    rule.CheckIfCanUnlock(Data::LocationID::Mountains);
    for (auto [id, owned] : std::initializer_list<std::pair<TrainId, bool>>{
             {TrainId::L1, true}, {TrainId::L2, true}, {TrainId::L3, true}, {TrainId::L4, false}})
        EXPECT_EQ(Owns(id), owned) << Engine::EnumName(id);
    EXPECT_EQ(Service().Equipped(), TrainId::L1) << "the player's choice stays while the flag is on";
    // The flag is static and outlives the scene, so it is set back at the end of the test. The
    // check in between is an EXPECT, which lets the test run on to that reset even when it fails.
    Services::RemoteConfig::RemoteConfigService::TrainSkins = false;
    // The skins of this place are owned already, so the second call shows the other effect of the
    // rule: with the flag off it equips the skin of the place itself.
    rule.CheckIfCanUnlock(Data::LocationID::Mountains);
    EXPECT_EQ(Service().Equipped(), TrainId::L3);
    Services::RemoteConfig::RemoteConfigService::TrainSkins = true;
}

TEST_F(Skins, PaidUnlocksGrantOnlyWhenPaidAndOneAtATime) {
    StartGame();
    auto& gems = Get<Services::Economy::CurrencyService>();
    // Gems: too few opens the not-enough-gems window and unlocks nothing; enough takes the price.
    const int32_t price = Item(TrainId::Steampunk).UnlockCondition.As<Data::Configs::HardCurrencyCondition>()->GemsPrice;
    // Adds the difference, which may be negative, to land one gem short whatever the balance was.
    // With a price of 50 and 200 gems it would add -151 and leave 49.
    gems.AddGems(price - 1 - gems.Gems());
    EXPECT_FALSE(Unlock(TrainId::Steampunk));
    EXPECT_FALSE(Owns(TrainId::Steampunk));
    // This makes the balance exactly the price, so the next press shows that an equal amount is
    // enough, and the zero balance after it shows that the price was taken once and in full.
    gems.AddGems(1);
    EXPECT_TRUE(Unlock(TrainId::Steampunk));
    EXPECT_TRUE(Owns(TrainId::Steampunk));
    EXPECT_EQ(gems.Gems(), 0);
    EXPECT_FALSE(Unlock(TrainId::Steampunk)) << "owned already";

    // The store: a declined or forged payment unlocks nothing; a paid one once its receipt checked out.
    Engine::StoreSdk::Configure().FailNextPurchase = "PaymentDeclined";
    // The failure set above is used up by this press, which is why the same skin can be bought
    // further down without clearing anything. The forged receipt works the same way for Rocket.
    EXPECT_FALSE(Unlock(TrainId::HiTech));
    Engine::StoreSdk::Configure().ForgeNextReceipt = true;
    EXPECT_FALSE(Unlock(TrainId::Rocket));
    EXPECT_FALSE(Owns(TrainId::Rocket));
    EXPECT_FALSE(Owns(TrainId::HiTech));
    EXPECT_TRUE(Unlock(TrainId::HiTech));
    EXPECT_TRUE(Owns(TrainId::HiTech));

    // While one purchase waits for the store sheet, every other press answers at once with no effect.
    Engine::StoreSdk::Configure().HoldNextPurchase = true;
    // The Unlock helper would wait for an answer that a held purchase does not give, so this one
    // is started by hand and left pending.
    auto held = std::make_shared<std::optional<bool>>();
    [](SkinUnlockSystem& system, const TrainItemConfig& item, std::shared_ptr<std::optional<bool>> out) -> Engine::Task<void> {
        *out = co_await system.TryUnlock(item);
    }(Get<SkinUnlockSystem>(), Item(TrainId::Dragon), held).Forget();
    // Gives the purchase a few frames to reach the store and stop there before the busy state is
    // read.
    Frames(0.2f);
    EXPECT_TRUE(Get<SkinUnlockSystem>().IsBusy());
    EXPECT_FALSE(Unlock(TrainId::Rocket));
    // From here the held purchase can finish. The later checks mean nothing if there was no
    // purchase to release, so a failure stops the test.
    ASSERT_TRUE(Engine::StoreSdk::ReleaseHeld(true));
    ASSERT_TRUE(FramesUntil([&] { return held->has_value(); }));
    EXPECT_TRUE(held->value_or(false));
    EXPECT_TRUE(Owns(TrainId::Dragon));
    // The press made during the wait was dropped, not queued: Rocket is still locked after the
    // held purchase has ended.
    EXPECT_FALSE(Owns(TrainId::Rocket));

    // The no-ads pass skin opens the pass offer and waits for the feature.
    EXPECT_FALSE(Unlock(TrainId::Royal));
    EXPECT_FALSE(Owns(TrainId::Royal));
    // With "skip_ads" a rewarded-ads skin comes on the first press, without an ad.
    Get<Services::Economy::PlayerFeatures>().Unlock(Services::Economy::PlayerFeatures::FeatureType::SkipAds);
    EXPECT_TRUE(Unlock(TrainId::Ocean));
    // No ad was counted towards the skin, so it came from the feature and not from watching.
    EXPECT_EQ(Get<RewardedAdsSkinUnlockSystem>().GetWatched(TrainId::Ocean), 0);
}

TEST_F(Skins, TheStoresReportOfOrdersRestoresOnlyStoreSkins) {
    StartGame();
    auto& store = Get<Services::Economy::IAPService>();
    // Neither product of this first report belongs to a skin, so nothing may be granted. The
    // second report swaps one of them for train_pack_2, which gives Dragon and no other store
    // skin.
    store.LoadAllPurchases(Engine::OrderedSet<std::string>{"gems_pack_1", "no_ads"});
    for (auto id : {TrainId::HiTech, TrainId::Dragon, TrainId::Rocket}) EXPECT_FALSE(Owns(id));
    store.LoadAllPurchases(Engine::OrderedSet<std::string>{"gems_pack_1", "train_pack_2"});
    EXPECT_TRUE(Owns(TrainId::Dragon));
    EXPECT_FALSE(Owns(TrainId::HiTech));
    EXPECT_FALSE(Owns(TrainId::Rocket));
}

TEST_F(Skins, EquippingReskinsTheRunningTrainAndLaysTheBonusOverTheIncome) {
    StartGame();
    auto& train = Get<Gameplay::Train::TrainController>();
    auto& modifiers = Get<Systems::Train::TrainStatsModifierSystem>();
    // The later checks are about a change of skin, so the train has to start in a different one.
    ASSERT_EQ(train.Head().SkinId(), TrainId::L1);
    // Measured before the bonus skin is worn. It must come back as 7, which ties the later 8 to
    // the skin alone.
    const int32_t plain = modifiers.GetModifiedAllIncome(7);
    // Gold: +10 % income, +5 % speed; 7 coins become floor(7.7 + 0.5) = 8.
    Service().Unlock(TrainId::Gold);
    int changes = 0;
    // Subscribed after the unlock and before the equip, so the count covers equipping only.
    auto changed = modifiers.ModifiersChanged.Subscribe([&] { ++changes; });
    Get<SkinEquipSystem>().Equip(TrainId::Gold);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(train.Head().SkinId(), TrainId::Gold);
    // The id on the head wagon and the skin held by its view are separate values, so both are
    // checked.
    auto* view = train.Head().GetComponent<Gameplay::Train::WagonView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Skin(), nullptr);
    EXPECT_EQ(view->Skin()->TrainSkinId, TrainId::Gold);
    EXPECT_EQ(plain, 7);
    EXPECT_EQ(modifiers.GetModifiedAllIncome(7), 8);
    // A whole result is not pushed up by the rounding: floor(110 + 0.5) is still 110.
    EXPECT_EQ(modifiers.GetModifiedAllIncome(100), 110);
    // The same skin again changes nothing.
    Get<SkinEquipSystem>().Equip(TrainId::Gold);
    EXPECT_EQ(changes, 1);
}

TEST_F(Skins, TheSkinStateIsSavedAndComesBackAfterARestart) {
    StartGame();
    Service().Unlock(TrainId::Gold);
    Get<SkinEquipSystem>().Equip(TrainId::Gold);
    Get<Services::SaveLoad::SaveLoadManager>().ForceSave();
    const auto saved = Stored([](const auto& d) { return d.contains("EquippedSkin") && d["EquippedSkin"] == "Gold"; });
    EXPECT_EQ(saved["EquippedSkin"], "Gold");
    // L1 is owned from the start of a new game, with no unlock call, and comes first in the list.
    EXPECT_EQ(saved["Skins"], Engine::Json::Value::parse(R"(["L1","Gold"])"));
    // Gold is already equipped at this point and still listed as not seen: equipping does not
    // clear the mark, MarkSeen does.
    EXPECT_EQ(saved["NotSeenSkins"], Engine::Json::Value::parse(R"(["Gold"])"));

    Engine::SceneLoader::UnloadAll();
    // A frame of zero length runs between the unloading and the new start without moving game
    // time.
    Engine::FrameLoop::RunFrame(0.0f);
    StartGame();
    EXPECT_EQ(Service().Equipped(), TrainId::Gold);
    EXPECT_EQ(Get<Gameplay::Train::TrainController>().Head().SkinId(), TrainId::Gold);
    EXPECT_TRUE(Get<SkinNotificationSystem>().IsNotSeen(TrainId::Gold));
    Get<SkinNotificationSystem>().MarkSeen(TrainId::Gold);
    // Gold carried the only mark, so clearing it leaves none. The starting skin L1 does not count
    // as new.
    EXPECT_FALSE(Get<SkinNotificationSystem>().HasAny());
}

TEST_F(Skins, ALookUpWithoutAnEntryFallsBackToTheDefaultSkin) {
    StartGame();
    // Has to exist before the look-ups below, since it is asked at the end for the line they log.
    Engine::LogCapture log;
    auto& state = Get<Data::GameStateData>();
    for (const char* stored : {"NoSuchSkin", "Rocket"}) {  // not a name / not owned
        // Written straight into the state, past the equip system and its checks, as a damaged save
        // could hold it. The next call already answers for the new text, so no earlier answer is
        // reused.
        state.EquippedSkin = stored;
        EXPECT_EQ(Service().Equipped(), TrainId::L1) << stored;
    }
    // Unlike a plain catalogue look-up, this one replaces a missing entry with that of L1 and logs
    // the id that was asked for.
    const auto* item = Service().GetItem(TrainId::L18);  // no catalogue entry
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->TrainId, TrainId::L1);
    EXPECT_TRUE(log.Contains("[SkinService] No skin L18"));
}
