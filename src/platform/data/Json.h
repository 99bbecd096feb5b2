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
    // Filled while reading: where the reader is ("Upgrade.SpeedLevels[3].Price"), and how many
    // values were left out because of their type or key.
    mutable std::string Path{};
    mutable size_t Dropped = 0;
    // When set, the warnings are kept here in order instead of logged: a reader on a worker thread
    // hands them to the main thread, which logs them as a reader there would have.
    std::vector<std::string>* Warnings = nullptr;
};

// Types outside this list get an adapter: specialise Adapter<T> with ToJson and Populate.
template <class T, class = void>
struct Adapter;

Value FloatValue(float f);

template <class T>
Value ToJson(const T& value);
template <class T>
void Populate(T& target, const Value& json, const ReadOptions& options = {});
// Appends exactly the text Dump(ToJson(value)) gives, without building the value on the way: a
// save writes its whole document every few seconds, and the tree cost more than the text.
template <class T>
void AppendText(std::string& out, const T& value);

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

// What a scalar field holds after a value of the wrong type was passed over, for the warning.
template <class T>
std::string LeftAt(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "left at true" : "left at false";
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::format("left at {}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("left at {}", value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.empty() ? std::string("left empty") : fmt::format("left at \"{}\"", value.substr(0, 40));
    } else {
        return "left as it was";
    }
}

void WarnUnknown(const ReadOptions& options, std::string_view record, std::string_view field);
// Names the file and the place in it, what was found there and what the field holds instead
// (`kept`: its value before this read, which for a new record is the record's default);
// `field` is used only where the place is not known.
void WarnType(const ReadOptions& options, std::string_view field, std::string_view expected, const Value& found,
              std::string_view kept);

// Dump's text of a string, a float (as FloatValue makes it), a double and any value.
void AppendString(std::string& out, std::string_view text);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);
void AppendValue(std::string& out, const Value& value);

template <class I>
void AppendInteger(std::string& out, I value) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, static_cast<size_t>(end - buf));
}

// Appends one step to the reader's place for as long as it lives.
class PathStep {
public:
    PathStep(const ReadOptions& options, std::string_view member) : _options(options), _size(options.Path.size()) {
        if (!_options.Path.empty()) _options.Path += '.';
        _options.Path += member;
    }
    PathStep(const ReadOptions& options, size_t index) : _options(options), _size(options.Path.size()) {
        _options.Path += '[';
        _options.Path += std::to_string(index);
        _options.Path += ']';
    }
    ~PathStep() { _options.Path.resize(_size); }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

private:
    const ReadOptions& _options;
    size_t _size;
};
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
void AppendText(std::string& out, const T& value) {
    if constexpr (Record<T>) {
        out += '{';
        bool first = true;
        value.VisitFields([&](std::string_view name, const auto& field) {
            if (!first) out += ',';
            first = false;
            Detail::AppendString(out, name);
            out += ':';
            AppendText(out, field);
        });
        out += '}';
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        Detail::AppendFloat(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        Detail::AppendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        Detail::AppendInteger(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        Detail::AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        Detail::AppendString(out, value);
    } else if constexpr (Detail::IsOptional<T>::value || Detail::IsUniquePtr<T>::value) {
        if (value) AppendText(out, *value);
        else out += "null";
    } else if constexpr (Detail::IsVector<T>::value || Detail::IsSet<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            AppendText(out, item);
        }
        out += ']';
    } else if constexpr (Detail::IsMap<T>::value) {
        // The containers' keys are distinct and KeyToString keeps them so, so no key is written
        // twice (where the tree would have kept the first place and the last value).
        out += '{';
        bool first = true;
        for (const auto& [k, v] : value) {
            if (!first) out += ',';
            first = false;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(k)>, std::string>) Detail::AppendString(out, k);
            else Detail::AppendString(out, Detail::KeyToString(k));
            out += ':';
            AppendText(out, v);
        }
        out += '}';
    } else {
        Detail::AppendValue(out, Adapter<T>::ToJson(value));
    }
}

template <class T>
void Populate(T& target, const Value& json, const ReadOptions& options) {
    if constexpr (Record<T>) {
        if (!json.is_object()) {
            if (!json.is_null()) Detail::WarnType(options, T::RecordName(), "an object", json, "left as it was");
            return;
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool known = false;
            target.VisitFields([&](std::string_view name, auto& field) {
                if (!known && name == it.key()) {
                    known = true;
                    Detail::PathStep step(options, name);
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
            Detail::WarnType(options, "", "a boolean", json, Detail::LeftAt(target));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number())
            target = static_cast<T>(json.get<double>());
        else if (!json.is_null())
            Detail::WarnType(options, "", "a number", json, Detail::LeftAt(target));
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned())
            target = Detail::SaturatingInteger<T>(json.get<uint64_t>());
        else if (json.is_number_integer())
            target = Detail::SaturatingInteger<T>(json.get<int64_t>());
        else if (json.is_number())
            target = Detail::SaturatingInteger<T>(json.get<double>());
        else if (!json.is_null())
            Detail::WarnType(options, "", "an integer", json, Detail::LeftAt(target));
    } else if constexpr (std::is_enum_v<T>) {
        if (json.is_number()) {
            target = static_cast<T>(json.get<int64_t>());
        } else if (json.is_string()) {
            if (auto parsed = Detail::KeyFromString<T>(json.get<std::string>()))
                target = *parsed;
            else
                Detail::WarnType(options, "", "an enumeration name", json, Detail::LeftAt(target));
        } else if (!json.is_null()) {
            Detail::WarnType(options, "", "an enumeration number or name", json, Detail::LeftAt(target));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string())
            target = json.get<std::string>();
        else if (json.is_null())
            target.clear();
        else
            Detail::WarnType(options, "", "a string", json, Detail::LeftAt(target));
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
            else Detail::WarnType(options, "", "an array", json, "left as it was");
            return;
        }
        T fresh;
        fresh.reserve(json.size());
        for (const auto& item : json) {
            Detail::PathStep step(options, fresh.size());
            fresh.emplace_back();
            Populate(fresh.back(), item, options);
        }
        target = std::move(fresh);
    } else if constexpr (Detail::IsSet<T>::value) {
        if (!json.is_array()) {
            if (json.is_null()) target.clear();
            else Detail::WarnType(options, "", "an array", json, "left as it was");
            return;
        }
        T fresh;
        size_t index = 0;
        for (const auto& item : json) {
            Detail::PathStep step(options, index++);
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
            else Detail::WarnType(options, "", "an object", json, "left as it was");
            return;
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            Detail::PathStep step(options, it.key());
            auto key = Detail::KeyFromString<KeyType>(it.key());
            if (!key) {
                Detail::WarnType(options, "", "a valid key", Value(it.key()), "the entry is left out");
                continue;
            }
            Populate(target[*key], it.value(), options);
        }
    } else {
        Adapter<T>::Populate(target, json, options);
    }
}

// What a text may hold before a value is built from it. Nesting deeper than MaxDepth would
// exhaust the stack of the code that walks the value; a file of outside origin also gets a size
// and a bound on the members of any one object or array (0: no bound).
struct ParseLimits {
    size_t MaxDepth = 256;
    size_t MaxBytes = 0;
    size_t MaxMembers = 0;
};
// Files a player or a tool may lay into the data folder (remote values, service settings): a few
// dozen keys in real life.
inline constexpr ParseLimits OverrideFileLimits{32, 1u << 20, 1000};

// One linear pass over the text: the reason it is over a limit, or nothing.
std::optional<std::string> CheckLimits(std::string_view text, const ParseLimits& limits);

// Text helpers: one line of log naming the source when the text does not parse or is over a limit.
std::optional<Value> Parse(std::string_view text, std::string_view source, const ParseLimits& limits = {});
// Reads a whole file, refusing one larger than `maxBytes` without reading it (one log line);
// nothing when it is missing.
std::optional<std::string> ReadFileText(const std::string& path, size_t maxBytes, std::string_view component);
std::string Dump(const Value& value, int indent = -1);

}  // namespace Engine::Json
