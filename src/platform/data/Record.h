#pragma once
// Records list their fields once; JSON writing and populating come from that one list
// (copying is the record's own copy). Enumerations list their names once the same way.
//
//   struct StationConfig {
//       int32_t Level = 1;
//       std::vector<ResourceCost> Costs;
//       RAILTRIP_FIELDS(StationConfig, Level, Costs)
//   };
//   enum class LocationID { Fake = -1, Green = 0, Desert = 1 };
//   RAILTRIP_ENUM_NAMES(LocationID, Fake, Green, Desert)   // in the enum's namespace
#include "platform/data/ForEach.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#define RT_VISIT_FIELD(self, name) visit(#name, self.name);

#define RAILTRIP_FIELDS(Type, ...)                                          \
    static constexpr std::string_view RecordName() { return #Type; }      \
    template <class Visitor>                                                \
    void VisitFields(Visitor&& visit) {                                     \
        auto& self = *this;                                                 \
        RT_FOR_EACH(RT_VISIT_FIELD, self, __VA_ARGS__)                      \
    }                                                                       \
    template <class Visitor>                                                \
    void VisitFields(Visitor&& visit) const {                               \
        auto& self = *this;                                                 \
        RT_FOR_EACH(RT_VISIT_FIELD, self, __VA_ARGS__)                      \
    }

namespace Engine {

template <class E>
struct EnumEntry {
    E Value;
    std::string_view Name;
};

template <class T>
concept Record = requires(T& t) { t.VisitFields([](std::string_view, auto&) {}); };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumTable(e); };

template <NamedEnum E>
std::span<const EnumEntry<E>> EnumValues() {
    return EnumTable(E{});
}

// The declared name, or the number as text for a value outside the table.
template <class E>
std::string EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (auto& entry : EnumTable(E{}))
            if (entry.Value == value) return std::string(entry.Name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (auto& entry : EnumTable(E{}))
        if (entry.Name == name) return entry.Value;
    return std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    for (auto& entry : EnumTable(E{}))
        if (entry.Value == value) return true;
    return false;
}

}  // namespace Engine

#define RT_ENUM_ENTRY(E, name) ::Engine::EnumEntry<E>{E::name, #name},
#define RAILTRIP_ENUM_NAMES(E, ...)                                              \
    [[maybe_unused]] inline std::span<const ::Engine::EnumEntry<E>> EnumTable(E) { \
        static const ::Engine::EnumEntry<E> table[] = {RT_FOR_EACH(RT_ENUM_ENTRY, E, __VA_ARGS__)}; \
        return table;                                                               \
    }
