/*
 * Turns side quest entries into JSON and back. Reading takes the kind from "$type", gets an object
 * of that kind, then lets the object read its own fields. An entry that is null, unnamed or of an
 * unknown kind ends as an empty pointer, so code walking a quest list must expect one.
 */
#include "frame/config/SideQuestData.h"

#include "frame/config/SideQuestKinds.h"
#include "platform/core/Log.h"

namespace Game::Runtime::Data::Configs {

SideQuestDataPtr CreateSideQuestData(std::string_view kind) {
    if (kind == DeliveryPassengers::RecordName()) return std::make_shared<DeliveryPassengers>();
    if (kind == DeliveryWagons::RecordName()) return std::make_shared<DeliveryWagons>();
    if (kind == EventQuest::RecordName()) return std::make_shared<EventQuest>();
    return nullptr;
}

}  // namespace Game::Runtime::Data::Configs

namespace Engine::Json {

using Game::Runtime::Data::Configs::SideQuestDataPtr;

Value Adapter<SideQuestDataPtr>::ToJson(const SideQuestDataPtr& value) {
    return value ? value->WriteJson() : Value(nullptr);
}

void Adapter<SideQuestDataPtr>::Populate(SideQuestDataPtr& target, const Value& json, const ReadOptions& options) {
    const std::string_view source = options.Source.empty() ? std::string_view("data") : std::string_view(options.Source);
    if (json.is_null()) {
        target.reset();
        return;
    }
    const auto kindIt = json.is_object() ? json.find("$type") : json.end();
    if (kindIt == json.end() || !kindIt->is_string()) {
        Log::Warning("[Config] {}: side quest entry without a \"$type\" name; entry left empty", source);
        target.reset();
        return;
    }
    const std::string kind = kindIt->get<std::string>();
    // An object of the same kind is kept and read into, so other holders of this shared pointer
    // see the change; a different kind gets a new object with default values.
    if (!target || target->KindName() != kind) target = Game::Runtime::Data::Configs::CreateSideQuestData(kind);
    if (!target) {
        Log::Warning("[Config] {}: unknown side quest kind '{}'; entry left empty", source, kind);
        return;
    }
    target->ReadJson(json, options);
}

}  // namespace Engine::Json
