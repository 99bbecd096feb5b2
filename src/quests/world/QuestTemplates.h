#pragma once
// Registers the code-built quest templates under the names the quest table of the factory
// configuration gives them: the universal item, the wagon areas, the incident zones and their
// progress pictures.
#include "platform/templates/ObjectTemplate.h"

#include <string>

namespace Engine {
class TemplateLibrary;
}
namespace Game::Runtime::Data::Configs {
struct Quest;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestTemplates {
public:
    static void Register(Engine::TemplateLibrary& library, const Data::Configs::Quest& table);
    // Adds the code-built template under its own name and, when the table names it otherwise,
    // under the table's name too.
    static void AddAs(Engine::TemplateLibrary& library, const std::string& configured, const char* own,
                      Engine::ObjectTemplate::Builder builder);
};

}  // namespace Game::Runtime::Gameplay::Quests
