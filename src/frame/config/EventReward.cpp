/*
 * Converts a reward to and from JSON and names its kind. Everything works from the variant's list
 * of types and each record's RecordName, so the key that is written is the same one that reading
 * looks for. An empty slot is written as null and read back as empty.
 */
#include "frame/config/EventReward.h"

#include "platform/core/Log.h"

namespace Game::Runtime::Data::Configs {

std::string_view EventReward::KindName() const {
    return std::visit(
        [](const auto& reward) -> std::string_view {
            using R = std::decay_t<decltype(reward)>;
            // monostate has no RecordName, so this must be if constexpr: with a plain if the other
            // branch would fail to compile for it.
            if constexpr (std::is_same_v<R, std::monostate>)
                return "None";
            else
                return R::RecordName();
        },
        Value);
}

}  // namespace Game::Runtime::Data::Configs

namespace Engine::Json {

using Game::Runtime::Data::Configs::EventReward;

namespace {
// Tries the variant's types one after another by recursion, starting at 1 because index 0 is the
// empty state. For "SoftReward", index 1 is GemsReward and doesn't match, then index 2 does. False
// means that no kind has the name.
template <size_t I = 1>
bool PopulateKind(EventReward& target, const std::string& name, const Value& body, const ReadOptions& options) {
    // Ends the recursion at compile time; variant_alternative_t with an index past the last type
    // would not compile.
    if constexpr (I >= std::variant_size_v<EventReward::Kind>) {
        return false;
    } else {
        using R = std::variant_alternative_t<I, EventReward::Kind>;
        if (name == R::RecordName()) {
            // A fresh record is filled and then assigned, so no value of an earlier reward carries
            // over.
            R reward;
            Engine::Json::Populate(reward, body, options);
            target.Value = reward;
            return true;
        }
        return PopulateKind<I + 1>(target, name, body, options);
    }
}
}  // namespace

Value Adapter<EventReward>::ToJson(const EventReward& value) {
    return std::visit(
        [](const auto& reward) -> Value {
            using R = std::decay_t<decltype(reward)>;
            if constexpr (std::is_same_v<R, std::monostate>) {
                return Value(nullptr);
            } else {
                Value out = Value::object();
                out[std::string(R::RecordName())] = Engine::Json::ToJson(reward);
                return out;
            }
        },
        value.Value);
}

void Adapter<EventReward>::Populate(EventReward& target, const Value& json, const ReadOptions& options) {
    // Clearing first means that every early return below, and an unknown kind too, leaves the slot
    // empty instead of keeping the old reward.
    target.Value = std::monostate{};
    // Null is how ToJson writes an empty slot, so it passes without a warning.
    if (json.is_null()) return;
    if (!json.is_object() || json.size() != 1) {
        Engine::Log::Warning("[EventReward] {}: a reward is an object with one kind, not {}", options.Source,
                             Dump(json));
        return;
    }
    const auto it = json.begin();
    if (!PopulateKind(target, it.key(), it.value(), options))
        Engine::Log::Warning("[EventReward] {}: unknown reward kind '{}'", options.Source, it.key());
}

}  // namespace Engine::Json
