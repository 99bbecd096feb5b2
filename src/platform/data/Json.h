#pragma once
// JSON writing and populating for records (RAILTRIP_FIELDS), named enums, containers and
// scalars. Floats are written as the shortest text that reads back to the same float, always
// with a decimal point. Populating keeps the values of members that the JSON leaves out.
#include "platform/core/Log.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/OrderedSet.h"
#include "platform/data/Record.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Json {

using Value = nlohmann::ordered_json;

struct ReadOptions {
    bool WarnUnknown = false;  // designer data: one warning per unknown field
    std::string Source;        // named in warnings ("config/main.json")
};

// Types outside this list get an adapter: specialise Adapter<T> with ToJson and Populate.
template <class T, class = void>
struct Adapter;

Value FloatValue(float f);

template <class T>
Value ToJson(const T& value);
template <class T>
void Populate(T& target, const Value& json, const ReadOptions& options = {});

namespace Detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class T>
struct IsSet<OrderedSet<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class K>
std::string KeyToString(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return EnumName(key);
    else
        return std::to_string(key);
}

template <class K>
std::optional<K> KeyFromString(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            if (auto named = ParseEnum<K>(text)) return named;
        }
        long long v = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
        return static_cast<K>(v);
    } else {
        K v{};
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
        return v;
    }
}

// A JSON number read into an integer: out-of-range values saturate instead of overflowing.
template <class T, class I>
    requires std::is_integral_v<I>
T SaturatingInteger(I value) {
    if (std::cmp_less(value, std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
    if (std::cmp_greater(value, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}
template <class T>
T SaturatingInteger(double value) {
    if (std::isnan(value)) return T{};
    if (value <= static_cast<double>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

void WarnUnknown(const ReadOptions& options, std::string_view record, std::string_view field);
void WarnType(const ReadOptions& options, std::string_view field, std::string_view expected);
}  // namespace Detail

template <class T>
Value ToJson(const T& value) {
    if constexpr (Record<T>) {
        Value out = Value::object();
        value.VisitFields([&](std::string_view name, const auto& field) { out[std::string(name)] = ToJson(field); });
        return out;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatValue(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (Detail::IsOptional<T>::value) {
        return value ? ToJson(*value) : Value(nullptr);
    } else if constexpr (Detail::IsUniquePtr<T>::value) {
        return value ? ToJson(*value) : Value(nullptr);
    } else if constexpr (Detail::IsVector<T>::value || Detail::IsSet<T>::value) {
        Value out = Value::array();
        for (const auto& item : value) out.push_back(ToJson(item));
        return out;
    } else if constexpr (Detail::IsMap<T>::value) {
        Value out = Value::object();
        for (const auto& [k, v] : value) out[Detail::KeyToString(k)] = ToJson(v);
        return out;
    } else {
        return Adapter<T>::ToJson(value);
    }
}

template <class T>
void Populate(T& target, const Value& json, const ReadOptions& options) {
    if constexpr (Record<T>) {
        if (!json.is_object()) {
            if (!json.is_null()) Detail::WarnType(options, T::RecordName(), "an object");
            return;
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool known = false;
            target.VisitFields([&](std::string_view name, auto& field) {
                if (!known && name == it.key()) {
                    known = true;
                    Populate(field, it.value(), options);
                }
            });
            if (!known && options.WarnUnknown) Detail::WarnUnknown(options, T::RecordName(), it.key());
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean())
            target = json.get<bool>();
        else if (json.is_number())
            target = json.get<double>() != 0.0;
        else if (!json.is_null())
            Detail::WarnType(options, "", "a boolean");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number())
            target = static_cast<T>(json.get<double>());
        else if (!json.is_null())
            Detail::WarnType(options, "", "a number");
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned())
            target = Detail::SaturatingInteger<T>(json.get<uint64_t>());
        else if (json.is_number_integer())
            target = Detail::SaturatingInteger<T>(json.get<int64_t>());
        else if (json.is_number())
            target = Detail::SaturatingInteger<T>(json.get<double>());
        else if (!json.is_null())
            Detail::WarnType(options, "", "an integer");
    } else if constexpr (std::is_enum_v<T>) {
        if (json.is_number()) {
            target = static_cast<T>(json.get<int64_t>());
        } else if (json.is_string()) {
            if (auto parsed = Detail::KeyFromString<T>(json.get<std::string>()))
                target = *parsed;
            else
                Detail::WarnType(options, json.get<std::string>(), "an enumeration name");
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string())
            target = json.get<std::string>();
        else if (json.is_null())
            target.clear();
        else
            Detail::WarnType(options, "", "a string");
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (json.is_null()) {
            target.reset();
        } else {
            if (!target) target.emplace(typename T::value_type{});
            Populate(*target, json, options);
        }
    } else if constexpr (Detail::IsUniquePtr<T>::value) {
        if (json.is_null()) {
            target.reset();
        } else {
            if (!target) target = std::make_unique<typename T::element_type>();
            Populate(*target, json, options);
        }
    } else if constexpr (Detail::IsVector<T>::value) {
        if (!json.is_array()) {
            if (json.is_null()) target.clear();
            else Detail::WarnType(options, "", "an array");
            return;
        }
        T fresh;
        fresh.reserve(json.size());
        for (const auto& item : json) {
            fresh.emplace_back();
            Populate(fresh.back(), item, options);
        }
        target = std::move(fresh);
    } else if constexpr (Detail::IsSet<T>::value) {
        if (!json.is_array()) {
            if (json.is_null()) target.clear();
            else Detail::WarnType(options, "", "an array");
            return;
        }
        T fresh;
        for (const auto& item : json) {
            typename T::value_type value{};
            Populate(value, item, options);
            fresh.insert(std::move(value));
        }
        target = std::move(fresh);
    } else if constexpr (Detail::IsMap<T>::value) {
        using K = typename T::value_type::first_type;
        using KeyType = std::remove_const_t<K>;
        if (!json.is_object()) {
            if (json.is_null()) target.clear();
            else Detail::WarnType(options, "", "an object");
            return;
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto key = Detail::KeyFromString<KeyType>(it.key());
            if (!key) {
                Detail::WarnType(options, it.key(), "a valid key");
                continue;
            }
            Populate(target[*key], it.value(), options);
        }
    } else {
        Adapter<T>::Populate(target, json, options);
    }
}

// Text helpers: one line of log naming the source when the text does not parse.
std::optional<Value> Parse(std::string_view text, std::string_view source);
std::string Dump(const Value& value, int indent = -1);

}  // namespace Engine::Json
