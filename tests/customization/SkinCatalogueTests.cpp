// The skin catalogue's look-ups and its designer data: one skin per location, the store, gem, ad,
// pass, achievement and leaderboard skins, and the leaderboard's skin rewards pointing at them.
#include "frame/config/MainConfigLoader.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Data::Configs;

namespace {

// Builds an entry with just the fields the look-ups read. The condition and the bonuses are taken
// by value and moved in, so a caller can pass temporaries.
TrainItemConfig Item(TrainId id, SkinUnlockCondition condition, std::vector<SkinBonus> bonuses = {}) {
    TrainItemConfig item;
    item.TrainId = id;
    item.UnlockCondition = std::move(condition);
    item.Bonuses = std::move(bonuses);
    return item;
}

}  // namespace

TEST(SkinCatalogue, LookUpsWalkTheCatalogueInOrder) {
    TrainItemsCollectionConfig catalogue;
    // The list is filled directly, without a config file, and its order matters: L2 stands before
    // L3 for the same location, and later checks reach entries by index.
    catalogue._items = {
        Item(TrainId::L1, DefaultCondition{}),
        Item(TrainId::L2, LocationUnlockCondition{LocationID::Desert},
             {{SkinBonusType::IncomeCoins, 10.0f}, {SkinBonusType::IncomeCoins, 5.0f}, {SkinBonusType::TrainSpeed, 3.0f}}),
        Item(TrainId::L3, LocationUnlockCondition{LocationID::Desert}),
        Item(TrainId::Knitted, LoginDaysCondition{}),
        Item(TrainId::Capybara, PassengersTransportedCondition{}),
        Item(TrainId::Crystal, LocationsUnlockedCondition{}),
        Item(TrainId::Mono, {}),
    };
    // Bonuses of one kind add up, 10 + 5 = 15, and the train speed bonus of 3 stays out. A kind
    // the skin lacks gives 0.
    EXPECT_FLOAT_EQ(catalogue._items[1].GetBonusPercent(SkinBonusType::IncomeCoins), 15.0f);
    EXPECT_FLOAT_EQ(catalogue._items[1].GetBonusPercent(SkinBonusType::UpgradeDiscount), 0.0f);
    EXPECT_FALSE(catalogue._items[0].HasBonuses());
    // The default skin's condition is no location; the first of two skins for one location wins.
    EXPECT_EQ(catalogue.GetByLocation(LocationID::Green), nullptr);
    ASSERT_NE(catalogue.GetByLocation(LocationID::Desert), nullptr);
    EXPECT_EQ(catalogue.GetByLocation(LocationID::Desert)->TrainId, TrainId::L2);
    // Three conditions share the achievement kind; the look-up by class tells them apart.
    const auto logins = catalogue.GetByCondition<LoginDaysCondition>();
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]->TrainId, TrainId::Knitted);
    EXPECT_EQ(catalogue._items[4].UnlockCondition.Kind(), SkinUnlockKind::Achievement);
    // No condition: no kind and no location skin.
    EXPECT_FALSE(catalogue._items[6].UnlockCondition.Kind().has_value());
    EXPECT_FALSE(catalogue._items[6].IsLocationSkin());
    // The default skin counts as a location skin even though GetByLocation does not find it, so
    // the two answers must not be used in place of each other.
    EXPECT_TRUE(catalogue._items[0].IsLocationSkin());
    EXPECT_EQ(catalogue.GetById(TrainId::Rocket), nullptr);
}

TEST(SkinCatalogue, AConditionOfAnUnknownKindIsLeftAbsentWithAWarning) {
    // The capture has to exist before the JSON is read, or the warning would be missed.
    Engine::LogCapture log;
    SkinUnlockCondition condition;
    // The single key of the object names the kind of condition and its value holds the fields. An
    // unknown key does not throw; it leaves the condition absent.
    Engine::Json::Populate(condition, Engine::Json::Value::parse(R"({"ByMagic": {}})"));
    EXPECT_TRUE(condition.IsAbsent());
    EXPECT_TRUE(log.Contains("unknown unlock condition"));
    // The same object is filled again, which shows that a failed read does not spoil it for a
    // later one.
    Engine::Json::Populate(condition, Engine::Json::Value::parse(R"({"RewardedAdsCondition": {"AdsCount": 4}})"));
    ASSERT_NE(condition.As<RewardedAdsCondition>(), nullptr);
    EXPECT_EQ(condition.As<RewardedAdsCondition>()->AdsCount, 4);
    // Writing gives back the same form, with the kind as the key, so a saved condition can be read
    // again.
    EXPECT_EQ(Engine::Json::ToJson(condition), Engine::Json::Value::parse(R"({"RewardedAdsCondition": {"AdsCount": 4}})"));
}

TEST(SkinCatalogue, TheDesignerDataHasEveryKindOfSkin) {
    // Unlike the tests above, this reads the real assets, so a mistake in the data fails here as
    // well as one in the code.
    auto loaded = MainConfigLoader::LoadFromAssets();
    ASSERT_TRUE(loaded) << loaded.Error;
    const auto& catalogue = loaded.Config->TrainItemsCollectionConfig;
    const auto& ui = loaded.Config->SkinUiConfig;
    std::set<TrainId> ids;
    for (const auto& item : catalogue.Items()) {
        // insert reports false in second when the id is already there, which is how a skin listed
        // twice is caught.
        EXPECT_TRUE(ids.insert(item.TrainId).second) << "twice: " << Engine::EnumName(item.TrainId);
        EXPECT_FALSE(item.UnlockCondition.IsAbsent()) << Engine::EnumName(item.TrainId);
        EXPECT_FALSE(item.Icon.empty());
        // Each category and bonus used by a skin needs its picture in the UI config; a new one
        // added to the catalogue alone fails here.
        EXPECT_TRUE(ui.GetCategoryBg(item.Category).has_value());
        for (const auto& bonus : item.Bonuses) EXPECT_TRUE(ui.GetBonusIcon(bonus.Type).has_value());
    }
    ASSERT_NE(catalogue.GetById(catalogue.DefaultSkin()), nullptr);
    // Each map must have a skin that its location unlocks, so adding a map means adding a skin
    // too.
    for (const auto& map : loaded.Config->Level.Maps)
        EXPECT_NE(catalogue.GetByLocation(map.LocationID), nullptr) << Engine::EnumName(map.LocationID);
    std::set<int32_t> products;
    for (const auto* item : catalogue.GetByCondition<IapCondition>())
        products.insert(static_cast<int32_t>(item->UnlockCondition.As<IapCondition>()->PurchaseIndex()));
    // The set must match exactly: a missing product fails, and so does one beyond 0, 1 and 2. Two
    // skins sharing a product would go unnoticed, as a set merges them.
    EXPECT_EQ(products, (std::set<int32_t>{0, 1, 2}));
    EXPECT_FALSE(catalogue.GetByCondition<HardCurrencyCondition>().empty());
    EXPECT_FALSE(catalogue.GetByCondition<RewardedAdsCondition>().empty());
    EXPECT_FALSE(catalogue.GetByCondition<NoAdsPassCondition>().empty());
    EXPECT_FALSE(catalogue.GetByCondition<LoginDaysCondition>().empty());
    EXPECT_FALSE(catalogue.GetByCondition<PassengersTransportedCondition>().empty());
    EXPECT_FALSE(catalogue.GetByCondition<LocationsUnlockedCondition>().empty());

    // Every skin a leaderboard event gives is a leaderboard skin of that event, with its small icon.
    int skinRewards = 0;
    for (const auto& event : loaded.Config->LeaderboardEventCycleConfig._events)
        for (const auto& place : event.PlaceRewards)
            for (const auto& reward : place.Rewards)
                if (const auto* skin = reward.As<TrainSkinReward>()) {
                    // Counted so that the checks in this loop cannot pass by never running; the
                    // last line asks for at least one.
                    ++skinRewards;
                    // The reward stores the skin as a plain number, so nothing but this look-up
                    // shows that the number belongs to a skin in the catalogue.
                    const auto* item = catalogue.GetById(static_cast<TrainId>(skin->Id));
                    ASSERT_NE(item, nullptr) << skin->Id;
                    const auto* condition = item->UnlockCondition.As<LeaderboardCondition>();
                    ASSERT_NE(condition, nullptr) << skin->Id;
                    // A leaderboard condition alone is not enough: it must name the very event
                    // that gives the reward, or the skin would point to another one.
                    EXPECT_EQ(condition->EventId, event.EventId);
                    EXPECT_FALSE(condition->SmallIcon.empty());
                }
    EXPECT_GE(skinRewards, 1);
}
