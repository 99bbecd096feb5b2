#pragma once
// Makes main quest records by their "$type" name. The branch-opening kind is known from the
// start; the quest system registers its other kinds before the configuration is loaded.
#include "frame/config/MainQuestConfig.h"

#include <functional>
#include <string>
#include <string_view>

namespace Game::Runtime::Data::Configs {

class MainQuestConfigRegistry {
public:
    using Creator = std::function<MainQuestConfigPtr()>;

    // Replaces an earlier creator of the same name.
    static void Register(std::string kind, Creator creator);
    template <class T>
    static void Register() {
        Register(std::string(T::RecordName()), [] { return std::make_shared<T>(); });
    }

    // Empty for a kind nobody registered.
    static MainQuestConfigPtr Create(std::string_view kind);
    static bool IsKnown(std::string_view kind);
};

}  // namespace Game::Runtime::Data::Configs
