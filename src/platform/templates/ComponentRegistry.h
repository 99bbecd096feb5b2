#pragma once
// Component types that JSON templates can name. A type with RAILTRIP_FIELDS gets its fields
// filled by name; any other type takes a populate function of its own.
//
//   ComponentRegistry::Register<Spinner>("Spinner");
//   ComponentRegistry::Register<Label>("Label", [](Label& l, const Json::Value& f) { ... });
#include "platform/core/GameObject.h"
#include "platform/data/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class ComponentRegistry {
public:
    // Fills a new component from its template entry; options name the template in warnings.
    using Populate = std::function<void(Component&, const Json::Value& fields, const Json::ReadOptions& options)>;

    template <class T>
    static void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        std::string name = typeName;
        Add(std::move(typeName), [](GameObject& o) -> Component& { return o.AddComponent<T>(); },
            [name = std::move(name)](Component& c, const Json::Value& fields, const Json::ReadOptions& options) {
                if constexpr (Record<T>) {
                    Json::Populate(static_cast<T&>(c), fields, options);
                } else if (options.WarnUnknown) {
                    for (auto it = fields.begin(); it != fields.end(); ++it)
                        Json::Detail::WarnUnknown(options, name, it.key());
                }
            });
    }

    template <class T>
    static void Register(std::string typeName, std::function<void(T&, const Json::Value& fields)> populate) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        Add(std::move(typeName), [](GameObject& o) -> Component& { return o.AddComponent<T>(); },
            [populate = std::move(populate)](Component& c, const Json::Value& fields, const Json::ReadOptions&) {
                if (populate) populate(static_cast<T&>(c), fields);
            });
    }

    static bool IsRegistered(std::string_view typeName);
    static void Unregister(std::string_view typeName);

    // Adds a component of the named type to `object` and fills it; null for an unknown type.
    static Component* Create(std::string_view typeName, GameObject& object, const Json::Value& fields,
                             const Json::ReadOptions& options);

private:
    using Factory = Component& (*)(GameObject&);
    static void Add(std::string typeName, Factory create, Populate populate);
};

}  // namespace Engine
