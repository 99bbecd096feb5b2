/*
 * Turns main quest entries of the data into records of the right concrete kind. The JSON adapter
 * reads an entry's "$type", asks the registry for a fresh record of that kind and lets the record
 * fill itself through ReadJson; writing goes back through WriteJson. The registry is one
 * process-wide map from name to creator, so a kind has to be registered before data naming it is
 * read, or its entry stays empty.
 */
#include "frame/config/MainQuestConfigRegistry.h"

#include "frame/config/UnlockBranchMainQuestConfig.h"
#include "platform/core/Log.h"

#include <map>

namespace Game::Runtime::Data::Configs {

namespace {

// The map is built on first use, so Register also works from another file's static initialiser.
// std::less<> lets find and contains take a string_view without building a string.
std::map<std::string, MainQuestConfigRegistry::Creator, std::less<>>& Creators() {
    static std::map<std::string, MainQuestConfigRegistry::Creator, std::less<>> creators = [] {
        std::map<std::string, MainQuestConfigRegistry::Creator, std::less<>> initial;
        initial[std::string(UnlockBranchMainQuestConfig::RecordName())] = [] {
            return std::make_shared<UnlockBranchMainQuestConfig>();
        };
        return initial;
    }();
    return creators;
}

}  // namespace

void MainQuestConfigRegistry::Register(std::string kind, Creator creator) {
    Creators()[std::move(kind)] = std::move(creator);
}

MainQuestConfigPtr MainQuestConfigRegistry::Create(std::string_view kind) {
    auto& creators = Creators();
    auto it = creators.find(kind);
    // An empty std::function is treated like an unknown kind, because calling it would throw.
    if (it == creators.end() || !it->second) return nullptr;
    return it->second();
}

bool MainQuestConfigRegistry::IsKnown(std::string_view kind) { return Creators().contains(kind); }

}  // namespace Game::Runtime::Data::Configs

namespace Engine::Json {

using Game::Runtime::Data::Configs::MainQuestConfigPtr;
using Game::Runtime::Data::Configs::MainQuestConfigRegistry;

Value Adapter<MainQuestConfigPtr>::ToJson(const MainQuestConfigPtr& value) {
    // An empty pointer becomes JSON null, which Populate turns back into an empty pointer.
    return value ? value->WriteJson() : Value(nullptr);
}

void Adapter<MainQuestConfigPtr>::Populate(MainQuestConfigPtr& target, const Value& json, const ReadOptions& options) {
    if (json.is_null()) {
        target.reset();
        return;
    }
    // json.end() stands for both "not an object" and "no such key", so one comparison below covers
    // both cases.
    const auto kindIt = json.is_object() ? json.find("$type") : json.end();
    if (kindIt == json.end() || !kindIt->is_string()) {
        Log::Warning("[Config] {}: main quest entry without a \"$type\" name; entry left empty",
                     options.Source.empty() ? "data" : options.Source);
        target.reset();
        return;
    }
    const std::string kind = kindIt->get<std::string>();
    // A record of the same kind is reused and filled in place, so other holders of the pointer see
    // the new values; a different kind is replaced by a new record.
    if (!target || target->KindName() != kind) target = MainQuestConfigRegistry::Create(kind);
    if (!target) {
        Log::Warning("[Config] {}: unknown main quest kind '{}'; entry left empty",
                     options.Source.empty() ? "data" : options.Source, kind);
        return;
    }
    target->ReadJson(json, options);
}

}  // namespace Engine::Json
