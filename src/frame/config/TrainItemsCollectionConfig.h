#pragma once
// The train skin catalogue: every skin with its picture, plate, the way it is obtained and the
// percentage bonuses it gives while equipped. Ownership and equipping live in the save.
//
// In the designer data an unlock condition is an object with one member named after its kind:
//   {"LocationUnlockCondition": {"LocationID": "Desert"}}   {"HardCurrencyCondition": {"GemsPrice": 75}}
// and a bonus names its kind and percentage: {"Type": "IncomeCoins", "Percent": 10}.
#include "frame/config/ConfigRecord.h"
#include "frame/types/LeaderboardEventId.h"
#include "frame/types/LocationID.h"
#include "frame/types/TrainId.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game::Runtime::Data::Configs {

enum class SkinCategory : int32_t { Basic = 0, Premium = 1, Luxury = 2 };
RAILTRIP_ENUM_NAMES(SkinCategory, Basic, Premium, Luxury)

enum class SkinUnlockKind : int32_t {
    Default = 0, Location = 1, HardCurrency = 2, Iap = 3, NoAdsPass = 4, RewardedAds = 5, Achievement = 6,
    Leaderboard = 7,
};
RAILTRIP_ENUM_NAMES(SkinUnlockKind, Default, Location, HardCurrency, Iap, NoAdsPass, RewardedAds, Achievement,
                    Leaderboard)

enum class SkinIap : int32_t { TrainSkin1 = 0, TrainSkin2 = 1, TrainSkin3 = 2 };
RAILTRIP_ENUM_NAMES(SkinIap, TrainSkin1, TrainSkin2, TrainSkin3)

enum class SkinBonusType : int32_t { IncomeCoins = 0, TrainSpeed = 1, TrainCapacity = 2, UpgradeDiscount = 3, IncomeResources = 4 };
RAILTRIP_ENUM_NAMES(SkinBonusType, IncomeCoins, TrainSpeed, TrainCapacity, UpgradeDiscount, IncomeResources)

struct DefaultCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::Default;
    bool operator==(const DefaultCondition&) const = default;
    RAILTRIP_NO_FIELDS(DefaultCondition)
};
struct LocationUnlockCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::Location;
    Data::LocationID LocationID = Data::LocationID::Green;
    bool operator==(const LocationUnlockCondition&) const = default;
    RAILTRIP_FIELDS(LocationUnlockCondition, LocationID)
};
struct HardCurrencyCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::HardCurrency;
    int32_t GemsPrice = 75;
    bool operator==(const HardCurrencyCondition&) const = default;
    RAILTRIP_FIELDS(HardCurrencyCondition, GemsPrice)
};
struct IapCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::Iap;
    SkinIap _iap = SkinIap::TrainSkin1;
    // The entry of the store catalogue's skin list ("train_pack_1" to "train_pack_3").
    size_t PurchaseIndex() const { return static_cast<size_t>(_iap); }
    bool operator==(const IapCondition&) const = default;
    RAILTRIP_FIELDS(IapCondition, _iap)
};
struct NoAdsPassCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::NoAdsPass;
    bool operator==(const NoAdsPassCondition&) const = default;
    RAILTRIP_NO_FIELDS(NoAdsPassCondition)
};
struct RewardedAdsCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::RewardedAds;
    int32_t AdsCount = 3;
    bool operator==(const RewardedAdsCondition&) const = default;
    RAILTRIP_FIELDS(RewardedAdsCondition, AdsCount)
};
// The three achievement conditions share one kind; whoever must tell them apart tests the type.
struct LoginDaysCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::Achievement;
    int32_t Days = 10;
    bool operator==(const LoginDaysCondition&) const = default;
    RAILTRIP_FIELDS(LoginDaysCondition, Days)
};
struct PassengersTransportedCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::Achievement;
    int64_t Count = 1000000;
    bool operator==(const PassengersTransportedCondition&) const = default;
    RAILTRIP_FIELDS(PassengersTransportedCondition, Count)
};
struct LocationsUnlockedCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::Achievement;
    int32_t Count = 10;
    bool operator==(const LocationsUnlockedCondition&) const = default;
    RAILTRIP_FIELDS(LocationsUnlockedCondition, Count)
};
struct LeaderboardCondition {
    static constexpr SkinUnlockKind Kind = SkinUnlockKind::Leaderboard;
    SpriteRef SmallIcon;
    LeaderboardEventId EventId = LeaderboardEventId::FirstToTheStation;
    bool operator==(const LeaderboardCondition&) const = default;
    RAILTRIP_FIELDS(LeaderboardCondition, SmallIcon, EventId)
};

// How a skin is obtained; may be absent.
struct SkinUnlockCondition {
    using Value = std::variant<std::monostate, DefaultCondition, LocationUnlockCondition, HardCurrencyCondition,
                               IapCondition, NoAdsPassCondition, RewardedAdsCondition, LoginDaysCondition,
                               PassengersTransportedCondition, LocationsUnlockedCondition, LeaderboardCondition>;
    Value Condition;

    SkinUnlockCondition() = default;
    template <class C>
        requires(!std::is_same_v<std::remove_cvref_t<C>, SkinUnlockCondition>)
    SkinUnlockCondition(C condition) : Condition(std::move(condition)) {}

    bool IsAbsent() const { return std::holds_alternative<std::monostate>(Condition); }
    template <class C>
    const C* As() const {
        return std::get_if<C>(&Condition);
    }
    // The kind the depot shows; none when the condition is absent.
    std::optional<SkinUnlockKind> Kind() const;
    bool operator==(const SkinUnlockCondition&) const = default;
};

struct SkinBonus {
    SkinBonusType Type = SkinBonusType::IncomeCoins;
    float Percent = 0.0f;  // 10 means ten percent

    float Normalized() const { return Percent / 100.0f; }
    // The localisation key of the bonus kind's label ("income_bonus", ...).
    std::string_view DescriptionKey() const;
    bool operator==(const SkinBonus&) const = default;
    RAILTRIP_FIELDS(SkinBonus, Type, Percent)
};

struct TrainItemConfig {
    Data::TrainId TrainId = Data::TrainId::L1;
    SpriteRef Icon;
    SkinCategory Category = SkinCategory::Basic;
    SkinUnlockCondition UnlockCondition;
    std::vector<SkinBonus> Bonuses;

    bool HasBonuses() const { return !Bonuses.empty(); }
    // A location skin or the default skin; false without a condition.
    bool IsLocationSkin() const;
    // Sum of the percentages of that kind; 0 without any.
    float GetBonusPercent(SkinBonusType type) const;
    RAILTRIP_FIELDS(TrainItemConfig, TrainId, Icon, Category, UnlockCondition, Bonuses)
};

struct TrainItemsCollectionConfig {
    std::vector<TrainItemConfig> _items;
    Data::TrainId _defaultSkin = Data::TrainId::L1;

    const std::vector<TrainItemConfig>& Items() const { return _items; }
    Data::TrainId DefaultSkin() const { return _defaultSkin; }
    int32_t Count() const { return static_cast<int32_t>(_items.size()); }

    const TrainItemConfig* GetById(Data::TrainId id) const;
    // The first skin whose condition is reaching that location.
    const TrainItemConfig* GetByLocation(Data::LocationID location) const;
    // The skins whose condition is of type C, in catalogue order; walked afresh on every call.
    template <class C>
    std::vector<const TrainItemConfig*> GetByCondition() const {
        std::vector<const TrainItemConfig*> found;
        for (const auto& item : _items)
            if (item.UnlockCondition.As<C>()) found.push_back(&item);
        return found;
    }
    RAILTRIP_FIELDS(TrainItemsCollectionConfig, _items, _defaultSkin)
};

}  // namespace Game::Runtime::Data::Configs

template <>
struct Engine::Json::Adapter<Game::Runtime::Data::Configs::SkinUnlockCondition> {
    static Value ToJson(const Game::Runtime::Data::Configs::SkinUnlockCondition& value);
    // An unknown kind, or more than one, leaves the condition absent with one warning.
    static void Populate(Game::Runtime::Data::Configs::SkinUnlockCondition& target, const Value& json,
                         const ReadOptions& options);
};
