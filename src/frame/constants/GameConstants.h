#pragma once
// Fixed names and tables shared across the game: scene and preference names, animator states,
// store product ids, rich-text tags, free-use keys, analytics vocabulary and the save version.
// The ad unit identifiers themselves are not here: they are settings of the build
// (assets/config/services.json); the Ads group names where each one is set.
#include "frame/constants/QuestPassengerType.h"
#include "frame/types/ResourceType.h"
#include "platform/data/Record.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Game::Runtime::Data {

struct GameConstants {
    // The saved document's version after every migration.
    static constexpr int32_t GAME_VERSION = 6;

    struct Scene {
        static constexpr std::string_view GAME = "Game";
    };

    struct Tutor {
        // Reset to 0 at every boot; the map overview sets it to 1 once its hint has shown.
        static constexpr std::string_view OVERVIEW_TUTOR = "OverviewMapTutor";
    };

    struct Animation {
        static constexpr std::string_view IDLE = "IDLE";
        static constexpr std::string_view WAIT = "WAIT";
        static constexpr std::string_view MOVE = "MOVE";
    };

    struct Ads {
        // The mediation SDK's own key; nothing reads it.
        static constexpr std::string_view APP_KEY = "app_key_placeholder";
        // The four ad units of the mediation SDK, by the names of their settings under "Ads": each
        // setting holds sixteen lower-case hexadecimal digits.
        static constexpr std::string_view InterstitialADUnit = "InterstitialNormal";
        static constexpr std::string_view RewardADUnit = "RewardedNormal";
        static constexpr std::string_view InterstitialADUnitHighEcpm = "InterstitialHigh";
        static constexpr std::string_view RewardADUnitHighEcpm = "RewardedHigh";
    };

    struct Purchases {
        static constexpr std::string_view NO_ADS = "no_ads";
        static constexpr std::string_view NO_ADS_PASS = "no_ads_pass";
        static constexpr std::string_view NO_ADS_PASS_DISCOUNT_10 = "no_ads_pass_discount_10";
        static constexpr std::string_view NO_ADS_PASS_DISCOUNT_50 = "no_ads_pass_discount_50";
        static constexpr std::string_view UNLIM_CAPACITY = "unlim_capacity";
        static constexpr std::string_view NO_ADS_DISCOUNT_20 = "no_ads_discount_20";
        static constexpr std::string_view NO_ADS_BUNDLE = "no_ads_bundle";
        static constexpr std::string_view NO_ADS_BUNDLE_DISCOUNT_20 = "no_ads_bundle_discount_20";
        static constexpr std::string_view NO_ADS_BUNDLE_DISCOUNT_50 = "no_ads_bundle_discount_50";
        static constexpr std::string_view GEM_PACK_1 = "gems_pack_1";
        static constexpr std::string_view GEM_PACK_2 = "gems_pack_2";
        static constexpr std::string_view GEM_PACK_3 = "gems_pack_3";
        static constexpr std::string_view GEM_PACK_4 = "gems_pack_4";
        static constexpr std::string_view GEM_PACK_5 = "gems_pack_5";
        static constexpr std::string_view GEM_PACK_6 = "gems_pack_6";
        static constexpr std::string_view TrainSkin1 = "train_pack_1";
        static constexpr std::string_view TrainSkin2 = "train_pack_2";
        static constexpr std::string_view TrainSkin3 = "train_pack_3";
        // The same seven products under their App Store ids.
        static constexpr std::string_view NO_ADS_PASS_DISCOUNT_10_APPSTORE = "new_no_ads_pass_discount_10";
        static constexpr std::string_view NO_ADS_PASS_DISCOUNT_50_APPSTORE = "new_no_ads_pass_discount_50";
        static constexpr std::string_view UNLIM_CAPACITY_APPSTORE = "new_unlim_capacity";
        static constexpr std::string_view NO_ADS_DISCOUNT_20_APPSTORE = "new_no_ads_discount_20";
        static constexpr std::string_view NO_ADS_BUNDLE_APPSTORE = "new_no_ads_bundle";
        static constexpr std::string_view NO_ADS_BUNDLE_DISCOUNT_20_APPSTORE = "new_no_ads_bundle_discount_20";
        static constexpr std::string_view NO_ADS_BUNDLE_DISCOUNT_50_APPSTORE = "new_no_ads_bundle_discount_50";
    };

    // The store catalogue registers each product with one payout of this subtype (its name), quantity 1.
    enum class ProductSubtype : int32_t {
        noads = 0,
        noads_pass = 1,
        unlim_capacity = 2,
        no_ads_bundle = 3,
        gems_pack = 4,
        train_skin = 5,
    };

    struct SpecialUnits {
        // The resource a special quest passenger counts as; any other value counts as a passenger.
        static ResourceType AsResource(QuestPassengerType type);
    };

    struct Icons {
        static constexpr std::string_view Coin = "<sprite=0>";
        static constexpr std::string_view Timer = "<sprite=2>";
        static constexpr std::string_view Ad = "<sprite=5>";
        static constexpr std::string_view Gems = "<sprite=10>";
        static constexpr std::string_view ArrowUpBlue = "<sprite=11>";
        static constexpr std::string_view Location = "<sprite=12>";
        static constexpr std::string_view LightTimer = "<sprite=13>";
        static constexpr std::string_view Ticket = "<sprite=14>";
        static constexpr std::string_view Cup = "<sprite=15>";
    };

    struct Colors {
        static constexpr std::string_view Black = "<color=#404264>";
        static constexpr std::string_view Green = "<color=#31E144>";
        static constexpr std::string_view White = "<color=#FFFFFF>";
        static constexpr std::string_view BlueLeaderboard = "<color=#117EC2>";
        static constexpr std::string_view Yellow = "<color=#F6FF88>";
        static constexpr std::string_view End = "</color>";
    };

    struct FreeUses {
        static constexpr std::string_view UpgradePolice = "upgrade_police";
        static constexpr std::string_view UpgradeHospital = "upgrade_hospital";
        static constexpr std::string_view UpgradeAirport = "upgrade_airport";
        static constexpr std::string_view Booster = "booster";
        static constexpr std::string_view AllIncome = "all_income";
        static constexpr std::array<std::string_view, 5> All = {UpgradePolice, UpgradeHospital, UpgradeAirport,
                                                                Booster, AllIncome};
    };

    // Vocabulary of the gem analytics events.
    struct HardGems {
        struct GetSpent {
            static constexpr std::string_view Get = "get";
            static constexpr std::string_view Spent = "spent";
        };
        struct Action {
            static constexpr std::string_view Shop = "shop";
            static constexpr std::string_view StationUpgrade = "station_upgrade";
            static constexpr std::string_view TrainUpgrade = "train_upgrade";
            static constexpr std::string_view LevelUpgrade = "level_upgrade";
            static constexpr std::string_view Boosters = "boosters";
            static constexpr std::string_view MoneyBonus = "money_bonus";
            static constexpr std::string_view LevelUpLocation = "levelup_location";
            static constexpr std::string_view LevelUpLine = "levelup_line";
            static constexpr std::string_view OfflineEarnings = "offline_earnings";
            static constexpr std::string_view EventQuest = "event_quest";
            static constexpr std::string_view Nitro = "nitro";
            static constexpr std::string_view TrainSkin = "train_skin";
            static constexpr std::string_view TimeWarp = "time_warp";
            static constexpr std::string_view Leaderboard = "leaderboard_event";
        };
        struct Name {
            static constexpr std::string_view Simple = "simple";
            static constexpr std::string_view Ad = "ad";
            static constexpr std::string_view Hard = "hard";
            static constexpr std::string_view Exit = "exit";
            static constexpr std::string_view Milestone = "milestones_";
            static constexpr std::string_view LeaderboardCompleted = "leaderboard_complete";
        };
    };

    // Vocabulary of the skin analytics events.
    struct Skin {
        static constexpr std::string_view Unlock = "unlock";
        static constexpr std::string_view On = "on";
        static constexpr std::string_view Off = "off";
    };
};

RAILTRIP_ENUM_NAMES(GameConstants::ProductSubtype, noads, noads_pass, unlim_capacity, no_ads_bundle, gems_pack,
                    train_skin)

}  // namespace Game::Runtime::Data
