#pragma once
// A leaderboard reward: exactly one of six kinds, or nothing (an empty slot of the data).
// In the designer data a reward is an object with one member named after its kind:
//   {"GemsReward": {"Amount": 20}}   {"ResourcePackReward": {"Tier": "Pack2", "Count": 1}}
#include "frame/config/ConfigRecord.h"

#include <string_view>
#include <variant>

namespace Game::Runtime::Data::Configs {

enum class ResourcePackTier : int32_t { Pack1 = 0, Pack2 = 1, Pack3 = 2 };
RAILTRIP_ENUM_NAMES(ResourcePackTier, Pack1, Pack2, Pack3)

enum class MultiplierRewardType : int32_t { X2 = 0, X3 = 1 };
RAILTRIP_ENUM_NAMES(MultiplierRewardType, X2, X3)

struct GemsReward {
    int32_t Amount = 0;
    bool operator==(const GemsReward&) const = default;
    RAILTRIP_FIELDS(GemsReward, Amount)
};

// Coins worth the event soft reward of the coefficient at the moment they are shown or paid.
struct SoftReward {
    int32_t Coefficient = 1;
    bool operator==(const SoftReward&) const = default;
    RAILTRIP_FIELDS(SoftReward, Coefficient)
};

struct ResourcePackReward {
    ResourcePackTier Tier = ResourcePackTier::Pack1;
    int32_t Count = 1;
    bool operator==(const ResourcePackReward&) const = default;
    RAILTRIP_FIELDS(ResourcePackReward, Tier, Count)
};

// Minutes of the event's score booster.
struct BoosterReward {
    int32_t DurationMinutes = 0;
    bool operator==(const BoosterReward&) const = default;
    RAILTRIP_FIELDS(BoosterReward, DurationMinutes)
};

// A timed x2 or x3 profit booster.
struct MultiplierReward {
    MultiplierRewardType Type = MultiplierRewardType::X2;
    int32_t DurationMinutes = 0;
    bool operator==(const MultiplierReward&) const = default;
    RAILTRIP_FIELDS(MultiplierReward, Type, DurationMinutes)
};

// The skin, or coins of the coefficient when the player owns it already.
struct TrainSkinReward {
    int32_t Id = 0;
    int32_t SoftCoefficientIfUnlocked = 1;
    bool operator==(const TrainSkinReward&) const = default;
    RAILTRIP_FIELDS(TrainSkinReward, Id, SoftCoefficientIfUnlocked)
};

struct EventReward {
    using Kind = std::variant<std::monostate, GemsReward, SoftReward, ResourcePackReward, BoosterReward,
                              MultiplierReward, TrainSkinReward>;
    Kind Value;

    EventReward() = default;
    template <class R>
        requires(!std::is_same_v<std::remove_cvref_t<R>, EventReward>)
    EventReward(R reward) : Value(std::move(reward)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(Value); }
    template <class R>
    const R* As() const {
        return std::get_if<R>(&Value);
    }
    // The kind's record name ("GemsReward"), "None" for an empty slot.
    std::string_view KindName() const;

    bool operator==(const EventReward&) const = default;
};

}  // namespace Game::Runtime::Data::Configs

template <>
struct Engine::Json::Adapter<Game::Runtime::Data::Configs::EventReward> {
    static Value ToJson(const Game::Runtime::Data::Configs::EventReward& value);
    // An unknown kind, or more than one, leaves the slot empty with one warning.
    static void Populate(Game::Runtime::Data::Configs::EventReward& target, const Value& json,
                         const ReadOptions& options);
};
