/*
 * Implements the lookups of the skin catalogue and the JSON form of unlock conditions. A condition
 * is a variant whose empty state means absent; Kind, ToJson and PopulateKind each treat that state
 * apart, because it has neither a kind nor a record name. The written and the read form match: one
 * object member named after the condition type. The catalogue lookups return pointers into the
 * item list, which stop being valid once that list is reallocated or destroyed.
 */
#include "frame/config/TrainItemsCollectionConfig.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Data::Configs {

std::optional<SkinUnlockKind> SkinUnlockCondition::Kind() const {
    return std::visit(
        [](const auto& condition) -> std::optional<SkinUnlockKind> {
            using C = std::decay_t<decltype(condition)>;
            // monostate has no Kind member, so this must be decided at compile time; a plain if
            // would not compile.
            if constexpr (std::is_same_v<C, std::monostate>)
                return std::nullopt;
            else
                return C::Kind;
        },
        Condition);
}

std::string_view SkinBonus::DescriptionKey() const {
    switch (Type) {
        case SkinBonusType::IncomeCoins: return "income_bonus";
        case SkinBonusType::TrainSpeed: return "train_speed";
        case SkinBonusType::TrainCapacity: return "train_capacity";
        case SkinBonusType::UpgradeDiscount: return "cheaper_train_upgrades";
        case SkinBonusType::IncomeResources: return "income_resources";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can point
    // out a newly added kind.
    return "";
}

bool TrainItemConfig::IsLocationSkin() const {
    return UnlockCondition.As<LocationUnlockCondition>() || UnlockCondition.As<DefaultCondition>();
}

// Entries of the same kind add up: 10 and 5 give 15, in percent and not as a fraction.
float TrainItemConfig::GetBonusPercent(SkinBonusType type) const {
    float sum = 0.0f;
    for (const auto& bonus : Bonuses)
        if (bonus.Type == type) sum += bonus.Percent;
    return sum;
}

const TrainItemConfig* TrainItemsCollectionConfig::GetById(Data::TrainId id) const {
    for (const auto& item : _items)
        if (item.TrainId == id) return &item;
    return nullptr;
}

const TrainItemConfig* TrainItemsCollectionConfig::GetByLocation(Data::LocationID location) const {
    for (const auto& item : _items)
        if (const auto* condition = item.UnlockCondition.As<LocationUnlockCondition>();
            condition && condition->LocationID == location)
            return &item;
    return nullptr;
}

}  // namespace Game::Runtime::Data::Configs

namespace Engine::Json {

using Game::Runtime::Data::Configs::SkinUnlockCondition;

namespace {
// Tries the alternatives one by one, starting at 1 because index 0 is monostate; a type added to
// the variant is picked up without a change here.
template <size_t I = 1>
bool PopulateKind(SkinUnlockCondition& target, const std::string& name, const Value& body, const ReadOptions& options) {
    if constexpr (I >= std::variant_size_v<SkinUnlockCondition::Value>) {
        return false;
    } else {
        using C = std::variant_alternative_t<I, SkinUnlockCondition::Value>;
        if (name == C::RecordName()) {
            // Starts from the type's defaults, such as GemsPrice 75, and not from what the target
            // held before.
            C condition;
            Engine::Json::Populate(condition, body, options);
            target.Condition = condition;
            return true;
        }
        return PopulateKind<I + 1>(target, name, body, options);
    }
}
}  // namespace

Value Adapter<SkinUnlockCondition>::ToJson(const SkinUnlockCondition& value) {
    return std::visit(
        [](const auto& condition) -> Value {
            using C = std::decay_t<decltype(condition)>;
            if constexpr (std::is_same_v<C, std::monostate>) {
                return Value(nullptr);
            } else {
                Value out = Value::object();
                out[std::string(C::RecordName())] = Engine::Json::ToJson(condition);
                return out;
            }
        },
        value.Condition);
}

void Adapter<SkinUnlockCondition>::Populate(SkinUnlockCondition& target, const Value& json, const ReadOptions& options) {
    // Cleared first, so each early return and an unknown kind leave the condition absent; null is
    // accepted without a warning.
    target.Condition = std::monostate{};
    if (json.is_null()) return;
    if (!json.is_object() || json.size() != 1) {
        Engine::Log::Warning("[TrainItemsCollectionConfig] {}: a condition is an object with one kind, not {}",
                             options.Source, Dump(json));
        return;
    }
    const auto it = json.begin();
    if (!PopulateKind(target, it.key(), it.value(), options))
        Engine::Log::Warning("[TrainItemsCollectionConfig] {}: unknown unlock condition '{}'", options.Source, it.key());
}

}  // namespace Engine::Json
