/*
 * Maps component type names to a pair of functions, one that adds the component to an object and
 * one that fills its fields from JSON. Create looks the name up and runs both in that order. The
 * one table is shared by the whole program, and its mutex guards each access to it.
 */
#include "platform/templates/ComponentRegistry.h"

#include <map>
#include <mutex>

namespace Engine {
namespace {

struct Entry {
    Component& (*create)(GameObject&) = nullptr;
    ComponentRegistry::Populate populate;
};

struct RegistryState {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

void ComponentRegistry::Add(std::string typeName, Factory create, Populate populate) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.entries[std::move(typeName)] = Entry{create, std::move(populate)};
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.entries.find(typeName) != s.entries.end();
}

void ComponentRegistry::Unregister(std::string_view typeName) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (auto it = s.entries.find(typeName); it != s.entries.end()) s.entries.erase(it);
}

Component* ComponentRegistry::Create(std::string_view typeName, GameObject& object, const Json::Value& fields,
                                     const Json::ReadOptions& options) {
    // The entry is copied so that the lock is gone before create and populate run. A populate
    // function may then call the registry itself without locking the same mutex twice, and a
    // concurrent Unregister cannot pull the functions away.
    Entry entry;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        auto it = s.entries.find(typeName);
        if (it == s.entries.end()) return nullptr;
        entry = it->second;
    }
    Component& component = entry.create(object);
    entry.populate(component, fields, options);
    return &component;
}

}  // namespace Engine
